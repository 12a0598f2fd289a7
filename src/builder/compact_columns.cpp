/*
 * Stores columns of five byte values in one shared vector, five bytes a column, with
 * copy-on-write. Copies share the vector, and each changing method first calls separa when another
 * copy holds it. Running numbers stay implicit until a column arrives out of sequence; after that,
 * m_id lists every column's number.
 */
#include "builder/compact_columns.h"

#include <algorithm>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// Asks the system to back a large list with huge pages: filling millions of columns then
// takes a few hundred page faults instead of thousands. Only a hint; nothing depends on it.
void paginaGrande(const std::vector<quint8>& valori)
{
#ifdef Q_OS_LINUX
    constexpr std::uintptr_t kPagina = std::uintptr_t(2) << 20;
    const auto inizio = reinterpret_cast<std::uintptr_t>(valori.data());
    // Rounds the start up and the end down to 2 MiB boundaries so only whole huge pages are
    // advised. For example, a block starting at 3 MiB with 10 MiB of capacity advises 4 MiB to 12
    // MiB.
    const std::uintptr_t primo = (inizio + kPagina - 1) & ~(kPagina - 1);
    const std::uintptr_t fine = (inizio + valori.capacity()) & ~(kPagina - 1);
    if (fine > primo)
        madvise(reinterpret_cast<void*>(primo), fine - primo, MADV_HUGEPAGE);
#else
    Q_UNUSED(valori);
#endif
}

}  // namespace

ColonneCompatte::ColonneCompatte(qint64 primoID)
    : m_primoID(primoID), m_valori(std::make_shared<std::vector<quint8>>())
{
}

ColonneCompatte::ColonneCompatte(const ColonneCompatte& other)
    : m_primoID(other.m_primoID), m_valori(other.m_valori), m_id(other.m_id), m_size(other.size())
{
}

ColonneCompatte& ColonneCompatte::operator=(const ColonneCompatte& other)
{
    if (this != &other) {
        m_primoID = other.m_primoID;
        m_valori = other.m_valori;
        m_id = other.m_id;
        m_size.store(other.size(), std::memory_order_release);
    }
    return *this;
}

ColonneCompatte ColonneCompatte::Rinumerata(qint64 primoID) const
{
    ColonneCompatte copia(*this);
    copia.m_primoID = primoID;
    // Dropping the explicit numbers makes the copy number its columns primoID, primoID + 1 and
    // onward, whatever numbers the source held.
    copia.m_id.clear();
    return copia;
}

void ColonneCompatte::separa() { m_valori = std::make_shared<std::vector<quint8>>(*m_valori); }

void ColonneCompatte::Clear()
{
    // When another copy shares the values, a fresh empty vector leaves that copy's columns intact;
    // otherwise clearing in place keeps the capacity.
    if (m_valori.use_count() > 1)
        m_valori = std::make_shared<std::vector<quint8>>();
    else
        m_valori->clear();
    m_id.clear();
    m_size.store(0, std::memory_order_release);
}

void ColonneCompatte::Reserve(qint64 colonne)
{
    if (colonne <= 0)
        return;
    // Separating first keeps a shared copy's vector unchanged by the reservation.
    if (m_valori.use_count() > 1)
        separa();
    const size_t prima = m_valori->capacity();
    m_valori->reserve(static_cast<size_t>(colonne) * 5);
    // Only a new allocation gets the huge-page hint; an unchanged capacity means there is no new
    // block to advise.
    if (m_valori->capacity() != prima)
        paginaGrande(*m_valori);
}

bool ColonneCompatte::AppendColonna(const ClsColonna& colonna)
{
    const std::array<qint64, 5> numeri{colonna.Num1, colonna.Num2, colonna.Num3, colonna.Num4, colonna.Num5};
    Valori valori{};
    for (size_t i = 0; i < numeri.size(); ++i) {
        // All five values are checked before anything is appended, so a failing column leaves the
        // list as it was.
        if (numeri[i] < 0 || numeri[i] > 255)
            return false;
        valori[i] = static_cast<quint8>(numeri[i]);
    }
    const qint64 n = size();
    // With primoID 1 and three columns, ID 4 is appended with no stored number; ID 7 first writes
    // 1, 2, 3 into m_id and then 7.
    if (m_id.empty() && colonna.ID == m_primoID + n) {
        aggiungiValori(valori);
        return true;
    }
    if (m_id.empty()) {
        m_id.reserve(static_cast<size_t>(n) + 1);
        for (qint64 i = 0; i < n; ++i)
            m_id.push_back(m_primoID + i);
    }
    m_id.push_back(colonna.ID);
    aggiungiValori(valori);
    return true;
}

ClsColonna ColonneCompatte::At(qint64 i) const
{
    const quint8* v = Numeri(i);
    ClsColonna colonna;
    colonna.ID = ID(i);
    colonna.Num1 = v[0];
    colonna.Num2 = v[1];
    colonna.Num3 = v[2];
    colonna.Num4 = v[3];
    colonna.Num5 = v[4];
    return colonna;
}

std::pair<qint64, qint64> ColonneCompatte::EstremiID() const
{
    const qint64 n = size();
    if (n == 0)
        return {0, 0};
    if (m_id.empty())
        return {m_primoID, m_primoID + n - 1};
    // Explicit numbers need not ascend, so the least and the greatest have to be searched for.
    const auto [minimo, massimo] = std::minmax_element(m_id.begin(), m_id.end());
    return {*minimo, *massimo};
}
