/*
 * Tests the userDB functions that store systems: a header row in SS01_SISTEMI and its numbered
 * columns in SS02_COLONNE. Each test opens a fresh UserDatabase fixture and drives the functions
 * through the small helpers below: sistema builds a header, salva saves it with its columns, leggi
 * reads the columns back and ncol reduces them to their numbers. DebugLogCapture checks that each
 * call logs exactly the expected lines, and triggers that raise an abort make chosen writes fail.
 * This shows that saves and deletes are all-or-nothing and that failures are reported.
 */
#include "common/debug_log.h"
#include "db/scoped_lock_wait.h"
#include "db/user_store.h"
#include "support/lock_held_elsewhere.h"
#include "user_store_fixture.h"

#include <QFileInfo>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Pairs a column name with a pointer to the matching SS01_SISTEMI member, so one table both fills
// a record and checks what the list query returns for every integer column.
struct IntegerField {
    const char* column;
    // Pointer to member, applied as rec.*field to read or write the field of a given record.
    qint64 SS01_SISTEMI::*field;
};

// Every integer column of SS01_SISTEMI with its field.
const IntegerField kIntegerFields[] = {
    {"SS01_TOT_NUMERI", &SS01_SISTEMI::SS01_TOT_NUMERI},
    {"SS01_IDX_GARANZIA", &SS01_SISTEMI::SS01_IDX_GARANZIA},
    {"SS01_GARANZIA_DEL", &SS01_SISTEMI::SS01_GARANZIA_DEL},
    {"SS01_GARANZIA_CON", &SS01_SISTEMI::SS01_GARANZIA_CON},
    {"SS01_TOT_COLONNE", &SS01_SISTEMI::SS01_TOT_COLONNE},
    {"SS01_SOMMA_MIN_MAX", &SS01_SISTEMI::SS01_SOMMA_MIN_MAX},
    {"SS01_SOMMA_MIN_VAL", &SS01_SISTEMI::SS01_SOMMA_MIN_VAL},
    {"SS01_SOMMA_MAX_VAL", &SS01_SISTEMI::SS01_SOMMA_MAX_VAL},
    {"SS01_PARI_DISP", &SS01_SISTEMI::SS01_PARI_DISP},
    {"SS01_PARI_DISP_05", &SS01_SISTEMI::SS01_PARI_DISP_05},
    {"SS01_PARI_DISP_14", &SS01_SISTEMI::SS01_PARI_DISP_14},
    {"SS01_PARI_DISP_23", &SS01_SISTEMI::SS01_PARI_DISP_23},
    {"SS01_PARI_DISP_32", &SS01_SISTEMI::SS01_PARI_DISP_32},
    {"SS01_PARI_DISP_41", &SS01_SISTEMI::SS01_PARI_DISP_41},
    {"SS01_PARI_DISP_50", &SS01_SISTEMI::SS01_PARI_DISP_50},
    {"SS01_DISTANZA_MIN", &SS01_SISTEMI::SS01_DISTANZA_MIN},
    {"SS01_DISTANZA_MIN_VAL", &SS01_SISTEMI::SS01_DISTANZA_MIN_VAL},
    {"SS01_DISTANZA_MAX", &SS01_SISTEMI::SS01_DISTANZA_MAX},
    {"SS01_DISTANZA_MAX_VAL", &SS01_SISTEMI::SS01_DISTANZA_MAX_VAL},
    {"SS01_Grp_01_11", &SS01_SISTEMI::SS01_Grp_01_11},
    {"SS01_Grp_01_11_MIN", &SS01_SISTEMI::SS01_Grp_01_11_MIN},
    {"SS01_Grp_01_11_MAX", &SS01_SISTEMI::SS01_Grp_01_11_MAX},
    {"SS01_Grp_12_22", &SS01_SISTEMI::SS01_Grp_12_22},
    {"SS01_Grp_12_22_MIN", &SS01_SISTEMI::SS01_Grp_12_22_MIN},
    {"SS01_Grp_12_22_MAX", &SS01_SISTEMI::SS01_Grp_12_22_MAX},
    {"SS01_Grp_23_33", &SS01_SISTEMI::SS01_Grp_23_33},
    {"SS01_Grp_23_33_MIN", &SS01_SISTEMI::SS01_Grp_23_33_MIN},
    {"SS01_Grp_23_33_MAX", &SS01_SISTEMI::SS01_Grp_23_33_MAX},
    {"SS01_Grp_34_44", &SS01_SISTEMI::SS01_Grp_34_44},
    {"SS01_Grp_34_44_MIN", &SS01_SISTEMI::SS01_Grp_34_44_MIN},
    {"SS01_Grp_34_44_MAX", &SS01_SISTEMI::SS01_Grp_34_44_MAX},
    {"SS01_Grp_45_55", &SS01_SISTEMI::SS01_Grp_45_55},
    {"SS01_Grp_45_55_MIN", &SS01_SISTEMI::SS01_Grp_45_55_MIN},
    {"SS01_Grp_45_55_MAX", &SS01_SISTEMI::SS01_Grp_45_55_MAX},
    {"SS01_GEMELLI", &SS01_SISTEMI::SS01_GEMELLI},
    {"SS01_GEMELLI_MIN", &SS01_SISTEMI::SS01_GEMELLI_MIN},
    {"SS01_GEMELLI_MAX", &SS01_SISTEMI::SS01_GEMELLI_MAX},
    {"SS01_FISSA1", &SS01_SISTEMI::SS01_FISSA1},
    {"SS01_FISSA1_NUM", &SS01_SISTEMI::SS01_FISSA1_NUM},
    {"SS01_FISSA2", &SS01_SISTEMI::SS01_FISSA2},
    {"SS01_FISSA2_NUM", &SS01_SISTEMI::SS01_FISSA2_NUM},
    {"SS01_GRUPPO1", &SS01_SISTEMI::SS01_GRUPPO1},
    {"SS01_GRUPPO1_MIN", &SS01_SISTEMI::SS01_GRUPPO1_MIN},
    {"SS01_GRUPPO1_MAX", &SS01_SISTEMI::SS01_GRUPPO1_MAX},
    {"SS01_GRUPPO2", &SS01_SISTEMI::SS01_GRUPPO2},
    {"SS01_GRUPPO2_MIN", &SS01_SISTEMI::SS01_GRUPPO2_MIN},
    {"SS01_GRUPPO2_MAX", &SS01_SISTEMI::SS01_GRUPPO2_MAX},
    {"SS01_GRUPPO3", &SS01_SISTEMI::SS01_GRUPPO3},
    {"SS01_GRUPPO3_MIN", &SS01_SISTEMI::SS01_GRUPPO3_MIN},
    {"SS01_GRUPPO3_MAX", &SS01_SISTEMI::SS01_GRUPPO3_MAX},
};

// Builds a header with only a name and a date set; every other field keeps what the SS01_SISTEMI
// default constructor gives it.
SS01_SISTEMI sistema(const QString& nome, QDate data)
{
    SS01_SISTEMI rec;
    rec.SS01_NOME = nome;
    rec.SS01_DATA = data;
    return rec;
}

// Saves a header together with its columns and returns the new key, or -1 if the save fails.
// EXPECT_TRUE records the failure without stopping the test, so callers can still compare the
// returned key.
qint64 salva(const SS01_SISTEMI& rec, const std::vector<ClsColonna>& colonne)
{
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS01_SS02(rec, colonne, &key));
    return key;
}

// Collects every column that GetRs_SS02 returns for the header. No cursor, as for a header without
// columns, gives an empty vector. The tests show that a limit of 0 or -1 returns every column and
// 2 returns the first two.
std::vector<ClsColonna> leggi(qint64 idSS01, qint64 limit = 0)
{
    std::vector<ClsColonna> colonne;
    for (auto cursor = userDB::GetRs_SS02(idSS01, limit); cursor && !cursor->AfterLastRow(); cursor->MoveNext())
        colonne.push_back(cursor->Colonna());
    return colonne;
}

// Keeps only each column's ID, which is its column number, so the tests can compare order and
// membership with one vector.
std::vector<qint64> ncol(const std::vector<ClsColonna>& colonne)
{
    std::vector<qint64> ids;
    for (const ClsColonna& colonna : colonne)
        ids.push_back(colonna.ID);
    return ids;
}

}  // namespace

// Every field of a header is written by Insert_SS01 and read back unchanged by GetRs_SS01.
TEST(UserStoreSystems, EveryColumnOfAHeaderSurvivesInsertAndList)
{
    UserDatabase database;
    // The apostrophe and the double quotes check that the name reaches the table literally rather
    // than breaking the statement.
    SS01_SISTEMI rec = sistema(QStringLiteral("L'integrale \"55\" d'oro"), QDate(2026, 3, 9));
    rec.SS01_NUMERI = QStringLiteral("3,17,40");
    rec.SS01_GRUPPO1_NUMS = QStringLiteral("5-12-33");
    rec.SS01_GRUPPO2_NUMS = QStringLiteral("1-2");
    rec.SS01_GRUPPO3_NUMS = QStringLiteral("it's");
    rec.ConCondizioni = true;
    // The 50 integer fields get 101 through 150 in table order. Because every value is distinct,
    // any column written to or read from the wrong field shows up.
    qint64 value = 100;
    for (const IntegerField& integer : kIntegerFields)
        rec.*integer.field = ++value;
    // Set after the loop so that one negative value is also checked; the loop at the end compares
    // against rec, so it expects -7 here.
    rec.SS01_SOMMA_MIN_MAX = -7;

    qint64 key = -1;
    DebugLogCapture log;
    ASSERT_TRUE(userDB::Insert_SS01(rec, &key));
    // One insert logs exactly one line, the statement name, and nothing else.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("INSERT INTO SS01_SISTEMI")});
    EXPECT_EQ(key, userDB::GetRs_LastSS01());

    // 3000 is far above the single row, so the limit does not cut the result.
    std::optional<RecordSet> rs = userDB::GetRs_SS01(3000);
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    // 57 = the 50 integer columns + SS01_ID, SS01_DATA, SS01_NOME, SS01_NUMERI and the three
    // GRUPPO*_NUMS texts.
    EXPECT_EQ(rs->ColumnCount(), 57);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_ID")), key);
    // The date comes back as ISO text, year-month-day.
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_DATA")), QStringLiteral("2026-03-09"));
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_NOME")), rec.SS01_NOME);
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_NUMERI")), rec.SS01_NUMERI);
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_GRUPPO1_NUMS")), rec.SS01_GRUPPO1_NUMS);
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_GRUPPO2_NUMS")), rec.SS01_GRUPPO2_NUMS);
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_GRUPPO3_NUMS")), rec.SS01_GRUPPO3_NUMS);
    for (const IntegerField& integer : kIntegerFields)
        EXPECT_EQ(rs->IntegerValue(QString::fromLatin1(integer.column)), rec.*integer.field) << integer.column;
}

// A default header stores no date as SQL null, its texts as empty text rather than null, and
// SS01_IDX_GARANZIA as -1.
TEST(UserStoreSystems, MissingDateIsNullAndEmptyTextsAreEmpty)
{
    UserDatabase database;
    qint64 key = -1;
    ASSERT_TRUE(userDB::Insert_SS01(SS01_SISTEMI(), &key));
    const QVariantList id{key};
    // typeof returns the storage class of the stored value as text, so "null" proves that no date
    // string was written.
    EXPECT_EQ(database.Scalar(QStringLiteral("select typeof(SS01_DATA) from SS01_SISTEMI where SS01_ID = ?"), id), "null");
    EXPECT_EQ(database.Scalar(QStringLiteral("select typeof(SS01_NOME) || typeof(SS01_GRUPPO1_NUMS) || "
                                             "typeof(SS01_GRUPPO3_NUMS) from SS01_SISTEMI where SS01_ID = ?"),
                              id),
              "texttexttext");
    EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_IDX_GARANZIA from SS01_SISTEMI where SS01_ID = ?"), id), -1);
}

// The list is ordered by date, newest first, and then by ascending key within the same date. b and
// c share 2026-02-01, which is newer than a, so the order is b, c, a.
TEST(UserStoreSystems, ListIsNewestDayFirstThenByKeyWithinItsLimit)
{
    UserDatabase database;
    DebugLogCapture log;
    // An empty table gives no record set and -1 as the last key, yet logs nothing, because an
    // empty result is not treated as an error.
    EXPECT_FALSE(userDB::GetRs_SS01(0));
    EXPECT_EQ(userDB::GetRs_LastSS01(), -1);
    EXPECT_TRUE(log.lines().isEmpty());

    qint64 a = -1, b = -1, c = -1;
    ASSERT_TRUE(userDB::Insert_SS01(sistema(QStringLiteral("a"), QDate(2026, 1, 1)), &a));
    ASSERT_TRUE(userDB::Insert_SS01(sistema(QStringLiteral("b"), QDate(2026, 2, 1)), &b));
    ASSERT_TRUE(userDB::Insert_SS01(sistema(QStringLiteral("c"), QDate(2026, 2, 1)), &c));
    EXPECT_EQ(userDB::GetRs_LastSS01(), c);

    const struct {
        qint64 limit;
        std::vector<qint64> keys;
    } cases[] = {{0, {b, c, a}}, {3000, {b, c, a}}, {2, {b, c}}, {-1, {b, c, a}}};
    for (const auto& test : cases) {
        std::optional<RecordSet> rs = userDB::GetRs_SS01(test.limit);
        ASSERT_TRUE(rs);
        std::vector<qint64> keys;
        for (; !rs->AfterLastRow(); rs->MoveNext())
            keys.push_back(rs->IntegerValue(QStringLiteral("SS01_ID")));
        EXPECT_EQ(keys, test.keys) << "limit " << test.limit;
    }
}

// Renaming stores the new name exactly as given, spaces and quotes included. Renaming a key that
// does not exist still succeeds and logs its UPDATE line.
TEST(UserStoreSystems, RenameKeepsQuotesAndAcceptsAnUnknownKey)
{
    UserDatabase database;
    qint64 key = -1;
    ASSERT_TRUE(userDB::Insert_SS01(sistema(QStringLiteral("vecchio"), QDate(2026, 1, 1)), &key));
    DebugLogCapture log;
    ASSERT_TRUE(userDB::Update_SS01(key, QStringLiteral("  l'altro'; drop table SS01_SISTEMI; --")));
    EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_NOME from SS01_SISTEMI")),
              QStringLiteral("  l'altro'; drop table SS01_SISTEMI; --"));
    // No row matches this key, yet the call reports success. The count below shows that it created
    // no row.
    EXPECT_TRUE(userDB::Update_SS01(key + 100, QStringLiteral("nessuno")));
    EXPECT_EQ(log.lines(), QStringList({QStringLiteral("UPDATE SS01_SISTEMI"), QStringLiteral("UPDATE SS01_SISTEMI")}));
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);
}

// Columns come back sorted by their number, whatever order they were saved in, and only those of
// the requested header.
TEST(UserStoreSystems, ColumnsComeBackInColumnOrderForTheirOwnSystemOnly)
{
    UserDatabase database;
    // Saved as 3, 1, 2, they are read back as 1, 2, 3; the third one read is the {4, 18, 23, 40,
    // 55} column.
    const qint64 primo = salva(sistema(QStringLiteral("primo"), QDate(2026, 1, 1)),
                               {ColonnaOrdinata(3, {4, 18, 23, 40, 55}), ColonnaOrdinata(1, {1, 2, 3, 4, 5}),
                                ColonnaOrdinata(2, {6, 7, 8, 9, 10})});
    const qint64 secondo = salva(sistema(QStringLiteral("secondo"), QDate(2026, 1, 1)),
                                 {ColonnaOrdinata(7, {11, 22, 33, 44, 55})});
    ASSERT_NE(primo, secondo);

    const std::vector<ClsColonna> colonne = leggi(primo);
    ASSERT_EQ(ncol(colonne), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(colonne[2].Num1, 4);
    EXPECT_EQ(colonne[2].Num5, 55);
    EXPECT_EQ(ncol(leggi(primo, 2)), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(ncol(leggi(primo, -1)), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(ncol(leggi(secondo)), (std::vector<qint64>{7}));

    auto cursor = userDB::GetRs_SS02(secondo, 0);
    ASSERT_TRUE(cursor);
    // Record gives the raw SS02 row, including its own key SS02_ID and the owner key.
    const SS02_COLONNE row = cursor->Record();
    EXPECT_EQ(row.SS02_ID_SS01, secondo);
    EXPECT_EQ(row.SS02_NCOL, 7);
    EXPECT_EQ(row.SS02_NUM3, 33);
    EXPECT_GT(row.SS02_ID, 0);

    // Read without the keys, the columns are the same, in the same order.
    std::vector<ClsColonna> senzaChiavi;
    // GetRs_SS02_Colonne reads the same columns in the same order but without the row keys.
    for (auto c = userDB::GetRs_SS02_Colonne(primo); c && !c->AfterLastRow(); c->MoveNext())
        senzaChiavi.push_back(c->Colonna());
    ASSERT_EQ(senzaChiavi.size(), 3u);
    EXPECT_EQ(ncol(senzaChiavi), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(senzaChiavi[2].Num1, 4);
    EXPECT_EQ(senzaChiavi[2].Num5, 55);
    const auto senzaChiave = userDB::GetRs_SS02_Colonne(secondo);
    ASSERT_TRUE(senzaChiave);
    // Without keys, the record's SS02_ID is reported as -1.
    EXPECT_EQ(senzaChiave->Record().SS02_ID, -1);
    // A header with no columns gives no cursor here either.
    EXPECT_FALSE(userDB::GetRs_SS02_Colonne(secondo + 100));
}

// 5000 columns produced one at a time by a callback are stored, then read back in order by a
// second thread through its own read-only connection to the same file.
TEST(UserStoreSystems, AWorkerStreamsTheColumnsOnItsOwnConnection)
{
    UserDatabase database;
    qint64 next = 0;
    qint64 key = -1;
    ASSERT_TRUE(userDB::Insert_SS01_SS02(
        sistema(QStringLiteral("grande"), QDate(2026, 1, 1)),
        [&](ClsColonna& colonna) {
            // The callback is asked for columns until it returns false. next numbers them 1 to
            // 5000, and Num5 cycles with next % 50, so next = 7 gives 12.
            if (next == 5000)
                return false;
            ++next;
            colonna = ColonnaOrdinata(next, {1, 2, 3, 4, 5 + next % 50});
            return true;
        },
        &key));

    qint64 count = 0;
    qint64 lastId = 0;
    bool ordered = true;
    std::thread worker([&] {
        DbSQLite reader;
        reader.SetDatabaseFile(userDB::uDB().DatabaseFile());
        reader.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
        // If the connection fails, the thread returns early and the count of 0 fails the
        // expectation below.
        if (!reader.Connect())
            return;
        for (auto cursor = userDB::GetRs_SS02(reader, key, 0); cursor && !cursor->AfterLastRow(); cursor->MoveNext()) {
            const ClsColonna colonna = cursor->Colonna();
            // ordered stays true only if every ID is exactly one more than the previous, starting
            // from 1.
            ordered = ordered && colonna.ID == lastId + 1;
            lastId = colonna.ID;
            ++count;
        }
    });
    // Joined before count and ordered are read, so the main thread never reads them while the
    // worker writes them.
    worker.join();
    EXPECT_EQ(count, 5000);
    EXPECT_TRUE(ordered);
}

// Insert_SS02 writes one column row as given, with owner 12, even though no header 12 exists, and
// GetRs_SS02 finds it by that owner.
TEST(UserStoreSystems, ASingleColumnRowIsStoredAsGiven)
{
    UserDatabase database;
    SS02_COLONNE rec;
    rec.SS02_ID_SS01 = 12;
    rec.SS02_NCOL = 3;
    rec.SS02_NUM1 = 4;
    rec.SS02_NUM2 = 18;
    rec.SS02_NUM3 = 23;
    rec.SS02_NUM4 = 40;
    rec.SS02_NUM5 = 55;
    DebugLogCapture log;
    ASSERT_TRUE(userDB::Insert_SS02(rec));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("INSERT INTO SS02_COLONNE")});
    auto cursor = userDB::GetRs_SS02(12, 0);
    ASSERT_TRUE(cursor);
    const ClsColonna colonna = cursor->Colonna();
    EXPECT_EQ(colonna.ID, 3);
    EXPECT_EQ(colonna.Num2, 18);
    EXPECT_EQ(colonna.Num4, 40);
    cursor->MoveNext();
    EXPECT_TRUE(cursor->AfterLastRow());
    // Moving past the only row ends the cursor normally, without marking it failed.
    EXPECT_FALSE(cursor->Failed());
}

// A header saved with no columns gets a positive key. Asking for its columns gives no cursor and
// logs nothing.
TEST(UserStoreSystems, ASystemWithoutColumnsGivesNoCursorAndNoLogLine)
{
    UserDatabase database;
    const qint64 key = salva(sistema(QStringLiteral("vuoto"), QDate(2026, 1, 1)), {});
    EXPECT_GT(key, 0);
    DebugLogCapture log;
    EXPECT_FALSE(userDB::GetRs_SS02(key, 0));
    EXPECT_TRUE(log.lines().isEmpty());
}

// The trigger aborts the insert of column 3 of 5, so the whole save is undone: no key is returned,
// only the earlier header and its single column remain, and one log line is written.
TEST(UserStoreSystems, AFailureInTheMiddleOfASaveLeavesNothing)
{
    UserDatabase database;
    salva(sistema(QStringLiteral("prima"), QDate(2026, 1, 1)), {ColonnaOrdinata(1, {1, 2, 3, 4, 5})});
    database.Exec(QStringLiteral("create trigger guasto before insert on SS02_COLONNE when new.SS02_NCOL = 3 "
                                 "begin select raise(abort, 'disco pieno'); end"));

    std::vector<ClsColonna> colonne;
    for (qint64 id = 1; id <= 5; ++id)
        colonne.push_back(ColonnaOrdinata(id, {id, id + 1, id + 2, id + 3, id + 4}));
    DebugLogCapture log;
    qint64 key = -1;
    EXPECT_FALSE(userDB::Insert_SS01_SS02(sistema(QStringLiteral("dopo"), QDate(2026, 1, 2)), colonne, &key));
    EXPECT_EQ(key, -1);
    ASSERT_EQ(log.lines().size(), 1);
    // The log line ends with the message raised by the trigger, after " - ".
    EXPECT_TRUE(log.lines().first().endsWith(QStringLiteral(" - disco pieno"))) << qPrintable(log.lines().first());
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 1);
}

// 123 columns are saved and read back in order. Num4 = 4 + id / 55 gives 4 for 1–54, 5 for 55–109
// and 6 for 110–123; Num5 = 5 + id % 50.
TEST(UserStoreSystems, ASaveWritesEveryColumnInOrderAcrossItsBlocksOrNothing)
{
    UserDatabase database;
    std::vector<ClsColonna> colonne;
    for (qint64 id = 1; id <= 123; ++id)
        colonne.push_back(ColonnaOrdinata(id, {1, 2, 3, 4 + id / 55, 5 + id % 50}));
    const qint64 key = salva(sistema(QStringLiteral("blocchi"), QDate(2026, 1, 1)), colonne);
    const std::vector<ClsColonna> letti = leggi(key);
    ASSERT_EQ(letti.size(), colonne.size());
    for (size_t i = 0; i < letti.size(); ++i) {
        EXPECT_EQ(letti[i].ID, colonne[i].ID);
        EXPECT_EQ(letti[i].Num4, colonne[i].Num4);
        EXPECT_EQ(letti[i].Num5, colonne[i].Num5);
    }
    // The rows are stored in the order of the columns.
    EXPECT_EQ(database.Scalar(QStringLiteral("select count(*) from SS02_COLONNE a join SS02_COLONNE b "
                                             "on b.SS02_ID = a.SS02_ID + 1 where b.SS02_NCOL <> a.SS02_NCOL + 1")),
              0);

    // A failure inside a block, or among the last columns written one by one, leaves nothing.
    for (const qint64 guasto : {77, 121}) {
        // Failing at column 77 or 121 must leave only the first save's header and its 123 columns.
        SCOPED_TRACE(guasto);
        database.Exec(QStringLiteral("create trigger guasto before insert on SS02_COLONNE when new.SS02_NCOL = %1 "
                                     "begin select raise(abort, 'disco pieno'); end")
                          .arg(guasto));
        qint64 nuovo = -1;
        EXPECT_FALSE(userDB::Insert_SS01_SS02(sistema(QStringLiteral("rotto"), QDate(2026, 1, 2)), colonne, &nuovo));
        EXPECT_EQ(nuovo, -1);
        EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);
        EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 123);
        // Dropped each round so that the next round can create a trigger with the same name.
        database.Exec(QStringLiteral("drop trigger guasto"));
    }
}

// Deleting a system must leave every other row exactly as it was, keys included, and must leave
// the write-ahead log empty. This holds both when the system owns 3000 of 3020 columns and when it
// owns 20 of 3020.
TEST(UserStoreSystems, DeletingASystemLeavesEveryOtherRowAsItWasAndNoLogBehind)
{
    // A system holding almost every saved column goes by emptying the table and writing the
    // others back; one among many goes row by row. Both leave the same rows.
    const struct {
        qint64 suoi;
        qint64 altri;
    } casi[] = {{3000, 20}, {20, 3000}};
    // Lists every row not owned by the deleted header, as key:owner:number:NUM1:NUM5 in key order.
    // "is not" keeps the null-owner row, which "<>" would drop, and ifnull prints its nulls as
    // text.
    const QString righe = QStringLiteral(
        "select group_concat(r, ';') from (select SS02_ID || ':' || ifnull(SS02_ID_SS01, 'null') || ':' || "
        "ifnull(SS02_NCOL, 'null') || ':' || SS02_NUM1 || ':' || SS02_NUM5 as r from SS02_COLONNE "
        "where SS02_ID_SS01 is not ? order by SS02_ID)");
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.suoi);
        // A fresh database for each case, so the counts below start from nothing.
        UserDatabase database;
        // Opened as the program opens it: write-ahead log and the index of the columns.
        userDB::uDB().Close();
        ASSERT_TRUE(userDB::uDB().Connect());
        ASSERT_TRUE(userDB::CreaIndiciFigli());
        const auto colonne = [](qint64 n) {
            std::vector<ClsColonna> c;
            for (qint64 id = 1; id <= n; ++id)
                c.push_back(ColonnaOrdinata(id, {1, 2, 3, 4, 5 + id % 50}));
            return c;
        };
        // The other columns are split evenly between a header saved before and one saved after the
        // deleted one, so rows survive on both sides of its keys.
        const qint64 altro = salva(sistema(QStringLiteral("altro"), QDate(2026, 1, 1)), colonne(caso.altri / 2));
        const qint64 via = salva(sistema(QStringLiteral("via"), QDate(2026, 1, 1)), colonne(caso.suoi));
        salva(sistema(QStringLiteral("ultimo"), QDate(2026, 1, 1)), colonne(caso.altri / 2));
        // Rows that no header of this program writes: without an owner, with a text owner.
        database.Exec(QStringLiteral("insert into SS02_COLONNE (SS02_ID_SS01, SS02_NCOL, SS02_NUM1, SS02_NUM5) "
                                     "values (null, 1, 7, 8), ('x', null, 9, 10)"));
        const QString prima = database.Scalar(righe, {via}).toString();
        const QString log = userDB::uDB().DatabaseFile() + QStringLiteral("-wal");
        // The log file must hold data before the delete, or the empty log checked at the end would
        // prove nothing.
        ASSERT_GT(QFileInfo(log).size(), 0);

        DebugLogCapture debug;
        ASSERT_TRUE(userDB::Delete_SS01(via));
        // Columns are deleted before their header, and each delete logs one line.
        EXPECT_EQ(debug.lines(), QStringList({QStringLiteral("DELETE SS02_COLONNE"), QStringLiteral("DELETE SS01_SISTEMI")}));
        EXPECT_EQ(database.Scalar(righe, {via}).toString(), prima);
        // For example, 3000 other columns + the 2 extra rows = 3002.
        EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), caso.altri + 2);
        EXPECT_FALSE(userDB::GetRs_SS02(via, 0));
        EXPECT_EQ(leggi(altro).size(), static_cast<size_t>(caso.altri / 2));
        EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 2);
        // The write-ahead log keeps nothing of the deleted rows.
        EXPECT_EQ(QFileInfo(log).size(), 0);
    }
}

// After a save of 20 columns the write-ahead log still holds data; after a save of 60000 columns
// it is left empty.
TEST(UserStoreSystems, ALargeSaveLeavesNoLogBehindAndASmallOneSkipsTheCheckpoint)
{
    UserDatabase database;
    // Opened as the program opens it: write-ahead log and the index of the columns.
    userDB::uDB().Close();
    ASSERT_TRUE(userDB::uDB().Connect());
    ASSERT_TRUE(userDB::CreaIndiciFigli());
    const QString log = userDB::uDB().DatabaseFile() + QStringLiteral("-wal");
    const struct {
        qint64 colonne;
        bool logVuoto;
    } casi[] = {{20, false}, {60000, true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.colonne);
        std::vector<ClsColonna> colonne;
        for (qint64 id = 1; id <= caso.colonne; ++id)
            colonne.push_back(ColonnaOrdinata(id, {1 + id % 40, 41, 42, 43, 44}));
        const qint64 key = salva(sistema(QStringLiteral("grande"), QDate(2026, 1, 1)), colonne);
        EXPECT_EQ(leggi(key).size(), colonne.size());
        // On failure, the log's actual size is printed.
        EXPECT_EQ(QFileInfo(log).size() == 0, caso.logVuoto) << QFileInfo(log).size();
    }
}

// The checkpoint after a deletion waits for no other program: while one reads the user database,
// the log keeps its rows for a later checkpoint, and the checkpoint's failure is logged. Then the
// connection waits for locks as it did before, as usual or under the limit it had, so that a
// write elsewhere lasting a moment is waited for.
TEST(UserStoreSystems, TheCheckpointAfterADeletionLeavesTheLogToAReaderElsewhere)
{
    using std::chrono::milliseconds;
    // Without a limit, and with a 60-second lock wait set by ScopedLockWait.
    const std::optional<milliseconds> waits[] = {std::nullopt, milliseconds(60000)};
    for (const std::optional<milliseconds>& wait : waits) {
        SCOPED_TRACE(wait ? "under a limit" : "as usual");
        UserDatabase database;
        // Opened as the program opens it, with a write-ahead log.
        userDB::uDB().Close();
        ASSERT_TRUE(userDB::uDB().Connect());
        std::optional<ScopedLockWait> limit;
        // The limit lasts as long as limit is held, that is for the rest of this round.
        if (wait)
            limit.emplace(userDB::uDB(), *wait);
        std::vector<ClsColonna> colonne;
        for (qint64 id = 1; id <= 50; ++id)
            colonne.push_back(ColonnaOrdinata(id, {1, 2, 3, 4, 5 + id}));
        const qint64 via = salva(sistema(QStringLiteral("via"), QDate(2026, 1, 1)), colonne);
        const QString file = userDB::uDB().DatabaseFile();

        DebugLogCapture debug;
        {
            // The reader goes after a while: a checkpoint that waited for it would empty the log.
            const LockHeldElsewhere reader(file, LockHeldElsewhere::Kind::Read, milliseconds(500));
            ASSERT_TRUE(userDB::Delete_SS01(via));
            EXPECT_GT(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
        }
        // The failed checkpoint is logged under the delete, with the database's own "database is
        // locked" message.
        EXPECT_TRUE(debug.contains(QStringLiteral("userDB.Delete_SS01 - checkpoint - database is locked")))
            << debug.lines().join(QLatin1Char('\n')).toStdString();
        // The checkpoint failure does not undo the delete: every column is gone.
        EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 0);
        // After the delete, the lock wait is what it was before: none, or the 60 seconds set
        // above.
        EXPECT_EQ(userDB::uDB().LockWaitLeft(), wait);

        // A write lock held elsewhere for 300 ms must be waited for, so the insert succeeds only
        // if the delete restored the wait.
        const LockHeldElsewhere writer(file, LockHeldElsewhere::Kind::Write, milliseconds(300));
        EXPECT_TRUE(userDB::Insert_SS01(sistema(QStringLiteral("dopo"), QDate(2026, 1, 2))))
            << userDB::uDB().ErrorMessage().toStdString();
    }
}

// Deleting a header also removes its columns and leaves the other header's columns alone. Deleting
// a key that is already gone still reports success.
TEST(UserStoreSystems, DeletingASystemTakesItsColumnsAndSparesTheOthers)
{
    UserDatabase database;
    const qint64 primo = salva(sistema(QStringLiteral("primo"), QDate(2026, 1, 1)),
                               {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {6, 7, 8, 9, 10})});
    const qint64 secondo =
        salva(sistema(QStringLiteral("secondo"), QDate(2026, 1, 1)), {ColonnaOrdinata(1, {1, 2, 3, 4, 6})});

    DebugLogCapture log;
    ASSERT_TRUE(userDB::Delete_SS01(primo));
    EXPECT_EQ(log.lines(), QStringList({QStringLiteral("DELETE SS02_COLONNE"), QStringLiteral("DELETE SS01_SISTEMI")}));
    EXPECT_FALSE(userDB::GetRs_SS02(primo, 0));
    EXPECT_EQ(leggi(secondo).size(), 1u);
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);

    log.clear();
    // Both deletes find nothing under primo and still return true.
    EXPECT_TRUE(userDB::Delete_SS02(primo));
    EXPECT_TRUE(userDB::Delete_SS01(primo));
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_EQ(log.lines().first(), QStringLiteral("DELETE SS02_COLONNE"));
    // Delete_SS02 removes only the columns; secondo's header stays, as the counts below show.
    EXPECT_TRUE(userDB::Delete_SS02(secondo));
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 0);
}

// When the header delete is blocked, its column delete is undone with it: the single column stays
// and one log line reports the failure.
TEST(UserStoreSystems, AFailedHeaderDeleteKeepsTheColumnsToo)
{
    UserDatabase database;
    const qint64 key = salva(sistema(QStringLiteral("tenace"), QDate(2026, 1, 1)), {ColonnaOrdinata(1, {1, 2, 3, 4, 5})});
    database.Exec(QStringLiteral("create trigger blocca before delete on SS01_SISTEMI "
                                 "begin select raise(abort, 'bloccato'); end"));
    DebugLogCapture log;
    EXPECT_FALSE(userDB::Delete_SS01(key));
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_EQ(leggi(key).size(), 1u);
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);
}

// With both tables dropped, each of the nine calls fails, returns false or -1, and logs exactly
// one line with the database's "no such table" message.
TEST(UserStoreSystems, EveryFunctionReportsAFailingDatabase)
{
    UserDatabase database;
    database.Exec(QStringLiteral("drop table SS01_SISTEMI; drop table SS02_COLONNE"));
    DebugLogCapture log;
    EXPECT_FALSE(userDB::GetRs_SS01(0));
    EXPECT_EQ(userDB::GetRs_LastSS01(), -1);
    EXPECT_FALSE(userDB::Insert_SS01(SS01_SISTEMI()));
    EXPECT_FALSE(userDB::Update_SS01(1, QStringLiteral("x")));
    EXPECT_FALSE(userDB::Insert_SS01_SS02(SS01_SISTEMI(), std::vector<ClsColonna>{}));
    EXPECT_FALSE(userDB::Insert_SS02(SS02_COLONNE()));
    EXPECT_FALSE(userDB::GetRs_SS02(1, 0));
    EXPECT_FALSE(userDB::Delete_SS02(1));
    EXPECT_FALSE(userDB::Delete_SS01(1));
    ASSERT_EQ(log.lines().size(), 9);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.contains(QStringLiteral(" - no such table: SS0"))) << qPrintable(line);
}

// A header that reuses the key of an earlier header never sees columns left under that key,
// whether it is saved with columns or alone. Clearing the leftovers writes no DELETE line.
TEST(UserStoreSystems, ANewHeaderNeverInheritsColumnsLeftUnderItsKey)
{
    UserDatabase database;
    const qint64 vecchio = salva(sistema(QStringLiteral("vecchio"), QDate(2026, 1, 1)),
                                 {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {6, 7, 8, 9, 10})});
    // An earlier version deleted the header and left its columns behind.
    database.Exec(QStringLiteral("delete from SS01_SISTEMI"));

    DebugLogCapture log;
    const qint64 nuovo = salva(sistema(QStringLiteral("nuovo"), QDate(2026, 1, 2)), {ColonnaOrdinata(1, {11, 12, 13, 14, 15})});
    // With the header table emptied, the new header gets the same key, so the two column rows left
    // under it would otherwise be read as its own.
    ASSERT_EQ(nuovo, vecchio);
    EXPECT_EQ(log.lines(), QStringList({QStringLiteral("INSERT INTO SS01_SISTEMI"), QStringLiteral("INSERT INTO SS02_COLONNE")}));
    const std::vector<ClsColonna> colonne = leggi(nuovo);
    ASSERT_EQ(colonne.size(), 1u);
    // Only the new column, whose Num1 is 11, comes back.
    EXPECT_EQ(colonne[0].Num1, 11);

    database.Exec(QStringLiteral("delete from SS01_SISTEMI"));
    log.clear();
    qint64 soloTestata = -1;
    ASSERT_TRUE(userDB::Insert_SS01(sistema(QStringLiteral("solo testata"), QDate(2026, 1, 3)), &soloTestata));
    ASSERT_EQ(soloTestata, vecchio);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("INSERT INTO SS01_SISTEMI")});
    EXPECT_FALSE(userDB::GetRs_SS02(soloTestata, 0));
    // The insert of a header alone also removed the column left by the previous header under this
    // key.
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 0);
}
