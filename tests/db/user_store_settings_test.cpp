/*
 * Tests userDB's printer calibration row (IM01_IMP_STAMPANTE), the table-existence check, the
 * database version row and the creation of child indexes, each on a fresh UserDatabase.
 * calibrazione builds a record with more decimals than are stored, and expectStored checks the
 * rounded values read back. Some tests switch the default locale to Italian, whose decimal
 * separator is a comma, and others reshape or drop tables, to show that writes and reads do not
 * depend on either.
 */
#include "common/debug_log.h"
#include "db/user_store.h"
#include "user_store_fixture.h"

#include <QLocale>
#include <limits>
#include <gtest/gtest.h>

namespace {

// The values carry more decimals than are kept. For example, ZOOMY 1.01114 is expected back as
// 1.0111, COL_ALTEZZA 30.06 as 30.1, and EXTRA_X 6.666 as 6.67.
IM01_IMP_STAMPANTE calibrazione()
{
    IM01_IMP_STAMPANTE rec;
    rec.IM01_ID = 1;
    rec.IM01_ZOOMX = 1.0;
    rec.IM01_ZOOMY = 1.01114;
    rec.IM01_SCHED_LARGHEZZA = 82.126;
    rec.IM01_SCHED_ALTEZZA = 190.5;
    rec.IM01_OFFSET_LEFT = -3.256;
    rec.IM01_OFFSET_TOP = 4.1;
    rec.IM01_COL_LARGHEZZA = 60.04;
    rec.IM01_COL_ALTEZZA = 30.06;
    rec.IM01_COL_INI_X = 11.11;
    rec.IM01_COL_INI_Y = 12.34;
    rec.IM01_COL_DIST_Y = 24.56;
    rec.IM01_MARC_LARGHEZZA = 2.5;
    rec.IM01_MARC_ALTEZZA = 1.234;
    rec.IM01_MARC_INI_X = 3.333;
    rec.IM01_MARC_INI_Y = 4.444;
    rec.IM01_MARC_DIST_X = 4.954;
    rec.IM01_MARC_DIST_Y = 5.556;
    rec.IM01_EXTRA_X = 6.666;
    rec.IM01_EXTRA_Y = 7.0;
    return rec;
}

// The calibration as written: two scale factors with four decimals, the column-panel
// lengths with one, the others with two.
void expectStored(const IM01_IMP_STAMPANTE& rec)
{
    EXPECT_EQ(rec.IM01_ID, 1);
    EXPECT_DOUBLE_EQ(rec.IM01_ZOOMX, 1.0);
    EXPECT_DOUBLE_EQ(rec.IM01_ZOOMY, 1.0111);
    EXPECT_DOUBLE_EQ(rec.IM01_SCHED_LARGHEZZA, 82.13);
    EXPECT_DOUBLE_EQ(rec.IM01_SCHED_ALTEZZA, 190.5);
    // A negative value rounds away from zero: -3.256 becomes -3.26.
    EXPECT_DOUBLE_EQ(rec.IM01_OFFSET_LEFT, -3.26);
    EXPECT_DOUBLE_EQ(rec.IM01_OFFSET_TOP, 4.1);
    EXPECT_DOUBLE_EQ(rec.IM01_COL_LARGHEZZA, 60.0);
    EXPECT_DOUBLE_EQ(rec.IM01_COL_ALTEZZA, 30.1);
    EXPECT_DOUBLE_EQ(rec.IM01_COL_INI_X, 11.1);
    EXPECT_DOUBLE_EQ(rec.IM01_COL_INI_Y, 12.3);
    EXPECT_DOUBLE_EQ(rec.IM01_COL_DIST_Y, 24.6);
    EXPECT_DOUBLE_EQ(rec.IM01_MARC_LARGHEZZA, 2.5);
    EXPECT_DOUBLE_EQ(rec.IM01_MARC_ALTEZZA, 1.23);
    EXPECT_DOUBLE_EQ(rec.IM01_MARC_INI_X, 3.33);
    EXPECT_DOUBLE_EQ(rec.IM01_MARC_INI_Y, 4.44);
    EXPECT_DOUBLE_EQ(rec.IM01_MARC_DIST_X, 4.95);
    EXPECT_DOUBLE_EQ(rec.IM01_MARC_DIST_Y, 5.56);
    EXPECT_DOUBLE_EQ(rec.IM01_EXTRA_X, 6.67);
    EXPECT_DOUBLE_EQ(rec.IM01_EXTRA_Y, 7.0);
}

}  // namespace

TEST(UserStoreSettings, CalibrationIsWrittenRoundedAndReadBackWhateverTheLocale)
{
    UserDatabase database;
    // A default-constructed QLocale captures the current default. It is restored right after the
    // write, so the reads and later tests run under it again.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    DebugLogCapture log;
    EXPECT_EQ(userDB::Update_IM01(calibrazione()), userDB::Update_IM01_Result::Updated);
    QLocale::setDefault(previous);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("UPDATE IM01_IMP_STAMPANTE")});
    const std::optional<IM01_IMP_STAMPANTE> rec = userDB::GetClass_IM01();
    ASSERT_TRUE(rec);
    expectStored(*rec);
    // Writing the calibration must update the existing row, never add a second one.
    EXPECT_EQ(database.Count(QStringLiteral("IM01_IMP_STAMPANTE")), 1);
}

TEST(UserStoreSettings, AMissingCalibrationRowIsWrittenAgain)
{
    UserDatabase database;
    // With the row gone, the read returns nothing and logs nothing. The next write inserts the row
    // and reports Inserted, and the one after reports Updated, still with a single row.
    database.Exec(QStringLiteral("delete from IM01_IMP_STAMPANTE"));
    DebugLogCapture log;
    EXPECT_FALSE(userDB::GetClass_IM01());
    EXPECT_TRUE(log.lines().isEmpty());

    EXPECT_EQ(userDB::Update_IM01(calibrazione()), userDB::Update_IM01_Result::Inserted);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("INSERT INTO IM01_IMP_STAMPANTE")});
    const std::optional<IM01_IMP_STAMPANTE> rec = userDB::GetClass_IM01();
    ASSERT_TRUE(rec);
    expectStored(*rec);
    EXPECT_EQ(userDB::Update_IM01(calibrazione()), userDB::Update_IM01_Result::Updated);
    EXPECT_EQ(database.Count(QStringLiteral("IM01_IMP_STAMPANTE")), 1);
}

TEST(UserStoreSettings, CalibrationValuesThatAreNotFiniteAreRefused)
{
    UserDatabase database;
    // Each non-finite value is placed in a single field. The write must fail, name that field in
    // its one log line, and leave the stored row untouched.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        IM01_IMP_STAMPANTE rec = calibrazione();
        rec.IM01_MARC_DIST_Y = bad;
        DebugLogCapture log;
        EXPECT_EQ(userDB::Update_IM01(rec), userDB::Update_IM01_Result::Failed);
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("userDB.Update_IM01 - valore non valido in IM01_MARC_DIST_Y")});
        // ZOOMX is still expected to hold 1.0111, not the record's 1.0, so the stored row was not
        // replaced.
        EXPECT_DOUBLE_EQ(userDB::GetClass_IM01()->IM01_ZOOMX, 1.0111) << "nothing is written";
    }
}

TEST(UserStoreSettings, AMissingCalibrationTableIsReported)
{
    UserDatabase database;
    // Without the table, both the read and the write log the SQLite error, one line each.
    database.Exec(QStringLiteral("drop table IM01_IMP_STAMPANTE"));
    DebugLogCapture log;
    EXPECT_FALSE(userDB::GetClass_IM01());
    EXPECT_EQ(userDB::Update_IM01(calibrazione()), userDB::Update_IM01_Result::Failed);
    ASSERT_EQ(log.lines().size(), 2);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.contains(QStringLiteral(" - no such table: IM01_IMP_STAMPANTE"))) << qPrintable(line);
}

TEST(UserStoreSettings, CalibrationColumnsAreMatchedByName)
{
    UserDatabase database;
    // The table is recreated with its columns in a different order, an extra text column and the
    // key last. It starts empty, so the write inserts, and both the write and the read must match
    // columns by name.
    database.Exec(QStringLiteral("drop table IM01_IMP_STAMPANTE"));
    database.Exec(QStringLiteral(
        "create table IM01_IMP_STAMPANTE (IM01_EXTRA_Y real, IM01_NOTE text, IM01_ZOOMY real, IM01_ZOOMX real, "
        "IM01_SCHED_LARGHEZZA real, IM01_SCHED_ALTEZZA real, IM01_OFFSET_LEFT real, IM01_OFFSET_TOP real, "
        "IM01_COL_LARGHEZZA real, IM01_COL_ALTEZZA real, IM01_COL_INI_X real, IM01_COL_INI_Y real, "
        "IM01_COL_DIST_Y real, IM01_MARC_LARGHEZZA real, IM01_MARC_ALTEZZA real, IM01_MARC_INI_X real, "
        "IM01_MARC_INI_Y real, IM01_MARC_DIST_X real, IM01_MARC_DIST_Y real, IM01_EXTRA_X real, "
        "IM01_ID integer primary key)"));
    EXPECT_EQ(userDB::Update_IM01(calibrazione()), userDB::Update_IM01_Result::Inserted);
    const std::optional<IM01_IMP_STAMPANTE> rec = userDB::GetClass_IM01();
    ASSERT_TRUE(rec);
    expectStored(*rec);
}

TEST(UserStoreSettings, TablesAreFoundByTheirExactName)
{
    UserDatabase database;
    // A view does not count as a table. The cases expect the name trimmed but compared
    // case-sensitively, a quoted string treated as just a name, and no log line for any answer.
    database.Exec(QStringLiteral("create view VISTA as select 1"));
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"SS01_SISTEMI", true},  {"  SS01_SISTEMI ", true}, {"ss01_sistemi", false},
        {"VISTA", false},        {"NESSUNA", false},        {"x' or '1'='1", false},
    };
    DebugLogCapture log;
    for (const auto& test : cases)
        EXPECT_EQ(userDB::ChekIfTableExists(QString::fromUtf8(test.name)), test.exists) << test.name;
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(UserStoreSettings, VersionRowIsReadAndWrittenTrimmed)
{
    UserDatabase database;
    // With no version table, the read returns an empty string without logging, and the write fails
    // with the single log line checked below.
    database.Exec(QStringLiteral("drop table if exists IM00_SETTINGS"));
    DebugLogCapture log;
    EXPECT_EQ(userDB::GetDatabaseVersion(), QString());
    EXPECT_FALSE(userDB::AggiornaVersioneDatabase(QStringLiteral("5.10")));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("userDB.AggiornaVersioneDatabase - ErrorCode: 1 - "
                                                              "ErrorMessage: no such table: IM00_SETTINGS")))
        << qPrintable(log.lines().first());

    database.Exec(QStringLiteral("create table IM00_SETTINGS (IM00_ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                 "IM00_VERSION VARCHAR(10) NULL)"));
    // On an empty version table, the write succeeds but leaves nothing to read. Only after row 1
    // exists does the version read back, and the written value is trimmed, so " 5.10 " becomes
    // "5.10".
    EXPECT_TRUE(userDB::AggiornaVersioneDatabase(QStringLiteral("5.10")));
    EXPECT_EQ(userDB::GetDatabaseVersion(), QString());
    database.Exec(QStringLiteral("insert into IM00_SETTINGS (IM00_ID, IM00_VERSION) values (1, '1.00')"));
    EXPECT_EQ(userDB::GetDatabaseVersion(), QStringLiteral("1.00"));
    EXPECT_TRUE(userDB::AggiornaVersioneDatabase(QStringLiteral(" 5.10 ")));
    EXPECT_EQ(userDB::GetDatabaseVersion(), QStringLiteral("5.10"));
    EXPECT_EQ(log.lines().size(), 1);
}

TEST(UserStoreSettings, ChildIndexesAreCreatedOnceAndUsedByTheChildReads)
{
    UserDatabase database;
    // A second call must also succeed and must not add indexes. Exactly three indexes whose names
    // start with IX_ are expected.
    EXPECT_TRUE(userDB::CreaIndiciFigli());
    EXPECT_TRUE(userDB::CreaIndiciFigli());
    EXPECT_EQ(database.Scalar(QStringLiteral("select count(*) from sqlite_master where type = 'index' and name like 'IX_%'")).toInt(), 3);
    // Each child list is read in its order straight from its index, without a sort.
    const struct {
        const char* query;
        const char* index;
    } reads[] = {
        {"select * from SS02_COLONNE where SS02_ID_SS01 = 1 order by SS02_NCOL", "IX_SS02_ID_SS01"},
        {"select * from SS04_MATRICE where SS04_ID_SS03 = 1 order by SS04_POS asc, SS04_ID asc", "IX_SS04_ID_SS03_POS"},
    };
    // A plan of exactly one row that names the index means the ordered read needs no separate sort
    // step.
    for (const auto& read : reads) {
        auto plan = userDB::uDB().SQLSelect(QStringLiteral("explain query plan ") + QString::fromLatin1(read.query));
        ASSERT_TRUE(plan.has_value());
        ASSERT_EQ(plan->RecordCount(), 1) << read.query;
        EXPECT_TRUE(plan->StringValue(QStringLiteral("detail")).contains(QString::fromLatin1(read.index)))
            << plan->StringValue(QStringLiteral("detail")).toStdString();
    }

    // Dropping AL02_REGOLE is enough to make index creation fail, and it is logged once.
    database.Exec(QStringLiteral("drop table AL02_REGOLE"));
    DebugLogCapture log;
    EXPECT_FALSE(userDB::CreaIndiciFigli());
    EXPECT_EQ(log.lines().size(), 1);
}
