/*
 * Tests ArchivePreparation against archive and template SQLite files built fresh in a temporary
 * folder. makeArchive gives each file a MARK table holding the role it was made as. After
 * PrepareArchive, ReplaceArchiveByTemplate or CheckFiles runs, readOne queries the connected
 * database to see which file's content ended up at the archive's path and what version it holds.
 * DebugLogCapture collects the log so each case can check which messages were written. The cases
 * cover version comparison, failed replacement, a stray rollback journal, damaged files and a
 * locked archive.
 */
#include "app/archive_preparation.h"
#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "support/interrupted_write.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>

namespace {

// An archive file of today's schema with a version row only when a version is given, and a
// marker that tells which file it was made as.
void makeArchive(const QString& path, const std::optional<QString>& version, const QString& marker)
{
    DbSQLite db;
    db.SetDatabaseFile(path);
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(db.SQLExecute(SeedDatabases::ArchiveSchemaSql()));
    // Emptying IM01_SETTINGS clears whatever the schema script left there, so a version row exists
    // only when a version is given. The MARK table lies outside the schema and only tells the two
    // files apart.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("delete from IM01_SETTINGS; create table MARK (NAME TEXT)")));
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into MARK (NAME) values (?)"), {marker}));
    if (version) {
        // The version goes in as a bound text parameter, so strings such as "nan" or "5.10abc"
        // reach the file unchanged.
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into IM01_SETTINGS values (1, ?)"), {*version}));
    }
}

QString readOne(DbSQLite& db, const QString& sql)
{
    const auto rs = db.SQLSelect(sql);
    return rs && rs->RecordCount() > 0 ? rs->At(0, 0).toString() : QStringLiteral("<none>");
}

QString marker(DbSQLite& db) { return readOne(db, QStringLiteral("select NAME from MARK")); }
QString version(DbSQLite& db) { return readOne(db, QStringLiteral("select IM01_VERSION from IM01_SETTINGS where IM01_ID = 1")); }

// Each Folder owns its own temporary folder. ini() ends with a slash so file names can be
// appended, and it is the folder path handed to PrepareArchive and CheckFiles.
struct Folder {
    TempFolder temp;
    QString ini() const { return temp.path() + QLatin1Char('/'); }
    QString archive() const { return ini() + QStringLiteral("Quintaroll.s3db"); }
    QString templ() const { return ini() + QStringLiteral("Quintaroll_ini.s3db"); }
};

}  // namespace

TEST(ArchivePreparation, VersionsDecideReplacementAndVersionWrite)
{
    const std::optional<QString> none;
    // Each row gives the stored versions and which files exist, then the expected outcome:
    // replacement, the version left in the archive, whether a version was written, and which log
    // lines appear. The rows expect versions compared as whole numbers: "5.1 is 51" expects 5.1 to
    // lose to 5.10 and be replaced, and "both 2.12" expects the line "iDbAppVersion <= 212" with
    // 5.10 written over the archive's 2.12.
    const struct {
        const char* name;
        std::optional<QString> archive;   // none: a version table without its row
        std::optional<QString> templ;
        bool archiveFile;
        bool templateFile;
        bool replaced;
        const char* finalVersion;
        bool written;
        bool oldArchiveLine;
        bool keptUnread = false;  // an archive whose version cannot be read stays as it is
    } cases[] = {
        {"same version", QStringLiteral("5.10"), QStringLiteral("5.10"), true, true, false, "5.10", false, false},
        {"older archive", QStringLiteral("5.00"), QStringLiteral("5.10"), true, true, true, "5.10", false, false},
        {"both 2.12", QStringLiteral("2.12"), QStringLiteral("2.12"), true, true, false, "5.10", true, true},
        {"2.13, older template", QStringLiteral("2.13"), QStringLiteral("2.00"), true, true, false, "5.10", true, false},
        {"no version row", none, QStringLiteral("5.10"), true, true, false, "<none>", false, false, true},
        {"unreadable version", QStringLiteral("nan"), QStringLiteral("5.10"), true, true, false, "nan", false, false, true},
        {"version past nine digits", QStringLiteral("1234567.890"), QStringLiteral("5.10"), true, true, false, "1234567.890",
         false, false, true},
        {"unreadable template", QStringLiteral("5.00"), QStringLiteral("inf"), true, true, false, "5.10", true, false},
        {"version with a tail", QStringLiteral("5.10abc"), QStringLiteral("5.10"), true, true, false, "5.10abc", false, false},
        {"template older than program", QStringLiteral("2.00"), QStringLiteral("3.00"), true, true, true, "5.10", true, false},
        {"missing template", QStringLiteral("2.50"), none, true, false, false, "5.10", true, false},
        {"newer archive", QStringLiteral("5.20"), QStringLiteral("5.10"), true, true, false, "5.20", false, false},
        {"newer template still", QStringLiteral("5.20"), QStringLiteral("5.30"), true, true, true, "5.30", false, false},
        {"5.1 is 51", QStringLiteral("5.1"), QStringLiteral("5.10"), true, true, true, "5.10", false, false},
        {"missing archive", none, QStringLiteral("5.10"), false, true, true, "5.10", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case keeps one case's files, journals and temporary copies from
        // reaching the next.
        Folder folder;
        if (c.archiveFile)
            makeArchive(folder.archive(), c.archive, QStringLiteral("archive"));
        if (c.templateFile)
            makeArchive(folder.templ(), c.templ, QStringLiteral("template"));

        DbSQLite db;
        DebugLogCapture log;
        // db starts unconnected; PrepareArchive must leave it connected at the archive's path,
        // whichever file's content ends up there.
        const auto outcome = ArchivePreparation::PrepareArchive(db, folder.ini());

        EXPECT_EQ(outcome.replaced, c.replaced);
        // The outcome reports replacement through both fields, and the log line must agree with
        // them.
        EXPECT_EQ(outcome.bSovrascriviDB, c.replaced);
        EXPECT_EQ(log.contains(QStringLiteral("bSovrascriviDB: SI")), c.replaced);
        EXPECT_EQ(outcome.versionWritten, c.written);
        EXPECT_EQ(log.contains(QStringLiteral("iDbAppVersion <= 212")), c.oldArchiveLine);
        EXPECT_EQ(log.contains(QStringLiteral("wMain.Open - Archivio mantenuto: versione non leggibile")), c.keptUnread);
        ASSERT_TRUE(db.IsConnected());
        EXPECT_EQ(db.pathDb, folder.archive());
        EXPECT_EQ(marker(db), c.replaced ? QStringLiteral("template") : QStringLiteral("archive"));
        EXPECT_EQ(version(db), QString::fromLatin1(c.finalVersion));
        // currVersionDB holds the version read before any version write: the template's when
        // replaced, otherwise the archive's, or empty when the archive had none. So in "both 2.12"
        // it stays 2.12 while the file itself now reads 5.10.
        EXPECT_EQ(db.currVersionDB, c.replaced ? *c.templ : c.archive.value_or(QString()));
        // No temporary ".new" copy may be left beside the archive in any case.
        EXPECT_FALSE(QFile::exists(folder.archive() + QStringLiteral(".new")));
    }
}

TEST(ArchivePreparation, FailedReplacementKeepsTheOldArchive)
{
    const struct {
        const char* name;
        // When false, the template path holds plain bytes instead of a database.
        bool templateIsDatabase;
        bool blockTemporaryFile;
    } cases[] = {
        {"template copy holds no version", false, false},
        {"temporary copy cannot be written", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        makeArchive(folder.archive(), QStringLiteral("5.00"), QStringLiteral("archive"));
        if (c.templateIsDatabase) {
            makeArchive(folder.templ(), QStringLiteral("5.10"), QStringLiteral("template"));
        } else {
            QFile garbage(folder.templ());
            ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
            garbage.write("not a database");
        }
        if (c.blockTemporaryFile) {
            // A directory with content at the temporary copy's path keeps the copy from being
            // written there as a file, while the template itself stays valid.
            const QString blocker = folder.archive() + QStringLiteral(".new");
            ASSERT_TRUE(QDir().mkpath(blocker + QStringLiteral("/inside")));
        }

        DbSQLite db;
        db.SetDatabaseFile(folder.archive());
        // The archive is already open before the call; after the failed replacement it must still
        // be connected, with its own marker and version 5.00.
        ASSERT_TRUE(db.Connect());
        DebugLogCapture log;
        EXPECT_FALSE(ArchivePreparation::ReplaceArchiveByTemplate(db, folder.templ()));
        EXPECT_TRUE(log.contains(QStringLiteral("wMain.Open - Archivio non sostituito: ")));
        ASSERT_TRUE(db.IsConnected());
        EXPECT_EQ(marker(db), QStringLiteral("archive"));
        EXPECT_EQ(version(db), QStringLiteral("5.00"));
    }
}

// A rollback journal left beside the archive belongs to the file it came from: the template's
// copy put in the archive's place must not have it rolled back into it.
TEST(ArchivePreparation, TheTemplatesCopyTakesNoJournalLeftBesideTheArchive)
{
    Folder folder;
    makeArchive(folder.archive(), QStringLiteral("5.00"), QStringLiteral("archive"));
    makeArchive(folder.templ(), QStringLiteral("5.10"), QStringLiteral("template"));
    const QString other = folder.ini() + QStringLiteral("other.s3db");
    {
        DbSQLite otherDb;
        otherDb.SetDatabaseFile(other);
        ASSERT_TRUE(otherDb.CreateDatabaseFile());
        ASSERT_TRUE(otherDb.SQLExecute(QStringLiteral(
            "create table OLD (V TEXT); with recursive N (X) as (select 1 union all select X + 1 from N where X < 2000) "
            "insert into OLD select printf('%0100d', X) from N")));
    }
    // The write on other is left interrupted, with its journal on disk; that journal is then
    // renamed so it sits beside the archive as if it were the archive's.
    ASSERT_TRUE(LeaveInterruptedWrite(other, QStringLiteral("drop table OLD")));
    ASSERT_TRUE(QFile::rename(other + QStringLiteral("-journal"), folder.archive() + QStringLiteral("-journal")));

    DbSQLite db;
    db.SetDatabaseFile(folder.archive());
    // Unlike the failure test, db is not connected beforehand; the call must connect it itself.
    EXPECT_TRUE(ArchivePreparation::ReplaceArchiveByTemplate(db, folder.templ()));

    // The journal must be gone and the integrity check must pass, showing the template's copy was
    // opened without other's pages being rolled into it.
    EXPECT_FALSE(QFile::exists(folder.archive() + QStringLiteral("-journal")));
    ASSERT_TRUE(db.IsConnected());
    EXPECT_EQ(readOne(db, QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(marker(db), QStringLiteral("template"));
    EXPECT_EQ(version(db), QStringLiteral("5.10"));
}

// A damaged archive is kept even when a newer template could take its place, and a damaged
// template replaces nothing; the outcome names the file and what is wrong with it.
TEST(ArchivePreparation, DamagedFilesAreNamedAndReplaceNothing)
{
    const struct {
        const char* name;
        bool damageArchive;
        const char* problem;
    } cases[] = {
        {"archive without its draws", true, "nel file manca la tabella ES01_ESTRAZIONI."},
        {"template without its draws", false, "nel file manca la tabella ES01_ESTRAZIONI."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        makeArchive(folder.archive(), QStringLiteral("5.00"), QStringLiteral("archive"));
        makeArchive(folder.templ(), QStringLiteral("5.20"), QStringLiteral("template"));
        {
            DbSQLite damaged;
            damaged.SetDatabaseFile(c.damageArchive ? folder.archive() : folder.templ());
            ASSERT_TRUE(damaged.Connect());
            // Losing ES01_ESTRAZIONI is the damage both cases expect to be reported by name.
            ASSERT_TRUE(damaged.SQLExecute(QStringLiteral("drop table ES01_ESTRAZIONI;")));
        }

        DbSQLite db;
        const auto outcome = ArchivePreparation::PrepareArchive(db, folder.ini());

        // The outcome names the damaged file by its full path, whether that is the archive or the
        // template.
        EXPECT_EQ(outcome.damagedFile, c.damageArchive ? folder.archive() : folder.templ());
        EXPECT_EQ(outcome.problem, QString::fromLatin1(c.problem));
        EXPECT_FALSE(outcome.replaced);
        ASSERT_TRUE(db.IsConnected());
        EXPECT_EQ(marker(db), QStringLiteral("archive"));
        // A refused archive is only read; a sound one is written as usual.
        EXPECT_EQ(db.SQLExecute(QStringLiteral("create table PROVA (X INTEGER)")), !c.damageArchive);
    }
}

// An archive that another program holds locked is said to be so. Its check waits for the lock
// under the start's limit and spends it, so that the archive's preparation waits no more; the
// template's wait is left whole.
TEST(ArchivePreparation, AHeldArchiveIsSaidLockedAndItsCheckSpendsTheStartsWait)
{
    Folder folder;
    makeArchive(folder.archive(), QStringLiteral("5.00"), QStringLiteral("archive"));
    makeArchive(folder.templ(), QStringLiteral("5.20"), QStringLiteral("template"));
    DbSQLite holder;
    holder.SetDatabaseFile(folder.archive());
    ASSERT_TRUE(holder.Connect());
    // Exclusive locking mode plus an open exclusive transaction keep holder's lock on the archive
    // until holder is destroyed at the end of the test.
    ASSERT_TRUE(holder.SQLExecute(QStringLiteral("pragma locking_mode = exclusive; begin exclusive; "
                                                 "create table IM99_TIENE (X INTEGER);")));

    const ArchivePreparation::FileProblems problems = ArchivePreparation::CheckFiles(folder.ini());

    // The message shows the underlying database error in parentheses and says the file was left as
    // it is.
    EXPECT_TRUE(problems.archive.startsWith(
        QStringLiteral("il file non si può aprire o leggere in questo momento (database is locked). Il file è stato "
                       "lasciato com'è")))
        << problems.archive.toStdString();
    // A zero archiveLockWait means the check used up the start's wait, so preparing the archive
    // afterwards waits no more.
    EXPECT_EQ(problems.archiveLockWait, std::chrono::milliseconds::zero());
    // An empty templateFile means the template was found sound.
    EXPECT_EQ(problems.templateFile, QString());
    // The start waits about a second for a held file, as the README says.
    EXPECT_EQ(problems.templateLockWait, std::chrono::milliseconds(1000));
}
