#pragma once

#include "db/records.h"

#include <QtGlobal>
#include <array>
#include <atomic>
#include <vector>

// A list of columns of five values (numbers 1..55, or positions 1..N) held in five bytes
// each, so that the millions of columns of a large system fit in a few tens of megabytes.
// Every column has a running number: one above the previous column's, starting from the
// list's first number, unless it was appended with a number of its own (a reloaded system
// whose stored column numbers have gaps), which the list then keeps beside the values.
//
// One thread appends; any thread may read size() meanwhile, and nothing else: the values
// are read once the appending thread has finished.
class ColonneCompatte {
public:
    using Valori = std::array<quint8, 5>;

    explicit ColonneCompatte(qint64 primoID = 1);
    ColonneCompatte(const ColonneCompatte& other);
    ColonneCompatte& operator=(const ColonneCompatte& other);

    qint64 size() const { return m_size.load(std::memory_order_acquire); }
    bool isEmpty() const { return size() == 0; }
    // Empties the list; the next column again takes the first number.
    void Clear();
    // Room for this many columns in all, so that appending up to it moves nothing.
    void Reserve(qint64 colonne);

    // Appends a column numbered one above the previous one.
    void Append(const Valori& valori);
    // Appends a column with its own number. False, and nothing appended, when one of its
    // values does not fit in a byte (outside 0..255).
    bool AppendColonna(const ClsColonna& colonna);

    // The five values of column i, in the order they were appended.
    const quint8* Numeri(qint64 i) const { return m_valori.data() + 5 * i; }
    qint64 ID(qint64 i) const { return m_id.empty() ? m_primoID + i : m_id[static_cast<size_t>(i)]; }
    ClsColonna At(qint64 i) const;

private:
    qint64 m_primoID;
    std::vector<quint8> m_valori;
    // The running numbers, kept only once a column was appended out of sequence.
    std::vector<qint64> m_id;
    std::atomic<qint64> m_size{0};
};
