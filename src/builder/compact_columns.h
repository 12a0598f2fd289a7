#pragma once

#include "db/records.h"

#include <QtGlobal>
#include <array>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

// A list of columns of five values (numbers 1..55, or positions 1..N) held in five bytes
// each, so that the millions of columns of a large system fit in a few tens of megabytes.
// Every column has a running number: one above the previous column's, starting from the
// list's first number, unless it was appended with a number of its own (a reloaded system
// whose stored column numbers have gaps), which the list then keeps beside the values.
//
// Copies share their values until one of them changes, so handing a list of millions of
// columns over costs nothing. One thread appends; any thread may read size() meanwhile, and
// nothing else: the values are read once the appending thread has finished.
class ColonneCompatte {
public:
    using Valori = std::array<quint8, 5>;

    explicit ColonneCompatte(qint64 primoID = 1);
    ColonneCompatte(const ColonneCompatte& other);
    ColonneCompatte& operator=(const ColonneCompatte& other);

    qint64 size() const { return m_size.load(std::memory_order_acquire); }
    bool isEmpty() const { return size() == 0; }
    // Empties the list, keeping its room; the next column again takes the first number.
    void Clear();
    // Room for this many columns in all, so that appending up to it moves nothing.
    void Reserve(qint64 colonne);

    // The same columns numbered on from primoID, sharing their values with this list.
    ColonneCompatte Rinumerata(qint64 primoID) const;

    // Appends a column numbered one above the previous one.
    void Append(const Valori& valori)
    {
        if (!m_id.empty())
            m_id.push_back(m_id.back() + 1);
        aggiungiValori(valori);
    }
    // Appends a column with its own number. False, and nothing appended, when one of its
    // values does not fit in a byte (outside 0..255).
    bool AppendColonna(const ClsColonna& colonna);

    // The five values of column i, in the order they were appended.
    const quint8* Numeri(qint64 i) const { return m_valori->data() + 5 * i; }
    qint64 ID(qint64 i) const { return m_id.empty() ? m_primoID + i : m_id[static_cast<size_t>(i)]; }
    // The least and the greatest running number of the columns; {0, 0} when there are none.
    std::pair<qint64, qint64> EstremiID() const;
    ClsColonna At(qint64 i) const;

private:
    // Gives this list values of its own before it changes them.
    void separa();
    void aggiungiValori(const Valori& valori)
    {
        if (m_valori.use_count() > 1)
            separa();
        m_valori->insert(m_valori->end(), valori.begin(), valori.end());
        m_size.store(size() + 1, std::memory_order_release);
    }

    qint64 m_primoID;
    std::shared_ptr<std::vector<quint8>> m_valori;
    // The running numbers, kept only once a column was appended out of sequence.
    std::vector<qint64> m_id;
    std::atomic<qint64> m_size{0};
};
