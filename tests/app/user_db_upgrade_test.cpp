/*
 * Tests UserDbUpgrade::PrepareUserDatabase, which opens UserData.s3db in a given folder through
 * the shared userDB::uDB() connection. It adds the saved-systems columns the stored version lacks,
 * records a version and reports any problem as text in its outcome. makeUserDatabase builds each
 * file from the current user schema minus chosen columns, with an optional IM00_SETTINGS row.
 * Cases therefore differ only in version, present columns and the faults added on top. Because
 * uDB() is one shared connection, each case closes it through ClosesUserDb before its temporary
 * folder is destroyed.
 */
#include "app/user_db_upgrade.h"
#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/scoped_lock_wait.h"
#include "db/seed_databases.h"
#include "db/user_store.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The fixed-number columns. A 2.13 file must already hold them but may lack the group columns, so
// they belong to an earlier upgrade bound than groupColumns.
const QStringList kFixedColumns = {QStringLiteral("SS01_FISSA1"), QStringLiteral("SS01_FISSA1_NUM"),
                                   QStringLiteral("SS01_FISSA2"), QStringLiteral("SS01_FISSA2_NUM")};

// Twelve names, four per group in the order stem, _MIN, _MAX, _NUMS. Tests slice this list by
// index, so its order matters: index 5 is SS01_GRUPPO2_MIN.
QStringList groupColumns()
{
    QStringList names;
    for (int g = 1; g <= 3; ++g) {
        const QString stem = QStringLiteral("SS01_GRUPPO") + QString::number(g);
        names << stem << stem + QStringLiteral("_MIN") << stem + QStringLiteral("_MAX") << stem + QStringLiteral("_NUMS");
    }
    return names;
}

// A user database of today's schema whose saved-systems table lacks the upgrade's columns but
// those given and holds one saved row, with a version row when a version is given.
void makeUserDatabase(const QString& path, const std::optional<QString>& version, const QStringList& present,
                      bool withSavedSystems = true)
{
    DbSQLite db;
    db.SetDatabaseFile(path);
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(db.SQLExecute(SeedDatabases::UserSchemaSql()));
    // The schema's own settings table is dropped so that a version row exists only when a version
    // is passed.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("drop table IM00_SETTINGS;")));
    for (const QString& column : kFixedColumns + groupColumns()) {
        if (!present.contains(column)) {
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("alter table SS01_SISTEMI drop column ") + column));
        }
    }
    // The row is inserted before the table may be dropped; with withSavedSystems false no
    // saved-systems table remains at all.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into SS01_SISTEMI (SS01_NOME) values ('vecchio')")));
    if (!withSavedSystems) {
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("drop table SS01_SISTEMI;")));
    }
    if (version) {
        // The version goes into row 1, the row storedVersion reads.
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("create table IM00_SETTINGS (IM00_ID INTEGER PRIMARY KEY, IM00_VERSION VARCHAR(10))")));
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into IM00_SETTINGS values (1, ?)"), {*version}));
    }
}

QStringList columnsOf(DbSQLite& db)
{
    // limit 0 returns no rows but still gives the table's column names.
    const auto rs = db.SQLSelect(QStringLiteral("select * from SS01_SISTEMI limit 0"));
    return rs ? rs->ColumnNames() : QStringList();
}

QString storedVersion(DbSQLite& db)
{
    const auto rs = db.SQLSelect(QStringLiteral("select IM00_VERSION from IM00_SETTINGS where IM00_ID = 1"));
    return rs && rs->RecordCount() > 0 ? rs->StringValue(QStringLiteral("IM00_VERSION")) : QStringLiteral("<none>");
}

// Closes the user-database connection when a case ends, before its folder goes.
struct ClosesUserDb {
    // Declared after the TempFolder in each case, so it is destroyed first and the file is closed
    // before its folder goes.
    ~ClosesUserDb() { userDB::uDB().Close(); }
};

}  // namespace

TEST(UserDbUpgrade, AddsTheColumnsTheVersionNeedsAndRecordsTheVersion)
{
    const QStringList allColumns = kFixedColumns + groupColumns();
    const std::optional<QString> noVersionTable;
    // addedColumns holds exactly the missing columns in list order. For 2.13 with SS01_GRUPPO2_MIN
    // present, that is groupColumns without index 5: mid(0, 5) + mid(6). 2.14 with all columns
    // adds nothing but still writes 5.10. A stored 5.10 or 6.00 is not rewritten.
    const struct {
        const char* name;
        std::optional<QString> version;
        QStringList present;
        QStringList added;
        const char* finalVersion;
        bool written;
    } cases[] = {
        {"no version table", noVersionTable, {}, allColumns, "5.10", true},
        {"1.00 with a fixed column already there", QStringLiteral("1.00"), {QStringLiteral("SS01_FISSA1")},
         allColumns.mid(1), "5.10", true},
        {"2.13", QStringLiteral("2.13"), kFixedColumns, groupColumns(), "5.10", true},
        {"2.13 with a group column already there", QStringLiteral("2.13"), kFixedColumns + QStringList{QStringLiteral("SS01_GRUPPO2_MIN")},
         groupColumns().mid(0, 5) + groupColumns().mid(6), "5.10", true},
        {"2.14", QStringLiteral("2.14"), allColumns, {}, "5.10", true},
        {"5.10", QStringLiteral("5.10"), allColumns, {}, "5.10", false},
        {"6.00 is not downgraded", QStringLiteral("6.00"), allColumns, {}, "6.00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ClosesUserDb closes;
        const QString ini = folder.path() + QLatin1Char('/');
        makeUserDatabase(ini + QStringLiteral("UserData.s3db"), c.version, c.present);

        DebugLogCapture log;
        // The folder path is passed with its trailing separator; the file name is added to it, as
        // the pathDbUser check shows.
        const auto outcome = UserDbUpgrade::PrepareUserDatabase(ini);
        DbSQLite& db = userDB::uDB();

        EXPECT_EQ(outcome.addedColumns, c.added);
        EXPECT_EQ(outcome.versionWritten, c.written);
        // An upgrade that succeeds logs no ErrorCode line.
        EXPECT_FALSE(log.contains(QStringLiteral("wMain.Open - ErrorCode: ")));
        ASSERT_TRUE(db.IsConnected());
        EXPECT_EQ(db.pathDbUser, ini + QStringLiteral("UserData.s3db"));
        EXPECT_EQ(storedVersion(db), QString::fromLatin1(c.finalVersion));
        const QStringList columns = columnsOf(db);
        // Every upgrade column is there afterwards, whether added now or present before.
        for (const QString& column : allColumns)
            EXPECT_TRUE(columns.contains(column)) << column.toStdString();
    }
}

TEST(UserDbUpgrade, SavedSystemsFromBeforeTheUpgradeReadTheDefaults)
{
    TempFolder folder;
    ClosesUserDb closes;
    const QString ini = folder.path() + QLatin1Char('/');
    makeUserDatabase(ini + QStringLiteral("UserData.s3db"), QStringLiteral("1.00"), {});
    UserDbUpgrade::PrepareUserDatabase(ini);
    DbSQLite& db = userDB::uDB();

    const auto rs = db.SQLSelect(QStringLiteral("select * from SS01_SISTEMI"));
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    // The row saved before the upgrade reads the new columns' defaults: 0 for fixed and group
    // values and minimums, 1 for maximums, and null for the number lists.
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_FISSA1")), 0);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_GRUPPO1")), 0);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_GRUPPO1_MIN")), 0);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_GRUPPO1_MAX")), 1);
    EXPECT_TRUE(rs->IsNull(QStringLiteral("SS01_GRUPPO1_NUMS")));
}

TEST(UserDbUpgrade, AFileWithoutItsSavedSystemsIsReportedAndKeepsItsVersion)
{
    TempFolder folder;
    ClosesUserDb closes;
    const QString ini = folder.path() + QLatin1Char('/');
    // The saved-systems table is dropped, so there is nowhere to add columns.
    makeUserDatabase(ini + QStringLiteral("UserData.s3db"), QStringLiteral("2.13"), {}, false);
    DebugLogCapture log;
    const auto outcome = UserDbUpgrade::PrepareUserDatabase(ini);
    DbSQLite& db = userDB::uDB();

    EXPECT_EQ(outcome.problem, QStringLiteral("nel file manca la tabella SS01_SISTEMI."));
    EXPECT_TRUE(outcome.addedColumns.isEmpty());
    EXPECT_FALSE(outcome.versionWritten);
    // The problem leaves the version row at 2.13.
    EXPECT_EQ(storedVersion(db), QStringLiteral("2.13"));
}

TEST(UserDbUpgrade, AVersionThatNeedsNoColumnOnlyRecordsTheVersion)
{
    TempFolder folder;
    ClosesUserDb closes;
    const QString ini = folder.path() + QLatin1Char('/');
    // 4.00 with every upgrade column in place: nothing to add, yet the version is raised to 5.10.
    makeUserDatabase(ini + QStringLiteral("UserData.s3db"), QStringLiteral("4.00"), kFixedColumns + groupColumns());
    DebugLogCapture log;
    const auto outcome = UserDbUpgrade::PrepareUserDatabase(ini);

    EXPECT_TRUE(outcome.addedColumns.isEmpty());
    EXPECT_TRUE(outcome.versionWritten);
    EXPECT_EQ(storedVersion(userDB::uDB()), QStringLiteral("5.10"));
    EXPECT_FALSE(log.contains(QStringLiteral("wMain.Open - ErrorCode: ")));
}

TEST(UserDbUpgrade, MissingFileIsLoggedAndNotCreated)
{
    TempFolder folder;
    ClosesUserDb closes;
    const QString ini = folder.path() + QLatin1Char('/');
    DebugLogCapture log;
    const auto outcome = UserDbUpgrade::PrepareUserDatabase(ini);
    DbSQLite& db = userDB::uDB();

    // With no file there, opening does not create one and the shared connection stays closed.
    EXPECT_FALSE(db.IsConnected());
    EXPECT_FALSE(outcome.versionWritten);
    EXPECT_FALSE(QFile::exists(ini + QStringLiteral("UserData.s3db")));
    EXPECT_TRUE(outcome.problem.startsWith(QStringLiteral("il file non si può aprire o leggere"))) << outcome.problem.toStdString();
    // The debug log says what the start said, as for every other cause.
    EXPECT_TRUE(log.contains(QStringLiteral("wMain.Open - UserData: ") + outcome.problem));
}

TEST(UserDbUpgrade, AFileThatCannotBeReadOrWrittenIsReportedAndLeftUntouched)
{
    // The damaged file is 6400 bytes of repeated text, with no database header. Problems are
    // compared as prefixes, so the lock case names only the start of its message. The sound case
    // is a control: same setup and no fault, so it must succeed.
    const struct {
        const char* name;
        bool database;     // a user database of version 2.13, which needs new columns
        bool readOnly;     // its header marks it as written by a newer SQLite: it opens read-only
        bool writeHeld;    // another program holds its write lock
        const char* problem;
    } cases[] = {
        {"damaged", false, false, false, "il file è danneggiato o non è un database"},
        {"read-only", true, true, false,
         "il file non si può scrivere in questo momento (attempt to write a readonly database). Il file è stato "
         "lasciato com'è: controlla che il file e la cartella si possano scrivere e che nessun altro programma stia "
         "usando il file, poi riavvia il programma."},
        {"write lock held by another program", true, false, true,
         "il file non si può scrivere in questo momento (database is locked). Il file è stato lasciato com'è: "},
        {"sound", true, false, false, ""},
    };
    // A lock held elsewhere fails at once instead of after the usual busy wait.
    const ScopedLockWait noWait(userDB::uDB(), std::chrono::milliseconds::zero());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ClosesUserDb closes;
        const QString ini = folder.path() + QLatin1Char('/');
        const QString path = ini + QStringLiteral("UserData.s3db");
        if (c.database) {
            makeUserDatabase(path, QStringLiteral("2.13"), kFixedColumns);
            if (c.readOnly) {
                QByteArray content = FileBytes(path);
                content[18] = 3;  // the file format's write version
                WriteFileBytes(path, content);
            }
        } else {
            WriteFileBytes(path, QByteArray("not a database, ").repeated(400));
        }
        DbSQLite holder;
        if (c.writeHeld) {
            holder.SetDatabaseFile(path);
            ASSERT_TRUE(holder.Connect());
            // The transaction is left open, so holder keeps the write lock until it is destroyed
            // at the end of the iteration.
            ASSERT_TRUE(holder.SQLExecute(QStringLiteral("begin immediate; create table IM99_TIENE (X INTEGER);")));
        }
        // The bytes before the upgrade, checked below to show that any failure leaves the file
        // unchanged.
        const QByteArray before = FileBytes(path);

        DebugLogCapture log;
        const auto outcome = UserDbUpgrade::PrepareUserDatabase(ini);
        // Closed here, not only by ClosesUserDb, so the file is read below with no upgrade
        // connection open.
        userDB::uDB().Close();

        // An empty expected problem marks the sound case.
        if (*c.problem == '\0') {
            EXPECT_EQ(outcome.problem, QString());
            EXPECT_TRUE(outcome.versionWritten);
            continue;
        }
        EXPECT_TRUE(outcome.problem.startsWith(QString::fromUtf8(c.problem))) << outcome.problem.toStdString();
        EXPECT_TRUE(outcome.addedColumns.isEmpty());
        EXPECT_FALSE(outcome.versionWritten);
        EXPECT_EQ(FileBytes(path), before);
        // Every failure is logged with an ErrorCode line, unlike the successful upgrades above.
        EXPECT_TRUE(log.contains(QStringLiteral("wMain.Open - ErrorCode: ")));
    }
}

// A column the program reads missing from any table is named at start, and the file is left as
// it was; the columns that the upgrade of the file's version adds may be missing.
TEST(UserDbUpgrade, MissingColumnsAreNamedUnlessTheUpgradeAddsThem)
{
    const QStringList allColumns = kFixedColumns + groupColumns();
    // A file of the given version whose saved-systems table has those of the upgrade's columns,
    // and whose table lacks the column, when one is given.
    const auto expectProblem = [&](const std::optional<QString>& version, const QStringList& present, const char* table,
                                   const char* column, const QString& problem) {
        // Runs one case in its own folder and checks either the exact problem with unchanged
        // bytes, or acceptance with every upgrade column present.
        TempFolder folder;
        ClosesUserDb closes;
        const QString ini = folder.path() + QLatin1Char('/');
        const QString path = ini + QStringLiteral("UserData.s3db");
        makeUserDatabase(path, version, present);
        if (table) {
            DbSQLite db;
            db.SetDatabaseFile(path);
            ASSERT_TRUE(db.Connect());
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("alter table %1 drop column %2").arg(QLatin1String(table), QLatin1String(column))));
            // As an older version of the program left its files: in rollback-journal mode.
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("pragma journal_mode = delete;")));
        }
        const QByteArray before = FileBytes(path);

        DebugLogCapture log;
        const auto outcome = UserDbUpgrade::PrepareUserDatabase(ini);

        EXPECT_EQ(outcome.problem, problem);
        if (!problem.isEmpty()) {
            // On a rejection the bytes must match: no column, no version and no journal-mode
            // change may be written.
            userDB::uDB().Close();
            EXPECT_EQ(FileBytes(path), before);
            return;
        }
        EXPECT_TRUE(outcome.versionWritten);
        const QStringList columns = columnsOf(userDB::uDB());
        for (const QString& name : allColumns)
            EXPECT_TRUE(columns.contains(name)) << name.toStdString();
    };

    // One column from each of eight tables, in a 5.10 file that has all upgrade columns. Only the
    // dropped column is missing, so the message uses the singular form.
    const std::pair<const char*, const char*> dropped[] = {
        {"SS01_SISTEMI", "SS01_NOME"},       {"SS02_COLONNE", "SS02_NUM5"},      {"SS03_SISTEMI_MATRICE", "SS03_TOT_COLONNE"},
        {"SS04_MATRICE", "SS04_POS"},        {"AL01_ALGORITMI", "AL01_DESCR"},   {"AL02_REGOLE", "AL02_AL"},
        {"IM01_IMP_STAMPANTE", "IM01_EXTRA_Y"}, {"IM00_SETTINGS", "IM00_VERSION"},
    };
    for (const auto& [table, column] : dropped) {
        SCOPED_TRACE(column);
        expectProblem(QStringLiteral("5.10"), allColumns, table, column,
                      QStringLiteral("nella tabella %1 manca la colonna %2.").arg(QLatin1String(table), QLatin1String(column)));
    }

    // A version past an upgrade's bound must already hold that upgrade's columns.
    const QString withoutGroups = QStringLiteral("nella tabella SS01_SISTEMI mancano le colonne %1.")
                                      .arg(groupColumns().join(QStringLiteral(", ")));
    // Several missing columns are named together, joined by ", " in list order. Fixed numbers may
    // be missing up to 1.00 but not at 1.01, and groups up to 2.13 but not at 2.14. Below a bound
    // the missing columns are added instead of reported.
    const struct {
        const char* name;
        std::optional<QString> version;
        QStringList present;
        QString problem;  // empty when the file is accepted
    } upgrades[] = {
        {"5.10 without a fixed number", QStringLiteral("5.10"), allColumns.mid(1),
         QStringLiteral("nella tabella SS01_SISTEMI manca la colonna SS01_FISSA1.")},
        {"2.13 without the fixed numbers", QStringLiteral("2.13"), {},
         QStringLiteral("nella tabella SS01_SISTEMI mancano le colonne SS01_FISSA1, SS01_FISSA1_NUM, SS01_FISSA2, "
                        "SS01_FISSA2_NUM.")},
        {"2.14 without the groups", QStringLiteral("2.14"), kFixedColumns, withoutGroups},
        {"4.00 without the groups", QStringLiteral("4.00"), kFixedColumns, withoutGroups},
        {"1.01 without the fixed numbers", QStringLiteral("1.01"), groupColumns(),
         QStringLiteral("nella tabella SS01_SISTEMI mancano le colonne SS01_FISSA1, SS01_FISSA1_NUM, SS01_FISSA2, "
                        "SS01_FISSA2_NUM.")},
        {"no version table, none of the upgrade's columns", std::nullopt, {}, QString()},
        {"1.00, none of the upgrade's columns", QStringLiteral("1.00"), {}, QString()},
        {"2.13 without the groups", QStringLiteral("2.13"), kFixedColumns, QString()},
    };
    for (const auto& c : upgrades) {
        SCOPED_TRACE(c.name);
        // No table is given, so only the upgrade columns left out of present are missing.
        expectProblem(c.version, c.present, nullptr, nullptr, c.problem);
    }
}
