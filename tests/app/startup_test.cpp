/*
 * Tests STARTUP, which derives an installation's seed folder and a per-user working folder and,
 * through CreaCartelleProgramma, copies seed files from the first into the second. Each case
 * builds an Installation over two temporary folders and writes tagged seed files. It then runs the
 * copy and checks the working files' bytes and the "itmDest:" lines caught by DebugLogCapture.
 * RecordingDialogs stands in for the installed MessageDialogs while it lives, so a missing seed
 * folder gives a recorded message instead of a real dialog. The last case leaves SQLite journal
 * files beside a deleted working database and checks that a new copy is not joined with them.
 */
#include "app/startup.h"
#include "common/debug_log.h"
#include "common/message_dialogs.h"
#include "db/db_sqlite.h"
#include "support/interrupted_write.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The four files seeded by default; the first-start test checks every name in this list, so a name
// added here is checked there too.
const QStringList kSeedNames = {QStringLiteral("Quintaroll.s3db"), QStringLiteral("Quintaroll_ini.s3db"),
                                QStringLiteral("UserData.s3db"), QStringLiteral("QRL_128.png")};

// ASSERT_TRUE inside a void helper returns only from this helper, so a failed open marks the test
// failed but the caller carries on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", which no seed content equals, so a
    // missing working file fails a comparison instead of matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Installs itself as the dialog handler when built and puts the previous handler back when
// destroyed, so it must be destroyed in the scope that built it. Both overrides keep only the
// message text and answer true.
class RecordingDialogs final : public MessageDialogs {
public:
    RecordingDialogs() { m_previous = MessageDialogs::install(this); }
    ~RecordingDialogs() override { MessageDialogs::install(m_previous); }
    bool showDialog(const QString&, const QString& message, const QString&, bool) override
    {
        messages.append(message);
        return true;
    }
    bool showQuestionYesNo(const QString&, const QString& message, const QString&) override
    {
        messages.append(message);
        return true;
    }
    // Messages in the order they were shown; titles and button texts are not kept.
    QStringList messages;

private:
    MessageDialogs* m_previous = nullptr;
};

// An installation folder with its seed files and an empty per-user folder.
struct Installation {
    TempFolder program;
    TempFolder user;
    // Members are built in declaration order, so program and user exist before start takes their
    // paths.
    STARTUP start{program.path(), user.path()};

    // Each file's content is the tag followed by its own name, e.g. tag "v1:" gives
    // "v1:QRL_128.png". A read therefore shows both the seed round and the file it came from.
    // mkpath runs first because the temporary installation folder starts empty.
    void seed(const QByteArray& tag, const QStringList& names = kSeedNames)
    {
        QDir().mkpath(start.pathContIni());
        for (const QString& name : names)
            writeFile(start.pathContIni() + name, tag + name.toLatin1());
    }
    QByteArray working(const QString& name) const { return readFile(start.pathAppIni() + name); }
    // Counts only exact lines "itmDest: " + working folder + name + suffix; a line with other text
    // after the name is not counted.
    int linesWith(const DebugLogCapture& log, const QString& name, const QString& suffix) const
    {
        return static_cast<int>(log.lines().count(QStringLiteral("itmDest: ") + start.pathAppIni() + name + suffix));
    }
};

}  // namespace

TEST(Startup, FoldersAreBuiltFromTheInstallationAndTheUserFolder)
{
    TempFolder program;
    TempFolder user;
    const STARTUP plain(program.path(), user.path());
    // A trailing slash on the installation path, and native separators plus a trailing slash on
    // the user path, must give the same four folders as the plain paths.
    const STARTUP withSeparators(program.path() + QLatin1Char('/'), QDir::toNativeSeparators(user.path() + QLatin1Char('/')));
    for (const STARTUP* start : {&plain, &withSeparators}) {
        EXPECT_EQ(start->pathContents(), program.path() + QStringLiteral("/"));
        EXPECT_EQ(start->pathContIni(), program.path() + QStringLiteral("/Quintaroll Resources/IniFiles/"));
        EXPECT_EQ(start->pathAppData(), user.path() + QLatin1Char('/') + STARTUP::DataFolderName() + QLatin1Char('/'));
        EXPECT_EQ(start->pathAppIni(), start->pathAppData() + QStringLiteral("IniFiles/"));
    }
    // Only the number of dots in the data folder name is fixed here, not its text.
    EXPECT_EQ(STARTUP::DataFolderName().count(QLatin1Char('.')), 2);
}

TEST(Startup, FirstStartCopiesEverySeedFile)
{
    Installation install;
    install.seed("v1:");
    DebugLogCapture log;
    install.start.CreaCartelleProgramma();

    for (const QString& name : kSeedNames) {
        EXPECT_EQ(install.working(name), "v1:" + name.toLatin1());
        // On first start the working folder is empty, so each file gets exactly one copy line and
        // no delete line.
        EXPECT_EQ(install.linesWith(log, name, QStringLiteral(" -> Copiato!")), 1) << name.toStdString();
        EXPECT_EQ(install.linesWith(log, name, QStringLiteral(" -> Cancellato!")), 0) << name.toStdString();
    }
    // The copy is framed by these header and footer lines, with nothing logged before the header.
    EXPECT_EQ(log.lines().first(), QStringLiteral("##### COPIA FILES INI #####"));
    EXPECT_EQ(log.lines().last(), QStringLiteral("##### COPIA FILES END #####"));
}

TEST(Startup, LaterStartsRenewTemplateAndIconAndKeepTheUsersFiles)
{
    Installation install;
    install.seed("v1:");
    install.start.CreaCartelleProgramma();
    // A working archive changed since the first start; the second start must keep it instead of
    // taking the v2 seed.
    writeFile(install.start.pathAppIni() + QStringLiteral("Quintaroll.s3db"), "synchronised archive");
    // A working file that has gone is copied again from the new seed, with no delete line before
    // the copy.
    QFile::remove(install.start.pathAppIni() + QStringLiteral("UserData.s3db"));
    install.seed("v2:");

    DebugLogCapture log;
    install.start.CreaCartelleProgramma();

    EXPECT_EQ(install.working(QStringLiteral("Quintaroll.s3db")), "synchronised archive");
    EXPECT_EQ(install.working(QStringLiteral("Quintaroll_ini.s3db")), "v2:Quintaroll_ini.s3db");
    EXPECT_EQ(install.working(QStringLiteral("QRL_128.png")), "v2:QRL_128.png");
    EXPECT_EQ(install.working(QStringLiteral("UserData.s3db")), "v2:UserData.s3db");

    // Delete and copy lines per file on the second start. Quintaroll.s3db is left alone (0, 0).
    // The template and icon are deleted, then copied (1, 1). UserData.s3db, removed above, is only
    // copied (0, 1).
    const struct {
        const char* name;
        int deleted;
        int copied;
    } expected[] = {
        {"Quintaroll.s3db", 0, 0}, {"Quintaroll_ini.s3db", 1, 1}, {"UserData.s3db", 0, 1}, {"QRL_128.png", 1, 1}};
    for (const auto& e : expected) {
        const QString name = QString::fromLatin1(e.name);
        EXPECT_EQ(install.linesWith(log, name, QStringLiteral(" -> Cancellato!")), e.deleted) << e.name;
        EXPECT_EQ(install.linesWith(log, name, QStringLiteral(" -> Copiato!")), e.copied) << e.name;
    }
}

TEST(Startup, FailedCopyIsLoggedAsAFailure)
{
    Installation install;
    // UserData.s3db is left out of the seeds, so its copy has no source.
    install.seed("v1:", {QStringLiteral("Quintaroll.s3db"), QStringLiteral("Quintaroll_ini.s3db"), QStringLiteral("QRL_128.png")});
    DebugLogCapture log;
    install.start.CreaCartelleProgramma();

    EXPECT_FALSE(QFile::exists(install.start.pathAppIni() + QStringLiteral("UserData.s3db")));
    EXPECT_EQ(install.linesWith(log, QStringLiteral("UserData.s3db"), QStringLiteral(" -> Copiato!")), 0);
    EXPECT_EQ(install.linesWith(log, QStringLiteral("UserData.s3db"), QStringLiteral(" -> Copia non riuscita!")), 1);
    // A failed copy does not stop the run; the icon after it is still copied.
    EXPECT_EQ(install.linesWith(log, QStringLiteral("QRL_128.png"), QStringLiteral(" -> Copiato!")), 1);
}

TEST(Startup, CopiedSeedFilesCanBeWrittenEvenWhenInstalledReadOnly)
{
    Installation install;
    install.seed("v1:");
    const QString seed = install.start.pathContIni() + QStringLiteral("UserData.s3db");
    // The seed is made readable only; the copy must still be writable by its owner.
    QFile::setPermissions(seed, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    install.start.CreaCartelleProgramma();
    EXPECT_TRUE(QFile::permissions(install.start.pathAppIni() + QStringLiteral("UserData.s3db")) & QFileDevice::WriteOwner);
}

TEST(Startup, MissingSeedFolderIsShownAndNothingIsCopied)
{
    Installation install;
    RecordingDialogs dialogs;
    DebugLogCapture log;
    // No seed() call, so the seed folder does not exist. The data folder is still made, but the
    // working ini folder is not, and the footer never appears.
    install.start.CreaCartelleProgramma();

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("3. itmOrig.Exists = False")});
    EXPECT_TRUE(QDir(install.start.pathAppData()).exists());
    EXPECT_FALSE(QDir(install.start.pathAppIni()).exists());
    EXPECT_FALSE(log.contains(QStringLiteral("##### COPIA FILES END #####")));
}

// What an old database leaves beside it when it is gone: the write-ahead log and its index after
// a crash, or the hot rollback journal of a writer killed mid-transaction. A fresh copy put in
// its place must take none of it.
TEST(Startup, AFreshSeedCopyNeverTakesAnOldDatabasesJournal)
{
    // Each case leaves one kind of journal beside the working database. The WAL pair is copied
    // aside while the connection is still open, since SQLite checkpoints and deletes it when the
    // last connection closes. wal_autocheckpoint=0 keeps the 'stale' insert in the log instead of
    // the database file.
    const struct {
        const char* name;
        QStringList leftOvers;
        void (*leaveOldDatabase)(const QString& path);
    } cases[] = {
        {"write-ahead log", {QStringLiteral("-wal"), QStringLiteral("-shm")},
         [](const QString& path) {
             DbSQLite old;
             old.SetDatabaseFile(path);
             ASSERT_TRUE(old.CreateDatabaseFile());
             ASSERT_TRUE(old.SQLExecute(QStringLiteral("pragma journal_mode=WAL; create table MARK (NAME TEXT)")));
             ASSERT_TRUE(old.SQLExecute(QStringLiteral("pragma wal_autocheckpoint=0; insert into MARK values ('stale')")));
             for (const char* suffix : {"-wal", "-shm"})
                 ASSERT_TRUE(QFile::copy(path + QLatin1String(suffix), path + QLatin1String(suffix) + QStringLiteral(".kept")));
         }},
        {"hot rollback journal", {QStringLiteral("-journal")},
         [](const QString& path) {
             {
                 DbSQLite old;
                 old.SetDatabaseFile(path);
                 ASSERT_TRUE(old.CreateDatabaseFile());
                 // 2000 rows of 100 characters give the later drop of OLD many pages to save in
                 // the rollback journal.
                 ASSERT_TRUE(old.SQLExecute(QStringLiteral(
                     "create table MARK (NAME TEXT); create table OLD (V TEXT);"
                     "with recursive N (X) as (select 1 union all select X + 1 from N where X < 2000) "
                     "insert into OLD select printf('%0100d', X) from N")));
             }
             ASSERT_TRUE(LeaveInterruptedWrite(path, QStringLiteral("drop table OLD; insert into MARK values ('stale')")));
             // The journal is copied aside before the database is deleted, as the WAL pair is in
             // the first case.
             ASSERT_TRUE(QFile::copy(path + QStringLiteral("-journal"), path + QStringLiteral("-journal.kept")));
         }},
    };
    for (const auto& c : cases) {
        Installation install;
        install.seed("v1:");
        // The first start fills the working folder; the two databases are then rebuilt one name at
        // a time.
        install.start.CreaCartelleProgramma();
        for (const QString& name : {QStringLiteral("Quintaroll.s3db"), QStringLiteral("UserData.s3db")}) {
            SCOPED_TRACE(std::string(c.name) + ", " + name.toStdString());
            const QString seed = install.start.pathContIni() + name;
            const QString working = install.start.pathAppIni() + name;
            QFile::remove(seed);
            QFile::remove(working);
            {
                // Built in its own block so the seed's connection is closed before the copy reads
                // it; it holds a single MARK row, 'seed'.
                DbSQLite fresh;
                fresh.SetDatabaseFile(seed);
                ASSERT_TRUE(fresh.CreateDatabaseFile());
                ASSERT_TRUE(fresh.SQLExecute(QStringLiteral("create table MARK (NAME TEXT); insert into MARK values ('seed')")));
            }
            // The old database is built at the working path so its journal names are the working
            // path plus each suffix.
            c.leaveOldDatabase(working);
            // The user deletes the old database and keeps what lay beside it.
            QFile::remove(working);
            // A leftover already there is replaced by the kept copy, which holds the stale
            // content.
            for (const QString& suffix : c.leftOvers) {
                QFile::remove(working + suffix);
                ASSERT_TRUE(QFile::rename(working + suffix + QStringLiteral(".kept"), working + suffix));
            }

            // The working database is missing, so this start copies the fresh seed.
            install.start.CreaCartelleProgramma();

            for (const QString& suffix : c.leftOvers)
                EXPECT_FALSE(QFile::exists(working + suffix)) << suffix.toStdString();
            DbSQLite copy;
            copy.SetDatabaseFile(working);
            ASSERT_TRUE(copy.Connect());
            const auto check = copy.SQLSelect(QStringLiteral("pragma integrity_check"));
            ASSERT_TRUE(check.has_value());
            EXPECT_EQ(check->At(0, 0).toString(), QStringLiteral("ok"));
            // group_concat joins every NAME, so a 'stale' row brought in from an old journal would
            // show in the joined text.
            const auto rows = copy.SQLSelect(QStringLiteral("select group_concat(NAME) from MARK"));
            ASSERT_TRUE(rows.has_value());
            EXPECT_EQ(rows->At(0, 0).toString(), QStringLiteral("seed"));
        }
    }
}
