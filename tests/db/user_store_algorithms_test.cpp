/*
 * Exercises the algorithm headers (AL01) and their rules (AL02) through the userDB functions, each
 * test on a fresh UserDatabase, with DebugLogCapture checking the lines each write logs.
 * nuovoAlgoritmo inserts a dated header and keeps its new key. nuovaRegola appends a rule one
 * position after the last, and regole reads an algorithm's rules back as (type, position) in list
 * order. The cases cover quoted text and NULL dates, list order and limit, positions after deletes
 * and swaps, deleting a header with its rules, rollback of grouped writes, and the result and log
 * line of every function on missing tables.
 */
#include "common/debug_log.h"
#include "db/user_store.h"
#include "user_store_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

AL01_ALGORITMI nuovoAlgoritmo(const QString& nome)
{
    AL01_ALGORITMI rec;
    rec.AL01_DATA = QDate(2026, 5, 4);
    rec.AL01_NOME = nome;
    // The key starts at -1 and is copied back as Insert_AL01 leaves it. A failed insert is
    // recorded by EXPECT_TRUE but does not stop the test.
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_AL01(rec, &key));
    rec.AL01_ID = key;
    return rec;
}

// Adds a rule after the last one, as the editor does.
AL02_REGOLE nuovaRegola(const AL01_ALGORITMI& algoritmo, qint64 tipo)
{
    AL02_REGOLE rec;
    rec.AL02_ID_AL01 = algoritmo.AL01_ID;
    // With no rules, the last position is 0.0, so the first rule gets 1.0. After a delete, the
    // next rule still follows the highest position left.
    rec.AL02_POS = userDB::GetRs_LastPosAL02(algoritmo.AL01_ID) + 1;
    rec.AL02_COMANDO = 2;
    rec.AL02_TIPO = tipo;
    rec.AL02_DAL = 1;
    rec.AL02_AL = 10;
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_AL02(rec, &key));
    rec.AL02_ID = key;
    return rec;
}

// The rules of an algorithm in list order, as (typology, position) pairs.
std::vector<std::pair<qint64, double>> regole(const AL01_ALGORITMI& algoritmo)
{
    std::vector<std::pair<qint64, double>> list;
    // An empty optional, meaning no rules or a failed read, gives an empty list.
    std::optional<RecordSet> rs = userDB::GetRs_AL02(algoritmo);
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        list.emplace_back(rs->IntegerValue(QStringLiteral("AL02_TIPO")), rs->DoubleValue(QStringLiteral("AL02_POS")));
    return list;
}

using Regole = std::vector<std::pair<qint64, double>>;

}  // namespace

TEST(UserStoreAlgorithms, HeaderRoundTripWithQuotesEmptyTextAndMissingDate)
{
    UserDatabase database;
    DebugLogCapture log;
    // An empty store gives no header and -1 as the last key, and reading logs nothing.
    EXPECT_FALSE(userDB::GetRs_AL01(0));
    EXPECT_EQ(userDB::GetRs_LastAL01(), -1);
    EXPECT_TRUE(log.lines().isEmpty());

    AL01_ALGORITMI rec = nuovoAlgoritmo(QStringLiteral("L'algoritmo 'uno'"));
    EXPECT_EQ(rec.AL01_ID, userDB::GetRs_LastAL01());
    // A limit of 3000 still returns the only row. Single quotes in the name come back unchanged,
    // and the date reads as yyyy-MM-dd text.
    std::optional<RecordSet> rs = userDB::GetRs_AL01(3000);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->StringValue(QStringLiteral("AL01_NOME")), QStringLiteral("L'algoritmo 'uno'"));
    EXPECT_EQ(rs->StringValue(QStringLiteral("AL01_DATA")), QStringLiteral("2026-05-04"));
    // The description was never set, yet it is stored as text rather than NULL.
    EXPECT_EQ(database.Scalar(QStringLiteral("select typeof(AL01_DESCR) from AL01_ALGORITMI")), "text");

    rec.AL01_DESCR = QStringLiteral("seleziona i ritardatari ' e poi");
    rec.AL01_DATA.reset();
    log.clear();
    ASSERT_TRUE(userDB::Update_AL01(rec));
    // An update logs exactly one line, and the cleared date is stored as NULL.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("update AL01_ALGORITMI")});
    rs = userDB::GetRs_AL01(0);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->StringValue(QStringLiteral("AL01_DESCR")), rec.AL01_DESCR);
    EXPECT_TRUE(rs->IsNull(QStringLiteral("AL01_DATA")));

    AL01_ALGORITMI senzaData;
    senzaData.AL01_NOME = QStringLiteral("senza data");
    ASSERT_TRUE(userDB::Insert_AL01(senzaData));
    // Both the updated header and this undated new one have a NULL date.
    EXPECT_EQ(database.Scalar(QStringLiteral("select count(*) from AL01_ALGORITMI where AL01_DATA is null")), 2);
}

TEST(UserStoreAlgorithms, ListIsByNameThenKeyWithinItsLimit)
{
    UserDatabase database;
    const qint64 b1 = nuovoAlgoritmo(QStringLiteral("b")).AL01_ID;
    const qint64 a = nuovoAlgoritmo(QStringLiteral("a")).AL01_ID;
    const qint64 b2 = nuovoAlgoritmo(QStringLiteral("b")).AL01_ID;
    const struct {
        qint64 limit;
        std::vector<qint64> keys;
    } cases[] = {{0, {a, b1, b2}}, {2, {a, b1}}, {-1, {a, b1, b2}}};
    for (const auto& test : cases) {
        std::vector<qint64> keys;
        for (std::optional<RecordSet> rs = userDB::GetRs_AL01(test.limit); rs && !rs->AfterLastRow(); rs->MoveNext())
            keys.push_back(rs->IntegerValue(QStringLiteral("AL01_ID")));
        EXPECT_EQ(keys, test.keys) << "limit " << test.limit;
    }
}

TEST(UserStoreAlgorithms, PositionsAfterAddsDeletesAndMoves)
{
    UserDatabase database;
    const AL01_ALGORITMI algoritmo = nuovoAlgoritmo(QStringLiteral("posizioni"));
    const AL01_ALGORITMI altro = nuovoAlgoritmo(QStringLiteral("altro"));
    // An algorithm with no rules gives an empty optional and a last position of 0.0.
    EXPECT_FALSE(userDB::GetRs_AL02(algoritmo));
    EXPECT_EQ(userDB::GetRs_LastPosAL02(algoritmo.AL01_ID), 0.0);

    const AL02_REGOLE primo = nuovaRegola(algoritmo, 0);
    const AL02_REGOLE secondo = nuovaRegola(algoritmo, 1);
    const AL02_REGOLE terzo = nuovaRegola(algoritmo, 2);
    // This rule of another algorithm must appear in neither the lists nor the positions of the
    // first algorithm.
    nuovaRegola(altro, 7);
    EXPECT_EQ(regole(algoritmo), (Regole{{0, 1.0}, {1, 2.0}, {2, 3.0}}));
    std::optional<RecordSet> rs = userDB::GetRs_AL02(algoritmo);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_ID")), primo.AL02_ID);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_ID_AL01")), algoritmo.AL01_ID);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_COMANDO")), 2);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_DAL")), 1);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_AL")), 10);

    DebugLogCapture log;
    // Deleting a rule logs one line and leaves the others' positions as they were (1.0 and 3.0).
    // The next rule therefore gets 3.0 + 1 = 4.0, and the newest key is its own.
    ASSERT_TRUE(userDB::Delete_AL02(secondo));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("DELETE AL02_REGOLE con AL02_ID")});
    EXPECT_EQ(regole(algoritmo), (Regole{{0, 1.0}, {2, 3.0}}));
    const AL02_REGOLE quarto = nuovaRegola(algoritmo, 3);
    EXPECT_EQ(quarto.AL02_POS, 4.0);
    EXPECT_EQ(userDB::GetRs_LastAL02(), quarto.AL02_ID);

    log.clear();
    // The swap exchanges the positions of the two rules with two updates: type 2 moves to 1.0 and
    // type 0 to 3.0. The other algorithm's rule keeps its place.
    ASSERT_TRUE(userDB::Update_AL02_Scambia(terzo, primo));
    EXPECT_EQ(log.lines(), QStringList({QStringLiteral("update AL02_REGOLE"), QStringLiteral("update AL02_REGOLE")}));
    EXPECT_EQ(regole(algoritmo), (Regole{{2, 1.0}, {0, 3.0}, {3, 4.0}}));
    EXPECT_EQ(regole(altro), (Regole{{7, 1.0}}));
}

TEST(UserStoreAlgorithms, EqualPositionsAreListedByKeyAndPositionsAreWhole)
{
    UserDatabase database;
    const AL01_ALGORITMI algoritmo = nuovoAlgoritmo(QStringLiteral("pari"));
    AL02_REGOLE rec;
    // The preset key 999 is not used: the insert assigns its own key.
    rec.AL02_ID = 999;
    rec.AL02_ID_AL01 = algoritmo.AL01_ID;
    rec.AL02_POS = 7.4;
    rec.AL02_TIPO = 5;
    qint64 first = -1;
    ASSERT_TRUE(userDB::Insert_AL02(rec, &first));
    EXPECT_NE(first, 999);
    rec.AL02_POS = 7.0;
    rec.AL02_TIPO = 4;
    ASSERT_TRUE(userDB::Insert_AL02(rec));
    // 7.4 is read back as 7.0. The two rules at 7.0 are listed in key order, the first inserted
    // first.
    EXPECT_EQ(regole(algoritmo), (Regole{{5, 7.0}, {4, 7.0}}));
    EXPECT_EQ(userDB::GetRs_LastPosAL02(algoritmo.AL01_ID), 7.0);

    rec.AL02_ID = first;
    rec.AL02_ID_AL01 = algoritmo.AL01_ID + 50;
    rec.AL02_POS = 9.0;
    rec.AL02_COMANDO = 3;
    rec.AL02_DAL = -4;
    rec.AL02_AL = 99;
    // After the update, the rule lists second, so its position moved to 9.0 and its command and
    // range changed, negative DAL included. Its algorithm link stays the same despite the +50.
    ASSERT_TRUE(userDB::Update_AL02(rec));
    std::optional<RecordSet> rs = userDB::GetRs_AL02(algoritmo);
    ASSERT_TRUE(rs);
    rs->MoveNext();
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_ID")), first);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_ID_AL01")), algoritmo.AL01_ID);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_COMANDO")), 3);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_DAL")), -4);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("AL02_AL")), 99);
}

TEST(UserStoreAlgorithms, DeletingAnAlgorithmTakesItsRulesAtOnce)
{
    UserDatabase database;
    const AL01_ALGORITMI uno = nuovoAlgoritmo(QStringLiteral("uno"));
    const AL01_ALGORITMI due = nuovoAlgoritmo(QStringLiteral("due"));
    nuovaRegola(uno, 0);
    nuovaRegola(uno, 1);
    nuovaRegola(due, 2);

    DebugLogCapture log;
    // Deleting a header deletes its rules first and then the header, each with one log line. The
    // other algorithm and its rule stay.
    ASSERT_TRUE(userDB::Delete_AL01(uno));
    EXPECT_EQ(log.lines(),
              QStringList({QStringLiteral("DELETE AL02_REGOLE con AL01_ID"), QStringLiteral("DELETE AL01_ALGORITMI")}));
    EXPECT_EQ(database.Count(QStringLiteral("AL02_REGOLE")), 1);
    EXPECT_EQ(database.Count(QStringLiteral("AL01_ALGORITMI")), 1);

    log.clear();
    // Deleting a rule that is already gone still returns true and logs again.
    EXPECT_TRUE(userDB::Delete_AL02(due));
    EXPECT_TRUE(userDB::Delete_AL02(due));
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_EQ(database.Count(QStringLiteral("AL02_REGOLE")), 0);
    EXPECT_EQ(database.Count(QStringLiteral("AL01_ALGORITMI")), 1);
}

TEST(UserStoreAlgorithms, FailuresOfGroupedWritesLeaveEverythingAsItWas)
{
    UserDatabase database;
    const AL01_ALGORITMI algoritmo = nuovoAlgoritmo(QStringLiteral("tenace"));
    const AL02_REGOLE primo = nuovaRegola(algoritmo, 0);
    const AL02_REGOLE secondo = nuovaRegola(algoritmo, 1);
    // Triggers make the header delete and any update of the second rule abort.
    database.Exec(QStringLiteral("create trigger blocca_header before delete on AL01_ALGORITMI "
                                 "begin select raise(abort, 'bloccato'); end"));
    database.Exec(QStringLiteral("create trigger blocca_regola before update on AL02_REGOLE when old.AL02_ID = %1 "
                                 "begin select raise(abort, 'bloccato'); end")
                      .arg(secondo.AL02_ID));

    DebugLogCapture log;
    // Each grouped write fails with one log line, and nothing it had done stays. The rules deleted
    // before the blocked header, and the first rule's swapped position, are back as they were.
    EXPECT_FALSE(userDB::Delete_AL01(algoritmo));
    EXPECT_FALSE(userDB::Update_AL02_Scambia(primo, secondo));
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_EQ(regole(algoritmo), (Regole{{0, 1.0}, {1, 2.0}}));
    EXPECT_EQ(database.Count(QStringLiteral("AL01_ALGORITMI")), 1);
}

TEST(UserStoreAlgorithms, EveryFunctionReportsAFailingDatabase)
{
    UserDatabase database;
    // With both tables gone, all thirteen calls report failure as false, an empty optional, -1 or
    // 0.0. Each logs one line carrying the SQLite "no such table" message.
    database.Exec(QStringLiteral("drop table AL01_ALGORITMI; drop table AL02_REGOLE"));
    const AL01_ALGORITMI algoritmo;
    const AL02_REGOLE regola;
    DebugLogCapture log;
    EXPECT_FALSE(userDB::GetRs_AL01(0));
    EXPECT_EQ(userDB::GetRs_LastAL01(), -1);
    EXPECT_FALSE(userDB::Insert_AL01(algoritmo));
    EXPECT_FALSE(userDB::Update_AL01(algoritmo));
    EXPECT_FALSE(userDB::Delete_AL01(algoritmo));
    EXPECT_FALSE(userDB::GetRs_AL02(algoritmo));
    EXPECT_EQ(userDB::GetRs_LastAL02(), -1);
    EXPECT_EQ(userDB::GetRs_LastPosAL02(1), 0.0);
    EXPECT_FALSE(userDB::Insert_AL02(regola));
    EXPECT_FALSE(userDB::Update_AL02(regola));
    EXPECT_FALSE(userDB::Update_AL02_Scambia(regola, regola));
    EXPECT_FALSE(userDB::Delete_AL02(algoritmo));
    EXPECT_FALSE(userDB::Delete_AL02(regola));
    ASSERT_EQ(log.lines().size(), 13);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.contains(QStringLiteral(" - no such table: AL0"))) << qPrintable(line);
}
