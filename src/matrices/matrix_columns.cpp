/*
 * Stores a matrix's columns in ColonneMatrice in three parts. Append packs each column's five
 * positions into a slot of a fixed-size byte block. A column with a position outside 0..255 also
 * goes into a side list sorted by index. Keys and ordering positions are folded into runs that
 * grow while each column follows the last by one. Readers rebuild a column from these parts by
 * index, so indexes run from 0 to size() - 1 and columns are only added at the end.
 */
#include "matrices/matrix_columns.h"

#include <algorithm>

PosizioniColonna PosizioniDi(const SS04_MATRICE& colonna)
{
    return {colonna.SS04_NUM1, colonna.SS04_NUM2, colonna.SS04_NUM3, colonna.SS04_NUM4, colonna.SS04_NUM5};
}

void ImpostaPosizioni(SS04_MATRICE& colonna, const PosizioniColonna& posizioni)
{
    colonna.SS04_NUM1 = posizioni[0];
    colonna.SS04_NUM2 = posizioni[1];
    colonna.SS04_NUM3 = posizioni[2];
    colonna.SS04_NUM4 = posizioni[3];
    colonna.SS04_NUM5 = posizioni[4];
}

void ColonneMatrice::Clear(qint64 idMatrice)
{
    m_idMatrice = idMatrice;
    m_size = 0;
    m_blocchi.clear();
    m_serie.clear();
    m_fuoriByte.clear();
}

void ColonneMatrice::Append(const SS04_MATRICE& colonna)
{
    const qint64 i = size();
    // A new run starts when the key or the position does not follow the previous column's by
    // exactly one. With no runs yet, ID and Pos are not called. Keys 10, 11, 15 at positions 1, 2,
    // 3 give the runs {0, 10, 1} and {2, 15, 3}.
    if (m_serie.empty() || colonna.SS04_ID != ID(i - 1) + 1 || colonna.SS04_POS != Pos(i - 1) + 1.0)
        m_serie.push_back({i, colonna.SS04_ID, colonna.SS04_POS});

    const PosizioniColonna posizioni = PosizioniDi(colonna);
    const bool inByte = std::all_of(posizioni.begin(), posizioni.end(), [](qint64 p) { return p >= 0 && p <= 255; });
    if (i % kColonnePerBlocco == 0)
        m_blocchi.push_back(std::make_unique<Blocco>());
    quint8* valori = m_blocchi.back()->data() + 5 * (i % kColonnePerBlocco);
    for (size_t k = 0; k < posizioni.size(); ++k)
        valori[k] = inByte ? static_cast<quint8>(posizioni[k]) : 0;
    // The block slot keeps zeros, and Posizioni looks in this list first. Indexes arrive in
    // ascending order, so the list stays sorted for its lower_bound.
    if (!inByte)
        m_fuoriByte.emplace_back(i, posizioni);
    ++m_size;
}

PosizioniColonna ColonneMatrice::Posizioni(qint64 i) const
{
    if (!m_fuoriByte.empty()) {
        const auto at = std::lower_bound(m_fuoriByte.begin(), m_fuoriByte.end(), i,
                                         [](const auto& colonna, qint64 indice) { return colonna.first < indice; });
        if (at != m_fuoriByte.end() && at->first == i)
            return at->second;
    }
    const quint8* valori = m_blocchi[static_cast<size_t>(i / kColonnePerBlocco)]->data() + 5 * (i % kColonnePerBlocco);
    return {valori[0], valori[1], valori[2], valori[3], valori[4]};
}

const ColonneMatrice::Serie& ColonneMatrice::serieDi(qint64 i) const
{
    const auto dopo =
        std::upper_bound(m_serie.begin(), m_serie.end(), i, [](qint64 indice, const Serie& s) { return indice < s.primo; });
    // Takes the last run starting at or before i. Run 0 starts at index 0, so every i from 0 on
    // has one.
    return *(dopo - 1);
}

qint64 ColonneMatrice::ID(qint64 i) const
{
    const Serie& serie = serieDi(i);
    return serie.primoID + (i - serie.primo);
}

double ColonneMatrice::Pos(qint64 i) const
{
    const Serie& serie = serieDi(i);
    return serie.primaPos + static_cast<double>(i - serie.primo);
}

SS04_MATRICE ColonneMatrice::Record(qint64 i) const
{
    SS04_MATRICE rec;
    rec.SS04_ID = ID(i);
    rec.SS04_ID_SS03 = m_idMatrice;
    rec.SS04_POS = Pos(i);
    ImpostaPosizioni(rec, Posizioni(i));
    return rec;
}

qint64 ColonneMatrice::IndiceDi(qint64 id) const
{
    for (size_t s = 0; s < m_serie.size(); ++s) {
        const qint64 fine = s + 1 < m_serie.size() ? m_serie[s + 1].primo : size();
        const qint64 scarto = id - m_serie[s].primoID;
        if (scarto >= 0 && scarto < fine - m_serie[s].primo)
            return m_serie[s].primo + scarto;
    }
    return -1;
}
