#include "builder/compact_columns.h"

ColonneCompatte::ColonneCompatte(qint64 primoID) : m_primoID(primoID) {}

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

void ColonneCompatte::Clear()
{
    m_valori.clear();
    m_valori.shrink_to_fit();
    m_id.clear();
    m_id.shrink_to_fit();
    m_size.store(0, std::memory_order_release);
}

void ColonneCompatte::Reserve(qint64 colonne)
{
    if (colonne > 0)
        m_valori.reserve(static_cast<size_t>(colonne) * 5);
}

void ColonneCompatte::Append(const Valori& valori)
{
    const qint64 n = size();
    m_valori.insert(m_valori.end(), valori.begin(), valori.end());
    if (!m_id.empty())
        m_id.push_back(m_id.back() + 1);
    m_size.store(n + 1, std::memory_order_release);
}

bool ColonneCompatte::AppendColonna(const ClsColonna& colonna)
{
    const std::array<qint64, 5> numeri{colonna.Num1, colonna.Num2, colonna.Num3, colonna.Num4, colonna.Num5};
    Valori valori{};
    for (size_t i = 0; i < numeri.size(); ++i) {
        if (numeri[i] < 0 || numeri[i] > 255)
            return false;
        valori[i] = static_cast<quint8>(numeri[i]);
    }
    const qint64 n = size();
    if (m_id.empty() && colonna.ID != m_primoID + n) {
        m_id.reserve(static_cast<size_t>(n) + 1);
        for (qint64 i = 0; i < n; ++i)
            m_id.push_back(m_primoID + i);
    }
    m_valori.insert(m_valori.end(), valori.begin(), valori.end());
    if (!m_id.empty())
        m_id.push_back(colonna.ID);
    m_size.store(n + 1, std::memory_order_release);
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
