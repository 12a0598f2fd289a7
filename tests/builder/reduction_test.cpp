/*
 * Tests thrRidotte_Run, which keeps a subset of the conditioned columns so that every conditioned
 * column shares at least k numbers with a kept one; k comes from SogliaGaranzia. Before the pass,
 * the result may be seeded with fixed grid columns over the shuffled numbers. IndiceSottoinsiemi
 * answers whether a candidate already shares k numbers with a kept column. Results are compared
 * with the column-by-column reference in Letterale and with brute-force checks.
 */
#include "builder/condition_filter.h"
#include "builder/reduction.h"
#include "common/debug_log.h"
#include "generation_fixture.h"
#include "support/literal_generation.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

using Riga = std::array<qint64, 6>;

// The stages 1 to 4 of one rebuilding run, one after the other on this thread.
void esegui(StatoElaborazione& stato, const DatiElaborazione& dati, quint64 seme)
{
    // The reference rebuilds its source from the same seed, so both sides shuffle alike and their
    // lists can be compared.
    const FonteCasuale caso = FonteCasualeConSeme(seme);
    thrMatrice_Run(stato, dati);
    thrIntegrali_Run(stato, dati, caso);
    thrCondizionate_Run(stato, dati);
    thrRidotte_Run(stato, dati);
}

qint64 comuni(const quint8* a, const quint8* b)
{
    // Counts the numbers of a that are found in b. With five distinct numbers in each column, this
    // is the size of their overlap, 0 to 5.
    qint64 n = 0;
    for (int i = 0; i < 5; ++i)
        n += std::count(b, b + 5, a[i]);
    return n;
}

// Picked numbers spread over 1..55, so that the ranges and twins take part.
QList<qint64> sparsi(qint64 n, quint64 seme)
{
    const FonteCasuale caso = FonteCasualeConSeme(seme);
    QList<qint64> numeri;
    // Draws until there are n distinct values, so n must not exceed 55 or the loop never ends. The
    // result is sorted to match ascending picked lists.
    while (numeri.size() < n) {
        const qint64 x = caso(1, 55);
        if (!numeri.contains(x))
            numeri.append(x);
    }
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

}  // namespace

TEST(Reduction, GuaranteeIndexGivesItsThreshold)
{
    // Guarantee index 0 keeps all five numbers. Each step up lowers k by one, down to 2 at index
    // 3.
    const std::pair<qint64, qint64> casi[] = {{0, 5}, {1, 4}, {2, 3}, {3, 2}};
    for (const auto& [indice, k] : casi)
        EXPECT_EQ(SogliaGaranzia(indice), k) << indice;
}

TEST(Reduction, StartingGridIsTheFiveByFiveSquareInItsOrder)
{
    // The first field is the least count of picked numbers for the row to apply. Rows 1-5 are the
    // rows of the square of positions 1..25, rows 6-10 its columns, and rows 11-20 its wrapped
    // diagonals in both directions.
    const qint64 attesa[20][6] = {
        {0, 1, 2, 3, 4, 5},       {10, 6, 7, 8, 9, 10},     {15, 11, 12, 13, 14, 15}, {20, 16, 17, 18, 19, 20},
        {25, 21, 22, 23, 24, 25}, {25, 1, 6, 11, 16, 21},   {25, 2, 7, 12, 17, 22},   {25, 3, 8, 13, 18, 23},
        {25, 4, 9, 14, 19, 24},   {25, 5, 10, 15, 20, 25},  {25, 1, 7, 13, 19, 25},   {25, 2, 8, 14, 20, 21},
        {25, 3, 9, 15, 16, 22},   {25, 4, 10, 11, 17, 23},  {25, 5, 6, 12, 18, 24},   {25, 1, 10, 14, 18, 22},
        {25, 2, 6, 15, 19, 23},   {25, 3, 7, 11, 20, 24},   {25, 4, 8, 12, 16, 25},   {25, 5, 9, 13, 17, 21},
    };
    const auto& griglia = GrigliaIniziale();
    for (size_t i = 0; i < griglia.size(); ++i) {
        EXPECT_EQ(griglia[i].minimoNumeri, attesa[i][0]) << "row " << i + 1;
        for (size_t j = 0; j < 5; ++j)
            EXPECT_EQ(griglia[i].posizioni[j], attesa[i][j + 1]) << "row " << i + 1;
    }
}

TEST(Reduction, SubsetIndexAnswersExactlyWhetherTwoColumnsShareKNumbers)
{
    const FonteCasuale caso = FonteCasualeConSeme(11);
    auto colonna = [&caso] {
        std::set<qint64> numeri;
        // The ends of the range turn up often.
        while (numeri.size() < 5)
            numeri.insert(caso(0, 3) == 0 ? (caso(0, 1) ? 1 : 55) : caso(1, 55));
        // Copied from a std::set, so the five values are ascending and distinct.
        ColonneCompatte::Valori v{};
        std::copy(numeri.begin(), numeri.end(), v.begin());
        return v;
    };
    for (int k = 2; k <= 4; ++k) {
        for (int prova = 0; prova < 3000; ++prova) {
            ColonneCompatte::Valori a = colonna();
            ColonneCompatte::Valori b = colonna();
            if (prova % 3 == 0) {
                // b keeps k - 1, k or k + 1 numbers of a.
                std::set<qint64> numeri(a.begin(), a.begin() + std::min(5, k - 1 + (prova / 3) % 3));
                while (numeri.size() < 5)
                    numeri.insert(caso(1, 55));
                std::copy(numeri.begin(), numeri.end(), b.begin());
            }
            // A fresh index each trial; while empty, it shares nothing with any column.
            IndiceSottoinsiemi indice(k);
            EXPECT_FALSE(indice.Condivide(b.data()));
            indice.Aggiungi(a.data());
            EXPECT_EQ(indice.Condivide(b.data()), comuni(a.data(), b.data()) >= k) << "k " << k;
        }
    }
}

TEST(Reduction, FastPassEqualsTheColumnByColumnScan)
{
    int confronti = 0;
    // n runs from 5 to 10 by one, then 15 and 20: eight sizes.
    for (qint64 n = 5; n <= 20; n += (n < 10 ? 1 : 5)) {
        for (quint64 seme : {1U, 7U, 42U}) {
            for (qint64 garanzia = 0; garanzia <= 3; ++garanzia) {
                // The integral guarantee makes the scan compare every pair of columns.
                if (garanzia == 0 && n > 12)
                    continue;
                for (bool condizionato : {false, true}) {
                    DatiElaborazione dati = Dati(sparsi(n, seme + static_cast<quint64>(n)), garanzia);
                    if (condizionato) {
                        dati.bIsCondizionato = true;
                        dati.Condizioni.bUsaDistMin = true;
                        dati.Condizioni.iDistanzaMin = 2;
                    }
                    StatoElaborazione stato;
    esegui(stato, dati, seme);
                    const Letterale::Risultato atteso = Letterale::Genera(dati, FonteCasualeConSeme(seme));
                    ASSERT_EQ(Campi(Record(stato.Ridotte)), Campi(atteso.Ridotte))
                        << n << " numbers, seed " << seme << ", guarantee " << garanzia << ", conditions "
                        << condizionato;
                    // The kept count matches the list, and iCurrRid ends at the conditioned count,
                    // so the pass saw every candidate.
                    EXPECT_EQ(stato.iTotRowRidotti, stato.Ridotte.size());
                    EXPECT_EQ(stato.iCurrRid, stato.Condizionate.size());
                    EXPECT_TRUE(stato.bFineElabRidotte);
                    ++confronti;
                }
            }
        }
    }
    // Eight sizes times four guarantees, less the two skipped integral cases, times three seeds
    // and two condition settings: 180 runs.
    EXPECT_EQ(confronti, (8 * 4 - 2) * 3 * 2);
}

TEST(Reduction, EveryAllowedDrawMeetsAKeptColumnInKNumbers)
{
    // Index 0 keeps every column, so it needs no coverage check.
    for (qint64 garanzia = 1; garanzia <= 3; ++garanzia) {
        for (bool condizionato : {false, true}) {
            DatiElaborazione dati = Dati(sparsi(18, 5), garanzia);
            if (condizionato) {
                dati.bIsCondizionato = true;
                dati.Condizioni.bUsaSomme = true;
                dati.Condizioni.iSommaMin = 100;
                dati.Condizioni.iSommaMax = 160;
            }
            StatoElaborazione stato;
    esegui(stato, dati, 3);
            const qint64 k = SogliaGaranzia(garanzia);
            // Every five of the picked numbers that meet the conditions: the conditioned
            // columns are exactly those.
            const FiltroCondizioni filtro(dati.Condizioni);
            // Counts the integral columns the filter accepts; that count must equal the size of
            // the conditioned list.
            qint64 estrazioni = 0;
            for (qint64 i = 0; i < stato.Integrali.size(); ++i) {
                const quint8* estratti = stato.Integrali.Numeri(i);
                if (!filtro.Accetta(estratti))
                    continue;
                ++estrazioni;
                bool coperta = false;
                for (qint64 j = 0; j < stato.Ridotte.size() && !coperta; ++j)
                    coperta = comuni(estratti, stato.Ridotte.Numeri(j)) >= k;
                ASSERT_TRUE(coperta) << "guarantee " << k << ", draw " << i;
            }
            EXPECT_EQ(estrazioni, stato.Condizionate.size());
            // Strictly fewer kept columns shows that the guarantee actually reduced the list.
            EXPECT_LT(stato.Ridotte.size(), stato.Condizionate.size());
        }
    }
}

TEST(Reduction, IntegralGuaranteeKeepsEveryConditionedColumnRenumbered)
{
    StatoElaborazione stato;
    // Input IDs 4 and 9 must come out as 1 and 2, with the numbers and their order unchanged.
    stato.Condizionate.AppendColonna(ColonnaOrdinata(4, {3, 9, 17, 40, 55}));
    stato.Condizionate.AppendColonna(ColonnaOrdinata(9, {1, 2, 3, 4, 5}));
    stato.NumeriMescolati = QList<qint64>{0} + PrimiNumeri(30);
    DebugLogCapture log;
    thrRidotte_Run(stato, Dati(PrimiNumeri(30), 0));
    EXPECT_EQ(Campi(Record(stato.Ridotte)), (std::vector<Riga>{{1, 3, 9, 17, 40, 55}, {2, 1, 2, 3, 4, 5}}));
    // Only the stage's start line is logged.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("thrRidotte")});
}

TEST(Reduction, GridColumnOverEightNumbersIsTheFirstIntegralColumnAndRejectsIt)
{
    const DatiElaborazione dati = Dati({3, 8, 12, 20, 29, 33, 41, 50}, 1);
    StatoElaborazione stato;
    esegui(stato, dati, 17);
    const QList<qint64>& m = stato.NumeriMescolati;
    // Eight numbers reach only the first grid row, positions 1..5 of the shuffled list. Sorted,
    // that is also the first integral column.
    const ClsColonna griglia = ColonnaOrdinata(1, {m[1], m[2], m[3], m[4], m[5]});
    ASSERT_GE(stato.Ridotte.size(), 1);
    EXPECT_EQ(Campi(stato.Ridotte.At(0)), Campi(griglia));
    EXPECT_EQ(Campi(stato.Integrali.At(0)), Campi(griglia));
    // Later candidates equal to the grid column are refused, so it appears only once.
    for (qint64 i = 1; i < stato.Ridotte.size(); ++i)
        EXPECT_NE(Campi(stato.Ridotte.At(i)), Campi(griglia));
}

TEST(Reduction, GridOverTwentyFiveNumbersWithG2SharesAtMostOneNumberAnywhere)
{
    StatoElaborazione stato;
    // Guarantee index 3 gives k = 2, so any candidate sharing two numbers with a kept column is
    // refused. 25 numbers bring in all 20 grid rows, which pairwise share at most one position.
    esegui(stato, Dati(sparsi(25, 8), 3), 23);
    ASSERT_GE(stato.Ridotte.size(), 20);
    for (qint64 i = 0; i < stato.Ridotte.size(); ++i)
        for (qint64 j = 0; j < i; ++j)
            EXPECT_LE(comuni(stato.Ridotte.Numeri(i), stato.Ridotte.Numeri(j)), 1) << i << " and " << j;
}

TEST(Reduction, GridColumnsByCountOfPickedNumbersWhenNoColumnIsLeft)
{
    // With no conditioned column, the result is the grid alone. Rows apply by their least count,
    // so 5..9 numbers give one column, 10..14 two, 15..19 three, 20..24 four, and 25 or more all
    // 20.
    const std::pair<qint64, qint64> casi[] = {{5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {20, 4}, {24, 4}, {25, 20},
                                              {55, 20}};
    for (const auto& [numeri, colonne] : casi) {
        StatoElaborazione stato;
        stato.NumeriMescolati = QList<qint64>{0} + PrimiNumeri(numeri);
        thrRidotte_Run(stato, Dati(PrimiNumeri(numeri), 1));
        EXPECT_EQ(stato.Ridotte.size(), colonne) << numeri;
        // With no candidate to scan, iCurrRid stays at 0 and the end flag is still raised.
        EXPECT_EQ(stato.iCurrRid, 0);
        EXPECT_TRUE(stato.bFineElabRidotte);
    }
    // With a condition on there is no grid.
    StatoElaborazione condizionato;
    condizionato.NumeriMescolati = QList<qint64>{0} + PrimiNumeri(30);
    DatiElaborazione dati = Dati(PrimiNumeri(30), 2);
    dati.bIsCondizionato = true;
    // bIsCondizionato alone, with no condition chosen, already turns the grid off.
    thrRidotte_Run(condizionato, dati);
    EXPECT_TRUE(condizionato.Ridotte.isEmpty());
}

TEST(Reduction, AStopEndsThePassBeforeItsNextCandidate)
{
    StatoElaborazione stato;
    stato.NumeriMescolati = QList<qint64>{0} + PrimiNumeri(12);
    stato.Condizionate.Append({30, 31, 32, 33, 34});
    stato.bFerma = true;
    thrRidotte_Run(stato, Dati(PrimiNumeri(12), 1));
    // The grid goes in without looking at the flag; the pass then stops at once.
    EXPECT_EQ(stato.Ridotte.size(), 2);
    // Twelve numbers give two grid columns. The single candidate is never reached, so iCurrRid
    // stays at 0.
    EXPECT_EQ(stato.iCurrRid, 0);
    EXPECT_FALSE(stato.bFineElabRidotte);
}

TEST(Reduction, AddColToRidottoSortsAndNumbersOnFromTheLastColumn)
{
    StatoElaborazione stato;
    // Each call sorts the five values and numbers the column one past the last ID, starting at 1.
    AddColToRidotto(stato, {1, 2, 3, 4, 5});
    AddColToRidotto(stato, {40, 3, 17, 55, 8});
    EXPECT_EQ(Campi(stato.Ridotte.At(1)), (Riga{2, 3, 8, 17, 40, 55}));
    EXPECT_EQ(stato.iTotRowRidotti, 2);
}
