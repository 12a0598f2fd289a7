/*
 * Rebuilds a generation run one plain stage at a time: every five-position combination, those
 * positions mapped onto the shuffled numbers, the columns that pass the conditions, and a greedy
 * reduction. Each column record is made by colonna, which sorts its five numbers, so later stages
 * can rely on ascending order. Genera chains the stages in that order, each fed the previous
 * result.
 */
#include "support/literal_generation.h"

#include <algorithm>
#include <array>

namespace Letterale {

namespace {

// Every column record is built here, so its numbers are stored ascending whatever order they came
// in; the gap checks in passa rely on that.
ClsColonna colonna(qint64 id, std::array<qint64, 5> numeri)
{
    std::sort(numeri.begin(), numeri.end());
    ClsColonna c;
    c.ID = id;
    c.Num1 = numeri[0];
    c.Num2 = numeri[1];
    c.Num3 = numeri[2];
    c.Num4 = numeri[3];
    c.Num5 = numeri[4];
    return c;
}

std::array<qint64, 5> numeri(const ClsColonna& c) { return {c.Num1, c.Num2, c.Num3, c.Num4, c.Num5}; }

// The starting grid, row by row, with the least count of picked numbers for each row.
const qint64 kGriglia[20][6] = {
    {0, 1, 2, 3, 4, 5},       {10, 6, 7, 8, 9, 10},     {15, 11, 12, 13, 14, 15}, {20, 16, 17, 18, 19, 20},
    {25, 21, 22, 23, 24, 25}, {25, 1, 6, 11, 16, 21},   {25, 2, 7, 12, 17, 22},   {25, 3, 8, 13, 18, 23},
    {25, 4, 9, 14, 19, 24},   {25, 5, 10, 15, 20, 25},  {25, 1, 7, 13, 19, 25},   {25, 2, 8, 14, 20, 21},
    {25, 3, 9, 15, 16, 22},   {25, 4, 10, 11, 17, 23},  {25, 5, 6, 12, 18, 24},   {25, 1, 10, 14, 18, 22},
    {25, 2, 6, 15, 19, 23},   {25, 3, 7, 11, 20, 24},   {25, 4, 8, 12, 16, 25},   {25, 5, 9, 13, 17, 21},
};

// True when the column meets every condition that is switched on; a condition that is off never
// rejects.
bool passa(const ClsColonna& c, const RunConditions& k)
{
    const std::array<qint64, 5> n = numeri(c);
    auto contiene = [&n](qint64 x) { return std::find(n.begin(), n.end(), x) != n.end(); };
    if (k.bUsaFissa1 && !contiene(k.iFissaNum1))
        return false;
    if (k.bUsaFissa2 && !contiene(k.iFissaNum2))
        return false;
    // A group counts how many of its numbers the column holds: group 3, 7, 9 against 2, 3, 9, 30,
    // 50 gives 2, checked against min..max inclusive.
    for (const RunConditions::NumberGroup& gruppo : k.gruppi) {
        if (!gruppo.on)
            continue;
        qint64 uguali = 0;
        for (const qint64 g : gruppo.numbers)
            for (const qint64 x : n)
                uguali += g == x ? 1 : 0;
        if (uguali < gruppo.min || uguali > gruppo.max)
            return false;
    }
    const qint64 somma = n[0] + n[1] + n[2] + n[3] + n[4];
    if (k.bUsaSomme && (somma < k.iSommaMin || somma > k.iSommaMax))
        return false;
    if (k.bUsaPariDispari) {
        // Each odd number adds 1, so 2, 3, 14, 30, 50 has one odd and four even numbers, and
        // bUsaPariDisp[4] decides.
        const qint64 pari = 5 - (n[0] % 2 + n[1] % 2 + n[2] % 2 + n[3] % 2 + n[4] % 2);
        if (!k.bUsaPariDisp[static_cast<size_t>(pari)])
            return false;
    }
    // Gaps are between neighbours in ascending order: 2, 3, 14, 30, 50 has gaps 1, 11, 16, 20, so
    // a minimum of 2 rejects it and a maximum of 20 lets it pass.
    for (size_t i = 1; i < 5; ++i) {
        if (k.bUsaDistMin && n[i] - n[i - 1] < k.iDistanzaMin)
            return false;
    }
    for (size_t i = 1; i < 5; ++i) {
        if (k.bUsaDistMax && n[i] - n[i - 1] > k.iDistanzaMax)
            return false;
    }
    // Five ranges of eleven numbers each; a number outside 1..55 falls in none of them.
    const qint64 limiti[5][2] = {{1, 11}, {12, 22}, {23, 33}, {34, 44}, {45, 55}};
    for (size_t d = 0; d < 5; ++d) {
        if (!k.decine[d].on)
            continue;
        qint64 quanti = 0;
        for (const qint64 x : n)
            quanti += x >= limiti[d][0] && x <= limiti[d][1] ? 1 : 0;
        if (quanti < k.decine[d].min || quanti > k.decine[d].max)
            return false;
    }
    if (k.gemelli.on) {
        qint64 gemelli = 0;
        for (const qint64 x : n)
            gemelli += x == 11 || x == 22 || x == 33 || x == 44 || x == 55 ? 1 : 0;
        if (gemelli < k.gemelli.min || gemelli > k.gemelli.max)
            return false;
    }
    return true;
}

}  // namespace

Colonne Matrice(qint64 n)
{
    Colonne matrice;
    // Fewer than five positions give no columns; otherwise there are C(n, 5) of them, e.g. 6 for n
    // = 6.
    if (n < 5)
        return matrice;
    std::array<qint64, 5> p{1, 2, 3, 4, 5};
    qint64 id = 0;
    matrice.push_back(colonna(id, p));
    for (;;) {
        // The rightmost position that can still advance; those to its right restart above it.
        int i = 4;
        // Position i can rise at most to n − 4 + i. With n = 6 and p = 1, 2, 3, 4, 6, position 4
        // is at its top, position 3 rises to 5 and position 4 restarts at 6, giving 1, 2, 3, 5, 6.
        while (i >= 0 && p[static_cast<size_t>(i)] == n - 4 + i)
            --i;
        if (i < 0)
            return matrice;
        ++p[static_cast<size_t>(i)];
        for (int j = i + 1; j < 5; ++j)
            p[static_cast<size_t>(j)] = p[static_cast<size_t>(j - 1)] + 1;
        matrice.push_back(colonna(++id, p));
    }
}

// Position values index m directly, so m needs at least n + 1 entries; colonna re-sorts the
// numbers, which the shuffle leaves in any order.
Colonne Integrali(const Colonne& matrice, const QList<qint64>& m)
{
    Colonne integrali;
    qint64 id = 0;
    for (const ClsColonna& p : matrice)
        integrali.push_back(colonna(++id, {m[p.Num1], m[p.Num2], m[p.Num3], m[p.Num4], m[p.Num5]}));
    return integrali;
}

Colonne Condizionate(const Colonne& integrali, const RunConditions& condizioni)
{
    Colonne condizionate;
    qint64 id = 0;
    for (const ClsColonna& c : integrali) {
        if (passa(c, condizioni))
            condizionate.push_back(colonna(++id, numeri(c)));
    }
    return condizionate;
}

Colonne Ridotte(const Colonne& condizionate, const QList<qint64>& m, qint64 totNumSelezionati, bool isCondizionato,
                qint64 iGaranziaRidotto)
{
    // iGaranziaRidotto 1, 2 and 3 give 4, 3 and 2 shared numbers; any other value gives 5, which
    // discards only a candidate equal to a kept column.
    const qint64 k = iGaranziaRidotto == 1 ? 4 : iGaranziaRidotto == 2 ? 3 : iGaranziaRidotto == 3 ? 2 : 5;
    Colonne ridotte;
    if (!isCondizionato && k < 5 && totNumSelezionati >= 5) {
        for (const auto& riga : kGriglia) {
            // The first grid row is always seeded, the second needs 10 picks, the third 15, the
            // fourth 20 and the rest 25; with 12 picked only the first two are seeded.
            if (totNumSelezionati >= riga[0])
                ridotte.push_back(colonna(static_cast<qint64>(ridotte.size()) + 1,
                                          {m[riga[1]], m[riga[2]], m[riga[3]], m[riga[4]], m[riga[5]]}));
        }
    }
    // Greedy and order-dependent: a candidate is kept unless it shares k or more numbers with some
    // column kept before it, seeded rows included.
    for (const ClsColonna& candidata : condizionate) {
        const std::array<qint64, 5> c = numeri(candidata);
        bool scartata = false;
        for (const ClsColonna& tenuta : ridotte) {
            const qint64 t[5] = {tenuta.Num1, tenuta.Num2, tenuta.Num3, tenuta.Num4, tenuta.Num5};
            // Counts equal pairs, which is the number of shared numbers while each column's
            // numbers are distinct.
            qint64 comuni = 0;
            for (const qint64 x : t)
                for (const qint64 y : c)
                    comuni += x == y ? 1 : 0;
            if (comuni >= k) {
                scartata = true;
                break;
            }
        }
        if (!scartata)
            ridotte.push_back(colonna(static_cast<qint64>(ridotte.size()) + 1, c));
    }
    return ridotte;
}

// Integrali and Ridotte read the same shuffled list, so columns and the seeded grid use one
// mapping from positions to numbers.
Risultato Genera(const DatiElaborazione& dati, const FonteCasuale& caso)
{
    Risultato r;
    QList<qint64> lista = dati.NumeriSelezionati;
    r.NumeriMescolati = MescolaNumeriSelezionati(lista, caso);
    r.Matrice = Matrice(dati.TotNumSelezionati());
    r.Integrali = Integrali(r.Matrice, r.NumeriMescolati);
    r.Condizionate = Condizionate(r.Integrali, dati.Condizioni);
    r.Ridotte = Ridotte(r.Condizionate, r.NumeriMescolati, dati.TotNumSelezionati(), dati.bIsCondizionato,
                        dati.iGaranziaRidotto);
    return r;
}

}  // namespace Letterale
