/*
 * Reduces the conditioned columns to a guarantee by greedy covering. SogliaGaranzia turns the
 * guarantee index into k. IndiceSottoinsiemi keeps one bit per k-subset of every kept column, so
 * testing a new column against all kept ones costs at most C(5,k) bit lookups. thrRidotte_Run may
 * first seed Ridotte with the starting grid. It then walks Condizionate in order, keeping each
 * column that has no marked k-subset and marking that column's subsets.
 */
#include "builder/reduction.h"

#include "builder/combinations.h"
#include "common/debug_log.h"

#include <algorithm>

namespace {

void aggiungi(StatoElaborazione& stato, const ColonneCompatte::Valori& numeri)
{
    stato.iTotRowRidotti.fetch_add(1, std::memory_order_relaxed);
    stato.Ridotte.Append(numeri);
}

}  // namespace

qint64 SogliaGaranzia(qint64 iGaranziaRidotto)
{
    switch (iGaranziaRidotto) {
    case 1:
        return 4;
    case 2:
        return 3;
    case 3:
        return 2;
    // Any other index, negative or above 3 included, gives the integral threshold 5.
    default:
        return 5;
    }
}

const std::array<ColonnaGriglia, 20>& GrigliaIniziale()
{
    static const std::array<ColonnaGriglia, 20> griglia = [] {
        std::array<ColonnaGriglia, 20> g{};
        // Positions are numbered 1..25 row by row, so row 2, column 3 is 14.
        auto posizione = [](qint64 riga, qint64 colonna) { return 5 * riga + colonna + 1; };
        for (qint64 i = 0; i < 5; ++i) {
            // The rows come in with 5, 10, 15, 20 and 25 numbers; the rest only with 25.
            g[static_cast<size_t>(i)].minimoNumeri = i == 0 ? 0 : 5 * (i + 1);
            for (qint64 j = 1; j < 4; ++j)
                g[static_cast<size_t>(5 * j + i)].minimoNumeri = 25;
            for (qint64 r = 0; r < 5; ++r) {
                const size_t cella = static_cast<size_t>(r);
                g[static_cast<size_t>(i)].posizioni[cella] = posizione(i, r);
                g[static_cast<size_t>(5 + i)].posizioni[cella] = posizione(r, i);
                // Diagonal i takes column (r+i) mod 5 in row r; with i = 1 it visits 2, 8, 14, 20,
                // 21.
                g[static_cast<size_t>(10 + i)].posizioni[cella] = posizione(r, (r + i) % 5);
                // Counter-diagonal i takes column (i−r) mod 5; with i = 0 it visits 1, 10, 14, 18,
                // 22.
                g[static_cast<size_t>(15 + i)].posizioni[cella] = posizione(r, (i - r + 5) % 5);
            }
        }
        return g;
    }();
    return griglia;
}

IndiceSottoinsiemi::IndiceSottoinsiemi(int k)
    : m_k(k), m_bit(static_cast<size_t>((Combinazioni::Binomiale(55, k) + 63) / 64), 0)
{
}

template <typename Azione>
bool IndiceSottoinsiemi::PerOgniRango(const quint8* numeri, Azione azione) const
{
    // The rank of a subset a1 < a2 < ... < ak of 0..54 is C(a1, 1) + C(a2, 2) + ... + C(ak, k).
    const auto& c = Combinazioni::kBinomiali;
    std::array<size_t, 5> a{};
    for (size_t i = 0; i < 5; ++i)
        a[i] = static_cast<size_t>(numeri[i] - 1);
    switch (m_k) {
    case 4: {
        // Leaving out number d: those before it keep their place, those after it move down one.
        std::array<qint64, 6> dopo{};
        // dopo[i] sums the terms of a[i..4] each moved down one place, C(a[i], i). dopo[5] stays
        // 0, and dopo[0] is not used.
        for (size_t i = 4; i > 0; --i)
            dopo[i] = dopo[i + 1] + c[a[i]][i];
        qint64 prima = 0;
        // For 1,2,3,4,5, leaving out the last number gives C(0,1)+C(1,2)+C(2,3)+C(3,4) = 0, the
        // first 4-subset.
        for (size_t d = 0; d < 5; ++d) {
            if (azione(static_cast<quint32>(prima + dopo[d + 1])))
                return true;
            prima += c[a[d]][d + 1];
        }
        return false;
    }
    case 3:
        // All ten triples of the five indexes are ranked directly from the binomial table.
        for (size_t i = 0; i < 5; ++i)
            for (size_t j = i + 1; j < 5; ++j)
                for (size_t l = j + 1; l < 5; ++l)
                    if (azione(static_cast<quint32>(c[a[i]][1] + c[a[j]][2] + c[a[l]][3])))
                        return true;
        return false;
    default:
        for (size_t i = 0; i < 5; ++i)
            for (size_t j = i + 1; j < 5; ++j)
                if (azione(static_cast<quint32>(c[a[i]][1] + c[a[j]][2])))
                    return true;
        return false;
    }
}

bool IndiceSottoinsiemi::Condivide(const quint8* numeri) const
{
    // Rank r lives in word r/64 at bit r mod 64. The first marked subset ends the scan.
    return PerOgniRango(numeri, [this](quint32 r) { return (m_bit[r >> 6] >> (r & 63)) & 1; });
}

void IndiceSottoinsiemi::Aggiungi(const quint8* numeri)
{
    PerOgniRango(numeri, [this](quint32 r) {
        // Returning false keeps the scan going, so all the column's subsets get marked.
        m_bit[r >> 6] |= quint64(1) << (r & 63);
        return false;
    });
}

void AddColToRidotto(StatoElaborazione& stato, std::array<qint64, 5> numeri)
{
    // Callers such as the grid pass numbers in any order, so they are sorted before storing.
    Combinazioni::Ordina5(numeri);
    aggiungi(stato, {static_cast<quint8>(numeri[0]), static_cast<quint8>(numeri[1]), static_cast<quint8>(numeri[2]),
                     static_cast<quint8>(numeri[3]), static_cast<quint8>(numeri[4])});
}

void thrRidotte_Run(StatoElaborazione& stato, const DatiElaborazione& dati)
{
    DebugLog::Write(QStringLiteral("thrRidotte"));
    const qint64 k = SogliaGaranzia(dati.iGaranziaRidotto);
    // The counters restart on every run because this stage also runs alone when only the reduction
    // is redone.
    stato.iTotRowRidotti.store(0, std::memory_order_relaxed);
    stato.iCurrRid.store(0, std::memory_order_relaxed);
    const qint64 totale = stato.Condizionate.size();

    // The integral threshold skips the grid and the index; the stop flag is checked once, before
    // the copy.
    if (k == 5) {
        if (stato.bFerma.load(std::memory_order_relaxed))
            return;
        // No two conditioned columns are alike: every one of them is kept, numbered alike.
        stato.Ridotte = stato.Condizionate.Rinumerata(1);
        stato.iCurrRid.store(totale, std::memory_order_relaxed);
        stato.iTotRowRidotti.store(totale, std::memory_order_relaxed);
        stato.bFineElabRidotte.store(true, std::memory_order_release);
        return;
    }

    stato.Ridotte.Reserve(totale + 20);
    IndiceSottoinsiemi indice(static_cast<int>(k));
    if (!dati.bIsCondizionato) {
        // The count is capped by the shuffled list's size so grid positions stay inside it. With
        // 12 numbers only rows 0 and 1 (minimums 0 and 10) go in.
        const qint64 numeri = std::min<qint64>(dati.TotNumSelezionati(), stato.NumeriMescolati.size() - 1);
        for (const ColonnaGriglia& colonna : GrigliaIniziale()) {
            if (numeri < 5 || numeri < colonna.minimoNumeri)
                continue;
            std::array<qint64, 5> valori{};
            for (size_t i = 0; i < valori.size(); ++i)
                valori[i] = stato.NumeriMescolati[colonna.posizioni[i]];
            AddColToRidotto(stato, valori);
            // Grid columns are not tested against each other, since any two share at most one
            // position. The index is fed from the stored, sorted copy.
            indice.Aggiungi(stato.Ridotte.Numeri(stato.Ridotte.size() - 1));
        }
    }
    for (qint64 i = 0; i < totale; ++i) {
        if (stato.bFerma.load(std::memory_order_relaxed))
            return;
        stato.iCurrRid.store(i + 1, std::memory_order_relaxed);
        const quint8* numeri = stato.Condizionate.Numeri(i);
        // A column sharing k numbers with any earlier kept column, grid included, is dropped, so
        // the order of Condizionate decides which columns survive.
        if (indice.Condivide(numeri))
            continue;
        indice.Aggiungi(numeri);
        aggiungi(stato, {numeri[0], numeri[1], numeri[2], numeri[3], numeri[4]});
    }
    stato.bFineElabRidotte.store(true, std::memory_order_release);
}
