/*
 * Tests userDB's matrix headers (SS03_SISTEMI_MATRICE) and their columns (SS04_MATRICE), each test
 * on its own fresh UserDatabase. Local helpers insert a header or append a column through userDB,
 * returning the record with the key it was given, and read a matrix's columns back in list order.
 * The tests cover round trips, filtering and ordering, and positions across adds, deletes, swaps
 * and imports. They also cover updates that must not move a column, deletes that take a matrix's
 * columns, the write-ahead log after large writes, rollback of grouped writes, error logging and
 * columns left under a reused key. DebugLogCapture collects the log lines each call writes, and
 * the tests compare them exactly.
 */
#include "common/debug_log.h"
#include "db/user_store.h"
#include "user_store_fixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The guarantee and column count are fixed at 5 and 4. The key comes back through Insert_SS03's
// out parameter and stays -1 if the insert fails.
SS03_SISTEMI_MATRICE nuovaMatrice(const QString& nome, qint64 totNumeri, qint64 garanziaDel)
{
    SS03_SISTEMI_MATRICE rec;
    rec.SS03_NOME = nome;
    rec.SS03_TOT_NUMERI = totNumeri;
    rec.SS03_GARANZIA_DEL = garanziaDel;
    rec.SS03_GARANZIA_CON = 5;
    rec.SS03_TOT_COLONNE = 4;
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS03(rec, &key));
    rec.SS03_ID = key;
    return rec;
}

// Adds a column after the last one, as the matrices page does.
SS04_MATRICE nuovaColonna(const SS03_SISTEMI_MATRICE& matrice, qint64 primo)
{
    SS04_MATRICE rec;
    rec.SS04_ID_SS03 = matrice.SS03_ID;
    // Taking the last position plus one makes the first column of an empty matrix 1.0, because an
    // empty matrix reports 0 (as the positions test checks).
    rec.SS04_POS = userDB::GetRs_LastPosSS04(matrice.SS03_ID) + 1;
    rec.SS04_NUM1 = primo;
    rec.SS04_NUM2 = 2;
    rec.SS04_NUM3 = 3;
    rec.SS04_NUM4 = 4;
    rec.SS04_NUM5 = 5;
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS04(rec, &key));
    rec.SS04_ID = key;
    return rec;
}

using Colonne = std::vector<std::pair<qint64, double>>;

// The stored columns of a matrix in list order.
std::vector<SS04_MATRICE> righe(qint64 idMatrice, qint64 limit = 0)
{
    std::vector<SS04_MATRICE> list;
    // A limit of 0 returns every column. The positions test compares limit 0 with limit 2.
    EXPECT_TRUE(userDB::GetRs_SS04(idMatrice, limit, [&](const SS04_MATRICE& c) { list.push_back(c); }));
    return list;
}

// The columns of a matrix in list order, as (first position, ordering position) pairs.
Colonne colonne(const SS03_SISTEMI_MATRICE& matrice, qint64 limit = 0)
{
    Colonne list;
    for (const SS04_MATRICE& c : righe(matrice.SS03_ID, limit))
        list.emplace_back(c.SS04_NUM1, c.SS04_POS);
    return list;
}

// The record set is taken by value so it can be advanced. An empty optional yields no keys, so a
// failed read compares equal to "no matches".
std::vector<qint64> chiavi(std::optional<RecordSet> rs)
{
    std::vector<qint64> keys;
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        keys.push_back(rs->IntegerValue(QStringLiteral("SS03_ID")));
    return keys;
}

}  // namespace

TEST(UserStoreMatrices, HeaderRoundTripWithQuotes)
{
    UserDatabase database;
    DebugLogCapture log;
    // On an empty table there is no record set and the last key is -1, and the test expects no log
    // line, so emptiness is not reported as an error.
    EXPECT_FALSE(userDB::GetRs_SS03(0));
    EXPECT_EQ(userDB::GetRs_LastSS03(), -1);
    EXPECT_TRUE(log.lines().isEmpty());

    SS03_SISTEMI_MATRICE rec = nuovaMatrice(QStringLiteral("Matrice 'dieci'"), 10, 3);
    EXPECT_EQ(rec.SS03_ID, userDB::GetRs_LastSS03());
    std::optional<RecordSet> inserita = userDB::GetRs_SS03(0);
    ASSERT_TRUE(inserita);
    EXPECT_EQ(inserita->IntegerValue(QStringLiteral("SS03_ID")), rec.SS03_ID);
    EXPECT_EQ(inserita->StringValue(QStringLiteral("SS03_NOME")), QStringLiteral("Matrice 'dieci'"));
    EXPECT_EQ(inserita->IntegerValue(QStringLiteral("SS03_TOT_NUMERI")), 10);
    EXPECT_EQ(inserita->IntegerValue(QStringLiteral("SS03_GARANZIA_DEL")), 3);
    EXPECT_EQ(inserita->IntegerValue(QStringLiteral("SS03_GARANZIA_CON")), 5);
    EXPECT_EQ(inserita->IntegerValue(QStringLiteral("SS03_TOT_COLONNE")), 4);
    // The name is set to a null QString. The typeof check below expects it stored as text rather
    // than NULL.
    rec.SS03_NOME = QString();
    rec.SS03_TOT_NUMERI = 12;
    rec.SS03_GARANZIA_DEL = -2;
    rec.SS03_GARANZIA_CON = 4;
    rec.SS03_TOT_COLONNE = 33;
    rec.ConCondizioni = true;
    log.clear();
    ASSERT_TRUE(userDB::Update_SS03(rec));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("UPDATE SS03_SISTEMI_MATRICE")});

    std::optional<RecordSet> rs = userDB::GetRs_SS03(0);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS03_TOT_NUMERI")), 12);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS03_GARANZIA_DEL")), -2);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS03_GARANZIA_CON")), 4);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS03_TOT_COLONNE")), 33);
    EXPECT_EQ(database.Scalar(QStringLiteral("select typeof(SS03_NOME) from SS03_SISTEMI_MATRICE")), "text");

    // With limit 1 the list yields the matrix with fewer numbers first. This one has 9 against 12,
    // so the row read is the new one, and its name must come back unchanged.
    const SS03_SISTEMI_MATRICE quote = nuovaMatrice(QStringLiteral("'); drop table SS04_MATRICE; --"), 9, 2);
    rs = userDB::GetRs_SS03(1);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS03_NOME")), quote.SS03_NOME);
}

TEST(UserStoreMatrices, ListFiltersByGuaranteesAndOrdersByNumbersThenKey)
{
    UserDatabase database;
    const qint64 a = nuovaMatrice(QStringLiteral("a"), 12, 3).SS03_ID;
    const qint64 b = nuovaMatrice(QStringLiteral("b"), 8, 4).SS03_ID;
    const qint64 c = nuovaMatrice(QStringLiteral("c"), 12, 2).SS03_ID;
    const qint64 d = nuovaMatrice(QStringLiteral("d"), 8, 3).SS03_ID;
    // Each case gives a limit, the guarantee values to keep, and the expected keys. Ordering is by
    // number count, then key: b (8), d (8), a (12), c (12). A limit of -1 acts like 0. The filter
    // {3} keeps d and a, {3, 4} with limit 1 keeps only b, and {5} keeps nothing.
    const struct {
        qint64 limit;
        QList<qint64> garanzie;
        std::vector<qint64> keys;
    } cases[] = {
        {0, {}, {b, d, a, c}},
        {3, {}, {b, d, a}},
        {-1, {}, {b, d, a, c}},
        {0, {3}, {d, a}},
        {0, {2, 4}, {b, c}},
        {1, {3, 4}, {b}},
        {0, {5}, {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(chiavi(userDB::GetRs_SS03(test.limit, test.garanzie)), test.keys)
            << "limit " << test.limit << ", " << test.garanzie.size() << " guarantees";
}

TEST(UserStoreMatrices, PositionsAfterAddsDeletesMovesAndImports)
{
    UserDatabase database;
    const SS03_SISTEMI_MATRICE matrice = nuovaMatrice(QStringLiteral("posizioni"), 10, 3);
    const SS03_SISTEMI_MATRICE altra = nuovaMatrice(QStringLiteral("altra"), 10, 3);
    EXPECT_TRUE(righe(matrice.SS03_ID).empty());
    // A matrix with no columns reports 0 as its last position.
    EXPECT_EQ(userDB::GetRs_LastPosSS04(matrice.SS03_ID), 0.0);

    const SS04_MATRICE primo = nuovaColonna(matrice, 1);
    const SS04_MATRICE secondo = nuovaColonna(matrice, 2);
    const SS04_MATRICE terzo = nuovaColonna(matrice, 3);
    nuovaColonna(altra, 9);
    // The last column key spans all matrices, so the column added to altra after terzo is the
    // latest.
    EXPECT_EQ(userDB::GetRs_LastSS04(), terzo.SS04_ID + 1);
    EXPECT_EQ(colonne(matrice), (Colonne{{1, 1.0}, {2, 2.0}, {3, 3.0}}));
    EXPECT_EQ(colonne(matrice, 2), (Colonne{{1, 1.0}, {2, 2.0}}));

    DebugLogCapture log;
    ASSERT_TRUE(userDB::Delete_SS04(secondo));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("DELETE SS04_MATRICE con SS04_ID")});
    // Positions are not renumbered after a delete. The new column goes after 3.0 and gets 4.0,
    // leaving a gap at 2.0.
    nuovaColonna(matrice, 4);
    EXPECT_EQ(colonne(matrice), (Colonne{{1, 1.0}, {3, 3.0}, {4, 4.0}}));

    // The swap exchanges the two positions: terzo moves from 3.0 to 1.0 and primo from 1.0 to 3.0.
    ASSERT_TRUE(userDB::Update_SS04_Scambia(terzo, primo));
    EXPECT_EQ(colonne(matrice), (Colonne{{3, 1.0}, {1, 3.0}, {4, 4.0}}));

    log.clear();
    const std::vector<ClsColonna> importate{ColonnaOrdinata(0, {5, 6, 7, 8, 9}), ColonnaOrdinata(0, {6, 7, 8, 9, 10})};
    // The import is logged as a single insert and appends after the last position. It gives
    // matrice 5.0 and 6.0 after 4.0, altra 2.0 and 3.0 after its one column, and the empty vuota
    // 1.0 and 2.0.
    ASSERT_TRUE(userDB::Insert_SS04_Importa(matrice.SS03_ID, importate));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("INSERT INTO SS04_MATRICE")});
    EXPECT_EQ(colonne(matrice), (Colonne{{3, 1.0}, {1, 3.0}, {4, 4.0}, {5, 5.0}, {6, 6.0}}));
    ASSERT_TRUE(userDB::Insert_SS04_Importa(altra.SS03_ID, importate));
    EXPECT_EQ(colonne(altra), (Colonne{{9, 1.0}, {5, 2.0}, {6, 3.0}}));
    const SS03_SISTEMI_MATRICE vuota = nuovaMatrice(QStringLiteral("vuota"), 10, 3);
    ASSERT_TRUE(userDB::Insert_SS04_Importa(vuota.SS03_ID, importate));
    EXPECT_EQ(colonne(vuota), (Colonne{{5, 1.0}, {6, 2.0}}));
}

TEST(UserStoreMatrices, UpdateWritesPositionsButNeverTheOwner)
{
    UserDatabase database;
    const SS03_SISTEMI_MATRICE matrice = nuovaMatrice(QStringLiteral("m"), 10, 3);
    SS04_MATRICE rec = nuovaColonna(matrice, 1);
    const std::vector<SS04_MATRICE> inserite = righe(matrice.SS03_ID);
    ASSERT_EQ(inserite.size(), 1u);
    const SS04_MATRICE& inserita = inserite.front();
    EXPECT_EQ((std::array{inserita.SS04_NUM1, inserita.SS04_NUM2, inserita.SS04_NUM3, inserita.SS04_NUM4,
                          inserita.SS04_NUM5}),
              (std::array<qint64, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(inserita.SS04_ID, rec.SS04_ID);
    EXPECT_EQ(inserita.SS04_ID_SS03, matrice.SS03_ID);
    EXPECT_DOUBLE_EQ(inserita.SS04_POS, 1.0);
    // The owner, position and two numbers are changed. The owner change must be ignored, the
    // column must stay under matrice, and the position 2.123456 is expected to read back as
    // 2.12346.
    rec.SS04_ID_SS03 = matrice.SS03_ID + 10;
    rec.SS04_POS = 2.123456;
    rec.SS04_NUM1 = 10;
    rec.SS04_NUM5 = 99;
    DebugLogCapture log;
    ASSERT_TRUE(userDB::Update_SS04(rec));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("UPDATE SS04_MATRICE")});
    const std::vector<SS04_MATRICE> scritte = righe(matrice.SS03_ID);
    ASSERT_EQ(scritte.size(), 1u);
    EXPECT_EQ(scritte.front().SS04_ID, rec.SS04_ID);
    EXPECT_EQ(scritte.front().SS04_ID_SS03, matrice.SS03_ID);
    EXPECT_DOUBLE_EQ(scritte.front().SS04_POS, 2.12346);
    EXPECT_EQ(scritte.front().SS04_NUM1, 10);
    EXPECT_EQ(scritte.front().SS04_NUM5, 99);
    // With a stored position of 2.12346, the last position is expected to be 2.0.
    EXPECT_EQ(userDB::GetRs_LastPosSS04(matrice.SS03_ID), 2.0);
}

TEST(UserStoreMatrices, DeletingAMatrixTakesItsColumnsAtOnce)
{
    UserDatabase database;
    const SS03_SISTEMI_MATRICE uno = nuovaMatrice(QStringLiteral("uno"), 10, 3);
    const SS03_SISTEMI_MATRICE due = nuovaMatrice(QStringLiteral("due"), 10, 3);
    nuovaColonna(uno, 1);
    nuovaColonna(uno, 2);
    nuovaColonna(due, 3);

    DebugLogCapture log;
    // The columns are deleted before the header, each with its own log line, and only this
    // matrix's rows go.
    ASSERT_TRUE(userDB::Delete_SS03(uno));
    EXPECT_EQ(log.lines(), QStringList({QStringLiteral("DELETE SS04_MATRICE con SS03_ID"),
                                        QStringLiteral("DELETE SS03_SISTEMI_MATRICE")}));
    EXPECT_EQ(database.Count(QStringLiteral("SS04_MATRICE")), 1);
    EXPECT_EQ(database.Count(QStringLiteral("SS03_SISTEMI_MATRICE")), 1);

    // Here Delete_SS04 is passed a header, and it deletes that matrix's columns. Repeating it when
    // none are left still succeeds.
    EXPECT_TRUE(userDB::Delete_SS04(due));
    EXPECT_TRUE(userDB::Delete_SS04(due));
    EXPECT_EQ(database.Count(QStringLiteral("SS04_MATRICE")), 0);
    EXPECT_EQ(database.Count(QStringLiteral("SS03_SISTEMI_MATRICE")), 1);
}

TEST(UserStoreMatrices, ALargeImportAndADeletedMatrixLeaveNoLogBehind)
{
    UserDatabase database;
    // Opened as the program opens it, with a write-ahead log.
    userDB::uDB().Close();
    ASSERT_TRUE(userDB::uDB().Connect());
    const QString log = userDB::uDB().DatabaseFile() + QStringLiteral("-wal");
    const SS03_SISTEMI_MATRICE matrice = nuovaMatrice(QStringLiteral("grande"), 55, 2);
    std::vector<ClsColonna> importate(20000);
    for (size_t i = 0; i < importate.size(); ++i) {
        importate[i].Num1 = 1 + static_cast<qint64>(i % 50);
        importate[i].Num5 = 55;
    }
    ASSERT_TRUE(userDB::Insert_SS04_Importa(matrice.SS03_ID, importate));
    EXPECT_EQ(database.Count(QStringLiteral("SS04_MATRICE")), 20000);
    // After the 20,000-row import the log file is expected to be empty. A single column insert
    // then grows it, and deleting the matrix empties it again.
    EXPECT_EQ(QFileInfo(log).size(), 0);

    nuovaColonna(matrice, 1);
    ASSERT_GT(QFileInfo(log).size(), 0);
    ASSERT_TRUE(userDB::Delete_SS03(matrice));
    EXPECT_EQ(database.Count(QStringLiteral("SS04_MATRICE")), 0);
    EXPECT_EQ(QFileInfo(log).size(), 0);
}

TEST(UserStoreMatrices, FailuresOfGroupedWritesLeaveEverythingAsItWas)
{
    UserDatabase database;
    const SS03_SISTEMI_MATRICE matrice = nuovaMatrice(QStringLiteral("tenace"), 10, 3);
    const SS04_MATRICE primo = nuovaColonna(matrice, 1);
    const SS04_MATRICE secondo = nuovaColonna(matrice, 2);
    // Three triggers abort a deleted header, an update of the second column, and an inserted
    // column whose first number is 7. Each grouped write can do part of its work before the abort.
    // The delete removes columns first, the swap updates primo first, and the import's first
    // column has no 7. The checks below expect all three to be undone, with one log line per
    // failed call.
    database.Exec(QStringLiteral("create trigger blocca_header before delete on SS03_SISTEMI_MATRICE "
                                 "begin select raise(abort, 'bloccato'); end"));
    database.Exec(QStringLiteral("create trigger blocca_colonna before update on SS04_MATRICE when old.SS04_ID = %1 "
                                 "begin select raise(abort, 'bloccato'); end")
                      .arg(secondo.SS04_ID));
    database.Exec(QStringLiteral("create trigger blocca_import before insert on SS04_MATRICE when new.SS04_NUM1 = 7 "
                                 "begin select raise(abort, 'bloccato'); end"));

    DebugLogCapture log;
    EXPECT_FALSE(userDB::Delete_SS03(matrice));
    EXPECT_FALSE(userDB::Update_SS04_Scambia(primo, secondo));
    const std::vector<ClsColonna> importate{ColonnaOrdinata(0, {5, 6, 8, 9, 10}), ColonnaOrdinata(0, {7, 8, 9, 10, 11})};
    EXPECT_FALSE(userDB::Insert_SS04_Importa(matrice.SS03_ID, importate));
    EXPECT_EQ(log.lines().size(), 3);
    EXPECT_EQ(colonne(matrice), (Colonne{{1, 1.0}, {2, 2.0}}));
    EXPECT_EQ(database.Count(QStringLiteral("SS03_SISTEMI_MATRICE")), 1);
}

TEST(UserStoreMatrices, EveryFunctionReportsAFailingDatabase)
{
    UserDatabase database;
    // With both tables gone, each of the 14 calls below must fail or return its empty value and
    // log the SQLite message once.
    database.Exec(QStringLiteral("drop table SS03_SISTEMI_MATRICE; drop table SS04_MATRICE"));
    const SS03_SISTEMI_MATRICE matrice;
    const SS04_MATRICE colonna;
    DebugLogCapture log;
    EXPECT_FALSE(userDB::GetRs_SS03(0, {3}));
    EXPECT_EQ(userDB::GetRs_LastSS03(), -1);
    EXPECT_FALSE(userDB::Insert_SS03(matrice));
    EXPECT_FALSE(userDB::Update_SS03(matrice));
    EXPECT_FALSE(userDB::Delete_SS03(matrice));
    EXPECT_FALSE(userDB::GetRs_SS04(1, 0, [](const SS04_MATRICE&) {}));
    EXPECT_EQ(userDB::GetRs_LastPosSS04(1), 0.0);
    EXPECT_EQ(userDB::GetRs_LastSS04(), -1);
    EXPECT_FALSE(userDB::Insert_SS04(colonna));
    EXPECT_FALSE(userDB::Update_SS04(colonna));
    EXPECT_FALSE(userDB::Update_SS04_Scambia(colonna, colonna));
    EXPECT_FALSE(userDB::Insert_SS04_Importa(1, std::vector<ClsColonna>{ClsColonna()}));
    EXPECT_FALSE(userDB::Delete_SS04(colonna));
    // This is the header overload of Delete_SS04, counted as the fourteenth call.
    EXPECT_FALSE(userDB::Delete_SS04(matrice));
    ASSERT_EQ(log.lines().size(), 14);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.contains(QStringLiteral(" - no such table: SS0"))) << qPrintable(line);
}

TEST(UserStoreMatrices, ANewMatrixNeverInheritsColumnsLeftUnderItsKey)
{
    UserDatabase database;
    const SS03_SISTEMI_MATRICE vecchia = nuovaMatrice(QStringLiteral("vecchia"), 10, 3);
    nuovaColonna(vecchia, 1);
    nuovaColonna(vecchia, 2);
    // An earlier version deleted the header and left its columns behind.
    database.Exec(QStringLiteral("delete from SS03_SISTEMI_MATRICE"));

    DebugLogCapture log;
    const SS03_SISTEMI_MATRICE nuova = nuovaMatrice(QStringLiteral("nuova"), 10, 3);
    // The key is asserted to be reused, so the check below is about the old columns still stored
    // under it. Only the insert itself is logged, yet the new matrix must show no columns and a
    // last position of 0.
    ASSERT_EQ(nuova.SS03_ID, vecchia.SS03_ID);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("INSERT INTO SS03_SISTEMI_MATRICE")});
    EXPECT_TRUE(righe(nuova.SS03_ID).empty());
    EXPECT_EQ(userDB::GetRs_LastPosSS04(nuova.SS03_ID), 0.0);
}
