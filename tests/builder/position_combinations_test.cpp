/*
 * Tests the first two stages on one thread. thrMatrice_Run lists every five-position combination
 * of the picked count in lexicographic order, numbered from 0. thrIntegrali_Run shuffles the
 * picked numbers with MescolaNumeriSelezionati and maps each position column onto them, numbered
 * from 1. Both work on a shared StatoElaborazione, raise an end flag only when they finish, keep
 * their lists when no rebuild is asked, and stop early when bFerma is raised.
 */
#include "builder/position_combinations.h"
#include "common/debug_log.h"
#include "generation_fixture.h"
#include "support/literal_generation.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

using Riga = std::array<qint64, 6>;

// A random source that answers from a script, then always low.
FonteCasuale Copione(std::vector<qint64> risposte)
{
    // Queue and cursor are shared, so copies of the returned function step through one script.
    // Once the script runs out, each call answers low.
    auto coda = std::make_shared<std::vector<qint64>>(std::move(risposte));
    auto posto = std::make_shared<size_t>(0);
    return [coda, posto](qint64 low, qint64) { return *posto < coda->size() ? (*coda)[(*posto)++] : low; };
}

}  // namespace

TEST(PositionCombinations, SixPositionsGiveTheSixCombinationsInLexicographicOrderFromZero)
{
    StatoElaborazione stato;
    DebugLogCapture log;
    thrMatrice_Run(stato, Dati(PrimiNumeri(6)));
    // Six positions give C(6,5) = 6 columns. Each row holds the ID, then positions 1..6 with one
    // left out, the last one first.
    EXPECT_EQ(Campi(Record(stato.Matrice)), (std::vector<Riga>{{0, 1, 2, 3, 4, 5},
                                                              {1, 1, 2, 3, 4, 6},
                                                              {2, 1, 2, 3, 5, 6},
                                                              {3, 1, 2, 4, 5, 6},
                                                              {4, 1, 3, 4, 5, 6},
                                                              {5, 2, 3, 4, 5, 6}}));
    EXPECT_TRUE(stato.bFineElabMatrice);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("thrMatrice")});
}

TEST(PositionCombinations, MatrixMatchesTheStepByStepEnumerationForEverySize)
{
    // Sizes 0 to 4 give no column, yet the end flag is still raised.
    for (qint64 n = 0; n <= 22; ++n) {
        StatoElaborazione stato;
        thrMatrice_Run(stato, Dati(PrimiNumeri(n)));
        EXPECT_EQ(Campi(Record(stato.Matrice)), Campi(Letterale::Matrice(n))) << n << " numbers";
        EXPECT_TRUE(stato.bFineElabMatrice) << n;
    }
}

TEST(PositionCombinations, ShuffleKeepsEveryPickedNumberOnceBehindThePlaceholder)
{
    const QList<qint64> picked{3, 8, 17, 22, 40, 41, 55};
    std::set<QList<qint64>> ordini;
    for (quint64 seme = 1; seme <= 20; ++seme) {
        QList<qint64> lista = QList<qint64>{0} + picked;
        // The shuffle works in place and returns the list it was given, which is checked by
        // address.
        const QList<qint64>* prima = &lista;
        QList<qint64>& mescolata = MescolaNumeriSelezionati(lista, FonteCasualeConSeme(seme));
        EXPECT_EQ(&mescolata, prima);
        ASSERT_EQ(mescolata.size(), picked.size() + 1);
        QList<qint64> resto = mescolata.mid(1);
        ordini.insert(resto);
        std::sort(resto.begin(), resto.end());
        EXPECT_EQ(resto, picked) << "seed " << seme;
        // Index 0 may end up holding a picked number instead of 0, as the next test shows.
        EXPECT_TRUE(mescolata[0] == 0 || picked.contains(mescolata[0]));
    }
    // At least 16 distinct orders over 20 seeds shows that the seed really changes the order.
    EXPECT_GT(ordini.size(), 15U);
}

TEST(PositionCombinations, ShufflePutsThePlaceholderBackWhereTheZeroWent)
{
    // One shuffle; Fisher-Yates from the end swaps 2<->0 (index 2 holds 0 now, index 0 the 7),
    // then 1<->1: {7, 5, 0} becomes {7, 5, 7}.
    QList<qint64> lista{0, 5, 7};
    DebugLogCapture log;
    // The first scripted answer, 1, is the value logged as iRndNumber. The next two drive the
    // swaps.
    MescolaNumeriSelezionati(lista, Copione({1, 0, 1}));
    EXPECT_EQ(lista, (QList<qint64>{7, 5, 7}));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("iRndNumber: 1")});

    QList<qint64> vuota{0};
    // With only the placeholder, nothing is swapped.
    MescolaNumeriSelezionati(vuota, FonteCasualeConSeme(3));
    EXPECT_EQ(vuota, QList<qint64>{0});
}

TEST(PositionCombinations, FivePickedNumbersGiveOneIntegralColumn)
{
    StatoElaborazione stato;
    const DatiElaborazione dati = Dati({4, 9, 23, 31, 50});
    thrMatrice_Run(stato, dati);
    thrIntegrali_Run(stato, dati, FonteCasualeConSeme(7));
    // Integral IDs start at 1, unlike the matrix, and iCurrIntegr counts the columns made.
    EXPECT_EQ(Campi(Record(stato.Integrali)), (std::vector<Riga>{{1, 4, 9, 23, 31, 50}}));
    EXPECT_EQ(stato.iCurrIntegr, 1);
    EXPECT_TRUE(stato.bFineElabIntegrali);
}

TEST(PositionCombinations, IntegralColumnsAreEveryCombinationOnceInTheShuffledOrder)
{
    const QList<qint64> picked{2, 11, 19, 30, 33, 47, 52, 55};
    for (quint64 seme : {1U, 2U, 99U}) {
        StatoElaborazione stato;
        const DatiElaborazione dati = Dati(picked);
        thrMatrice_Run(stato, dati);
        thrIntegrali_Run(stato, dati, FonteCasualeConSeme(seme));
        const Letterale::Risultato atteso = Letterale::Genera(dati, FonteCasualeConSeme(seme));
        EXPECT_EQ(stato.NumeriMescolati, atteso.NumeriMescolati);
        EXPECT_EQ(Campi(Record(stato.Integrali)), Campi(atteso.Integrali));
        std::set<std::array<qint64, 6>> diverse;
        for (const ClsColonna& c : Record(stato.Integrali)) {
            // Columns come out ascending whatever the shuffle. So 56 = C(8,5) distinct rows in the
            // set proves that each combination appears exactly once.
            EXPECT_TRUE(c.Num1 < c.Num2 && c.Num2 < c.Num3 && c.Num3 < c.Num4 && c.Num4 < c.Num5);
            diverse.insert({0, c.Num1, c.Num2, c.Num3, c.Num4, c.Num5});
        }
        EXPECT_EQ(diverse.size(), 56U);
        EXPECT_EQ(stato.iCurrIntegr, 56);
    }
}

TEST(PositionCombinations, WithoutRebuildBothStagesKeepTheirListsAndOnlyEnd)
{
    StatoElaborazione stato;
    const DatiElaborazione dati = Dati(PrimiNumeri(7));
    thrMatrice_Run(stato, dati);
    thrIntegrali_Run(stato, dati, FonteCasualeConSeme(5));
    const auto matrice = Campi(Record(stato.Matrice));
    const auto integrali = Campi(Record(stato.Integrali));
    const QList<qint64> mescolati = stato.NumeriMescolati;

    // Nine numbers and a new seed would change both lists, so equality shows neither was rebuilt.
    // The count 21 = C(7,5) is that of the kept list.
    DatiElaborazione ancora = Dati(PrimiNumeri(9));
    ancora.bSistemaDaRiElaborare = false;
    // The end flags are lowered by hand, so the test can see each stage raise them again.
    stato.bFineElabMatrice = false;
    stato.bFineElabIntegrali = false;
    thrMatrice_Run(stato, ancora);
    thrIntegrali_Run(stato, ancora, FonteCasualeConSeme(6));
    EXPECT_EQ(Campi(Record(stato.Matrice)), matrice);
    EXPECT_EQ(Campi(Record(stato.Integrali)), integrali);
    EXPECT_EQ(stato.NumeriMescolati, mescolati);
    EXPECT_EQ(stato.iCurrIntegr, 21);
    EXPECT_TRUE(stato.bFineElabMatrice);
    EXPECT_TRUE(stato.bFineElabIntegrali);
}

TEST(PositionCombinations, AStopKeepsWhatWasMadeAndLeavesTheEndFlagDown)
{
    StatoElaborazione stato;
    const DatiElaborazione dati = Dati(PrimiNumeri(12));
    stato.bFerma = true;
    thrMatrice_Run(stato, dati);
    // The first combination goes in before the flag is checked, so a stop raised from the start
    // still leaves one row.
    EXPECT_EQ(Campi(Record(stato.Matrice)), (std::vector<Riga>{{0, 1, 2, 3, 4, 5}}));
    EXPECT_FALSE(stato.bFineElabMatrice);

    stato.bFerma = false;
    stato.Matrice.Clear();
    thrMatrice_Run(stato, dati);
    // The stop comes while the shuffle draws its numbers, before the first position column.
    FonteCasuale casoCheFerma = [&stato](qint64 low, qint64) {
        stato.bFerma = true;
        return low;
    };
    // Raised during the shuffle, the stop leaves no integral column, iCurrIntegr at 0 and the end
    // flag down.
    thrIntegrali_Run(stato, dati, casoCheFerma);
    EXPECT_TRUE(stato.Integrali.isEmpty());
    EXPECT_EQ(stato.iCurrIntegr, 0);
    EXPECT_FALSE(stato.bFineElabIntegrali);
}
