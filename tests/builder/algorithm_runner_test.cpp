/*
 * Tests AlgorithmRunner against BuilderArchive, whose rankings and draws are known in advance.
 * NumeriRegola turns one rule, a typology plus a from/to range, into the numbers it names. Esegui
 * reads an algorithm's stored rules and applies each rule's command to a Stati board; since later
 * rules act after earlier ones, they decide the final state. AlgoritmoDaTag rebuilds an algorithm
 * from a popup entry's map. Store inserts through userDB, so it relies on the fixture's user
 * database.
 */
#include "builder/algorithm_runner.h"
#include "builder_archive.h"
#include "db/stats_queries.h"
#include "db/user_store.h"
#include "db/user_store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace AlgorithmRunner;
using BoardTools::Stati;

namespace
{

constexpr qint64 S = BoardTools::kSelezionato;
constexpr qint64 F = BoardTools::kLibero;
constexpr qint64 D = BoardTools::kDisabilitato;

// comando defaults to 0, which selects the rule's numbers; 1 frees them, 2 disables them, 3
// inverts them.
AL02_REGOLE Regola(Tipologia tipo, qint64 dal, qint64 al, qint64 comando = 0)
{
    AL02_REGOLE regola;
    regola.AL02_TIPO = static_cast<qint64>(tipo);
    regola.AL02_DAL = dal;
    regola.AL02_AL = al;
    regola.AL02_COMANDO = comando;
    return regola;
}

// Stores an algorithm with the rules, positions 1, 2, ... in list order.
AL01_ALGORITMI Store(const std::vector<AL02_REGOLE>& regole)
{
    AL01_ALGORITMI algoritmo;
    algoritmo.AL01_NOME = QStringLiteral("prova");
    // Insert_AL01 writes the new id back into the algorithm for the rules to reference; a failed
    // insert is reported but the test carries on.
    EXPECT_TRUE(userDB::Insert_AL01(algoritmo, &algoritmo.AL01_ID));
    double pos = 0;
    // Taken by value so the caller's rules keep their unset id and position.
    for (AL02_REGOLE regola : regole) {
        regola.AL02_ID_AL01 = algoritmo.AL01_ID;
        regola.AL02_POS = ++pos;
        EXPECT_TRUE(userDB::Insert_AL02(regola));
    }
    return algoritmo;
}

std::vector<qint64> Selected(const Stati& stati, qint64 state = S)
{
    std::vector<qint64> numbers;
    // Scans 1 to 55 upwards, so the result is always sorted and slot 0 is skipped.
    for (qint64 n = 1; n <= 55; ++n) {
        if (stati[n] == state)
            numbers.push_back(n);
    }
    return numbers;
}

class AlgorithmRunnerTest : public ::testing::Test
{
protected:
    BuilderArchive archive;
    UserDatabase user;
};

}  // namespace

TEST_F(AlgorithmRunnerTest, EachTypologyListsItsNumbers)
{
    DbSQLite& db = archive.db();
    // The newest draw is {1, 12, 23, 34, 45}, then {51..55}. Positions 11 and 12 are {6..10} and
    // {1..5}, and positions 13 and 14 do not exist. Twins and decades ignore the range, exact
    // numbers are clipped to 1..55, and typology 8 lists nothing.
    const struct {
        const char* name;
        AL02_REGOLE regola;
        std::vector<qint64> numbers;
    } cases[] = {
        {"delay 1..3", Regola(Tipologia::NumeriPiuRitardatari, 1, 3), {2, 3, 4}},
        {"frequency 1..2", Regola(Tipologia::NumeriPiuFrequenti, 1, 2), {1, 12}},
        {"frequency 5..6", Regola(Tipologia::NumeriPiuFrequenti, 5, 6), {45, 2}},
        {"latest draws 1..2, draw by draw",
         Regola(Tipologia::UltimeEstrazioni, 1, 2),
         {1, 12, 23, 34, 45, 51, 52, 53, 54, 55}},
        {"latest draws 11..12, beyond the archive",
         Regola(Tipologia::UltimeEstrazioni, 11, 14),
         {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}},
        {"twins, range not read", Regola(Tipologia::Gemelli, 40, 2), {11, 22, 33, 44, 55}},
        {"decades, range not read", Regola(Tipologia::Decadi, 0, 0), {10, 20, 30, 40, 50}},
        {"exact numbers", Regola(Tipologia::NumeriEsatti, 10, 12), {10, 11, 12}},
        {"exact numbers cut to the board", Regola(Tipologia::NumeriEsatti, 53, 99), {53, 54, 55}},
        {"exact numbers from below the board", Regola(Tipologia::NumeriEsatti, -2, 2), {1, 2}},
        {"delay positions", Regola(Tipologia::DaPosRitardoUltimeEstrazioni, 1, 2),
         mDB::GetRs_UltimeEstrazioniPosRitardoDaA(db, 1, 2)},
        {"frequency positions", Regola(Tipologia::DaPosFrequenzaUltimeEstrazioni, 1, 2),
         mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(db, 1, 2)},
        {"unknown typology", Regola(static_cast<Tipologia>(8), 1, 5), {}},
    };
    // Lists are compared in the order returned, so draw lists stay newest draw first rather than
    // sorted.
    for (const auto& c : cases)
        EXPECT_EQ(NumeriRegola(db, c.regola), c.numbers) << c.name;
    // The two position typologies read different rankings.
    EXPECT_NE(NumeriRegola(db, Regola(Tipologia::DaPosRitardoUltimeEstrazioni, 1, 2)),
              NumeriRegola(db, Regola(Tipologia::DaPosFrequenzaUltimeEstrazioni, 1, 2)));
}

TEST_F(AlgorithmRunnerTest, ARangeEndingBelowItsStartListsNothing)
{
    // Twins and decades are left out because they ignore the range.
    for (Tipologia tipo : {Tipologia::NumeriPiuRitardatari, Tipologia::NumeriPiuFrequenti, Tipologia::UltimeEstrazioni,
                           Tipologia::NumeriEsatti, Tipologia::DaPosRitardoUltimeEstrazioni,
                           Tipologia::DaPosFrequenzaUltimeEstrazioni}) {
        EXPECT_TRUE(NumeriRegola(archive.db(), Regola(tipo, 5, 4)).empty()) << static_cast<int>(tipo);
        EXPECT_TRUE(NumeriRegola(archive.db(), Regola(tipo, 10, 2)).empty()) << static_cast<int>(tipo);
    }
}

TEST_F(AlgorithmRunnerTest, LaterRulesDecideWhatEarlierRulesTouched)
{
    // The twenty most delayed numbers selected, then the decades disabled.
    Stati stati{};
    // The second rule disables all five decades, including any the first rule had just selected.
    Esegui(archive.db(), Store({Regola(Tipologia::NumeriPiuRitardatari, 1, 20), Regola(Tipologia::Decadi, 0, 0, 2)}),
           stati);
    const std::vector<qint64> twenty = mDB::GetRs_ST03_RitardatariDaA(archive.db(), 1, 20);
    std::vector<qint64> expected;
    for (qint64 n : twenty) {
        if (n % 10 != 0)
            expected.push_back(n);
    }
    // Sorted because Selected reports ascending numbers while the ranking comes in delay order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Selected(stati), expected);
    EXPECT_EQ(Selected(stati, D), (std::vector<qint64>{10, 20, 30, 40, 50}));

    Stati reselected{};
    // Twins are disabled first, then command 0 reselects 22 despite its disabled state.
    Esegui(archive.db(), Store({Regola(Tipologia::Gemelli, 0, 0, 2), Regola(Tipologia::NumeriEsatti, 22, 22, 0)}),
           reselected);
    EXPECT_EQ(Selected(reselected), (std::vector<qint64>{22}));
    EXPECT_EQ(Selected(reselected, D), (std::vector<qint64>{11, 33, 44, 55}));
}

TEST_F(AlgorithmRunnerTest, CommandsOnRepeatedNumbersActAsOnce)
{
    // Draws 1 and 12 both hold the number 1: it is listed twice.
    const std::vector<qint64> all = NumeriRegola(archive.db(), Regola(Tipologia::UltimeEstrazioni, 1, 12));
    // The twelve draws cover every number once, plus 1, 12, 23, 34 and 45 again; the count shows
    // duplicates are kept.
    ASSERT_EQ(std::count(all.begin(), all.end(), 1), 2);

    Stati stati{};
    stati[40] = D;
    // Inverting selects every free number but leaves the disabled 40 alone, so 54 numbers end
    // selected.
    Esegui(archive.db(), Store({Regola(Tipologia::UltimeEstrazioni, 1, 12, 3)}), stati);
    EXPECT_EQ(stati[1], S);  // inverted once, not back to free
    EXPECT_EQ(stati[40], D);
    EXPECT_EQ(Selected(stati).size(), 54u);

    // Runs on the same board: freeing acts on disabled numbers too, so all 55 end free.
    Esegui(archive.db(), Store({Regola(Tipologia::UltimeEstrazioni, 1, 12, 1)}), stati);
    EXPECT_EQ(Selected(stati, F).size(), 55u);
}

TEST_F(AlgorithmRunnerTest, UnknownCommandsAndAlgorithmsWithoutRulesChangeNothing)
{
    Stati stati{};
    stati[7] = S;
    stati[8] = D;
    const Stati before = stati;
    // Commands 4 and -1 are not recognised and leave the board as it was.
    Esegui(archive.db(), Store({Regola(Tipologia::NumeriEsatti, 1, 55, 4), Regola(Tipologia::NumeriEsatti, 1, 55, -1)}),
           stati);
    EXPECT_EQ(stati, before);
    Esegui(archive.db(), Store({}), stati);
    EXPECT_EQ(stati, before);
    AL01_ALGORITMI missing;
    missing.AL01_ID = 999;
    // An id with no stored rules also leaves the board unchanged.
    Esegui(archive.db(), missing, stati);
    EXPECT_EQ(stati, before);
}

TEST(AlgorithmRunnerTag, ThePopupEntryCarriesTheAlgorithm)
{
    EXPECT_FALSE(AlgoritmoDaTag({}).has_value());
    // A map without AL01_ID yields nothing, even with other fields present.
    EXPECT_FALSE(AlgoritmoDaTag(QVariantMap{{QStringLiteral("AL01_NOME"), QStringLiteral("x")}}).has_value());
    const std::optional<AL01_ALGORITMI> algoritmo =
        AlgoritmoDaTag({{QStringLiteral("AL01_ID"), 12},
                        {QStringLiteral("AL01_DATA"), QStringLiteral("2024-03-05")},
                        {QStringLiteral("AL01_NOME"), QStringLiteral("Ritardi")},
                        {QStringLiteral("AL01_DESCR"), QStringLiteral("primi venti")}});
    ASSERT_TRUE(algoritmo.has_value());
    EXPECT_EQ(algoritmo->AL01_ID, 12);
    // The ISO date string is parsed into a QDate.
    EXPECT_EQ(algoritmo->AL01_DATA, QDate(2024, 3, 5));
    EXPECT_EQ(algoritmo->AL01_NOME, QStringLiteral("Ritardi"));
    EXPECT_EQ(algoritmo->AL01_DESCR, QStringLiteral("primi venti"));
}
