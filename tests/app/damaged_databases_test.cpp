#include "app/startup.h"
#include "app/w_main.h"
#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/background_read.h"
#include "db/db_sqlite.h"
#include "db/user_store.h"
#include "db/write_failure.h"
#include "saved/cont_sistemi_salvati.h"
#include "ui/cust_button.h"
#include "ui/cust_tab_button.h"
#include "ui/list_grid.h"
#include "support/failing_files.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "support/interrupted_write.h"
#include "support/small_filesystem.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QStringList kSeedNames = {QStringLiteral("Quintaroll.s3db"), QStringLiteral("Quintaroll_ini.s3db"),
                                QStringLiteral("UserData.s3db"), QStringLiteral("QRL_128.png")};

// The seed folder of this build.
QString BuiltSeedFolder()
{
    const QString bin = qEnvironmentVariable("QUINTAROLL_BIN_DIR");
    return (bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : bin) +
           QStringLiteral("/Quintaroll Resources/IniFiles/");
}

enum class Damage { Truncated, NotADatabase, UnsupportedFormat, MissingTable, MissingColumn };

// Runs statements on the file with the program's connection, then leaves the file in
// rollback-journal mode, as an older version of the program or another program may leave it.
void Change(const QString& path, const QString& sql)
{
    DbSQLite db;
    db.SetDatabaseFile(path);
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.SQLExecute(sql));
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("pragma journal_mode = delete;")));
}

void Apply(Damage damage, const QString& path, const char* table, const char* column)
{
    switch (damage) {
    case Damage::Truncated: {
        const QByteArray whole = FileBytes(path);
        WriteFileBytes(path, whole.left(whole.size() / 2));
        break;
    }
    case Damage::NotADatabase:
        WriteFileBytes(path, QByteArray("<html><body>404 Not Found</body></html>\n").repeated(100));
        break;
    case Damage::UnsupportedFormat: {
        QByteArray bytes = FileBytes(path);
        bytes[47] = 5;  // a schema format that no SQLite knows
        WriteFileBytes(path, bytes);
        break;
    }
    case Damage::MissingTable:
        Change(path, QStringLiteral("drop table %1;").arg(QLatin1String(table)));
        break;
    case Damage::MissingColumn:
        Change(path, QStringLiteral("alter table %1 drop column %2;").arg(QLatin1String(table), QLatin1String(column)));
        break;
    }
}

// An installation made of this build's seed files, and a user who has started the program once:
// the archive and the user database keep their changes in a write-ahead log. The user's folder
// is a temporary folder or a small filesystem of its own.
template <typename UserFolder = TempFolder>
struct Installation {
    TempFolder program;
    UserFolder user;
    STARTUP start{program.path(), user.path()};
    QString archive = start.pathAppIni() + QStringLiteral("Quintaroll.s3db");
    QString userDatabase = start.pathAppIni() + QStringLiteral("UserData.s3db");

    Installation()
    {
        QDir().mkpath(start.pathContIni());
        for (const QString& name : kSeedNames)
            EXPECT_TRUE(QFile::copy(BuiltSeedFolder() + name, start.pathContIni() + name)) << name.toStdString();
        start.CreaCartelleProgramma();
        for (const QString& path : {archive, userDatabase}) {
            DbSQLite used;
            used.SetDatabaseFile(path);
            EXPECT_TRUE(used.Connect());
        }
    }
};

// One start of the program over the installation: the main window opened, shown and closed.
void StartOnce(const STARTUP& start)
{
    wMain window(start);
    window.Open();
    window.show();
    EXPECT_TRUE(window.isVisible());
    window.close();
}

}  // namespace

// Each file damaged in each way: the program still starts, one message names the file and says
// what is wrong with it, and the file stays where it was, as it was.
TEST(DamagedDatabases, StartSaysWhatIsWrongAndReplacesNothing)
{
    struct Case {
        const char* name;
        const char* file;          // the working copy the program opens
        bool damagedInInstallation;  // the template is copied anew from the installation at every start
        const char* table;         // the table a missing-table damage drops
        const char* columnTable;   // the table whose column a missing-column damage drops, and the column
        const char* column;
    };
    const Case files[] = {
        {"archive", "Quintaroll.s3db", false, "ES01_ESTRAZIONI", "ES01_ESTRAZIONI", "ES01_NUM5_EXT"},
        {"template", "Quintaroll_ini.s3db", true, "ES01_ESTRAZIONI", "ES04_STATS", "ES04_SOMMA"},
        {"user database", "UserData.s3db", false, "SS01_SISTEMI", "SS02_COLONNE", "SS02_NUM5"},
    };
    const std::pair<Damage, const char*> damages[] = {
        {Damage::Truncated, "truncated"},
        {Damage::NotADatabase, "not a database"},
        {Damage::UnsupportedFormat, "unsupported schema format"},
        {Damage::MissingTable, "missing table"},
        {Damage::MissingColumn, "missing column"},
    };
    for (const Case& c : files) {
        for (const auto& [damage, how] : damages) {
            SCOPED_TRACE(std::string(c.name) + ", " + how);
            Installation<> installation;
            const STARTUP& start = installation.start;
            const QString working = start.pathAppIni() + QLatin1String(c.file);
            Apply(damage, c.damagedInInstallation ? start.pathContIni() + QLatin1String(c.file) : working,
                  damage == Damage::MissingColumn ? c.columnTable : c.table, c.column);
            start.CreaCartelleProgramma();
            const QByteArray archiveBefore = FileBytes(installation.archive);
            const QByteArray damagedBefore = FileBytes(working);

            FakeDialogs dialogs;
            DebugLogCapture log;
            {
                wMain window(start);
                window.Open();
                window.show();
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(window.windowTitle(), QStringLiteral("Quintaroll - Ver. 5.10"));
                window.close();
            }

            EXPECT_EQ(dialogs.calls.size(), 1);
            for (const FakeDialogs::Call& said : dialogs.calls) {
                EXPECT_FALSE(said.question);
                EXPECT_TRUE(said.explanation.startsWith(QDir::toNativeSeparators(working) + QLatin1Char('\n')))
                    << said.explanation.toStdString();
                EXPECT_GT(said.explanation.size(), QDir::toNativeSeparators(working).size() + 10);
                if (damage == Damage::MissingColumn) {
                    EXPECT_TRUE(said.explanation.endsWith(QStringLiteral("nella tabella %1 manca la colonna %2.")
                                                              .arg(QLatin1String(c.columnTable), QLatin1String(c.column))))
                        << said.explanation.toStdString();
                } else if (damage != Damage::MissingTable) {
                    EXPECT_TRUE(said.explanation.contains(QStringLiteral("il file è danneggiato")))
                        << said.explanation.toStdString();
                }
            }
            // Whole files: a file the start refuses keeps its header too.
            EXPECT_EQ(FileBytes(working), damagedBefore);
            EXPECT_EQ(FileBytes(installation.archive), archiveBefore);
            EXPECT_FALSE(log.contains(QStringLiteral("bSovrascriviDB: SI")));
        }
    }
}

namespace {

// Expects the start to have said of the archive and of the user database, in this order, that
// they cannot be used, each with its file and words that begin so, and neither as damaged.
template <typename UserFolder>
void ExpectBothFilesSaid(const QList<FakeDialogs::Call>& calls, const Installation<UserFolder>& installation,
                         const QString& words)
{
    ASSERT_EQ(calls.size(), 2);
    const std::pair<QString, QString> said[] = {
        {QStringLiteral("L'archivio delle estrazioni non può essere usato."), installation.archive},
        {QStringLiteral("Il database dei dati utente non può essere usato."), installation.userDatabase},
    };
    for (qsizetype i = 0; i < 2; ++i) {
        const FakeDialogs::Call& call = calls[i];
        EXPECT_EQ(call.message, said[i].first);
        EXPECT_TRUE(call.explanation.startsWith(QDir::toNativeSeparators(said[i].second) + QLatin1Char('\n') + words))
            << call.explanation.toStdString();
        EXPECT_FALSE(call.explanation.contains(QStringLiteral("danneggiato"))) << call.explanation.toStdString();
    }
}

// Starts the program over the installation, whose user folder is full, and expects both
// databases, whole, to be said as on a full disk, never as damaged, and to be left as they were.
template <typename UserFolder>
void ExpectAFullDiskSaid(const Installation<UserFolder>& installation, std::optional<FailingFiles>& failing)
{
    installation.start.CreaCartelleProgramma();
    const QByteArray archiveBefore = FileBytes(installation.archive);
    const QByteArray userBefore = FileBytes(installation.userDatabase);

    FakeDialogs dialogs;
    StartOnce(installation.start);
    failing.reset();

    ExpectBothFilesSaid(dialogs.calls, installation, QStringLiteral("Disco pieno: non c'è spazio per usare il file ("));
    EXPECT_EQ(FileBytes(installation.archive), archiveBefore);
    EXPECT_EQ(FileBytes(installation.userDatabase), userBefore);
    EXPECT_GT(archiveBefore.size(), 0);
    EXPECT_GT(userBefore.size(), 0);
}

}  // namespace

// With the user's folder on a full disk, both databases are whole: the start says that the disk
// is full, never that a file is damaged, and changes neither file. The disk is a full small
// filesystem, where the machine allows mounting one.
TEST(DamagedDatabases, AFullDiskIsSaidAsSuchAndNoFileIsCalledDamaged)
{
    Installation<SmallFilesystem> installation;
    if (!installation.user.Mounted())
        GTEST_SKIP() << "this machine does not allow mounting a filesystem";
    ASSERT_TRUE(installation.user.Fill());
    std::optional<FailingFiles> failing;
    ExpectAFullDiskSaid(installation, failing);
}

// The same with files that fail as on a full disk, on any machine.
TEST(DamagedDatabases, FilesFailingAsOnAFullDiskAreNotCalledDamaged)
{
    Installation<> installation;
    std::optional<FailingFiles> failing(FailingFiles::Failure::DiskFull);
    ExpectAFullDiskSaid(installation, failing);
}

// Another program holds both databases locked: the start says of each that it cannot be read now
// because it is locked, and goes on. While it runs, each connection waits for locks under the
// start's own limit, which the archive's check has already spent; afterwards both wait as usual.
TEST(DamagedDatabases, FilesHeldByAnotherProgramAreSaidLockedAndTheStartWaitsOnlyItsOwnTime)
{
    Installation<> installation;
    DbSQLite holders[2];
    const QString held[] = {installation.archive, installation.userDatabase};
    for (int i = 0; i < 2; ++i) {
        holders[i].SetDatabaseFile(held[i]);
        ASSERT_TRUE(holders[i].Connect());
        ASSERT_TRUE(holders[i].SQLExecute(QStringLiteral("pragma locking_mode = exclusive; begin exclusive; "
                                                         "create table IM99_TIENE (X INTEGER);")));
    }

    using Wait = std::optional<std::chrono::milliseconds>;
    QList<std::pair<Wait, Wait>> waitsWhileSaid;  // the archive's and the user database's
    FakeDialogs dialogs;
    dialogs.whileShown = [&](const FakeDialogs::Call&) {
        waitsWhileSaid.append({mDB::DB().LockWaitLeft(), userDB::uDB().LockWaitLeft()});
    };
    {
        wMain window(installation.start);
        window.Open();
        EXPECT_EQ(mDB::DB().LockWaitLeft(), Wait());
        EXPECT_EQ(userDB::uDB().LockWaitLeft(), Wait());
        window.show();
        EXPECT_TRUE(window.isVisible());
        window.close();
    }

    ExpectBothFilesSaid(dialogs.calls, installation,
                        QStringLiteral("il file non si può aprire o leggere in questo momento (database is locked). Il "
                                       "file è stato lasciato com'è"));
    ASSERT_EQ(waitsWhileSaid.size(), 2);
    const std::pair<Wait, Wait> expected[] = {
        // The start waits about a second for a held file, as the README says.
        {std::chrono::milliseconds::zero(), std::chrono::milliseconds(1000)},
        {std::chrono::milliseconds::zero(), std::chrono::milliseconds::zero()},
    };
    EXPECT_EQ(waitsWhileSaid[0], expected[0]);
    EXPECT_EQ(waitsWhileSaid[1], expected[1]);
}

namespace {

// A write cut short in each database: a table created and filled in one transaction that never
// committed.
const QString kInterruptedWrite = QStringLiteral(
    "create table IM99_INTERROTTA (X BLOB);"
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
    "insert into IM99_INTERROTTA select randomblob(200) from n;");

// Whether the file holds the table of the interrupted write, read without touching the file.
bool HoldsTheInterruptedTable(const QString& path)
{
    DbSQLite db;
    db.SetDatabaseFile(path);
    db.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    EXPECT_TRUE(db.Connect());
    const std::optional<RecordSet> rs =
        db.SQLSelect(QStringLiteral("select count(*) from sqlite_schema where name = 'IM99_INTERROTTA';"));
    EXPECT_TRUE(rs && rs->RecordCount() == 1);
    return rs && rs->RecordCount() == 1 && rs->At(0, 0).toInt() > 0;
}

}  // namespace

// A writer stopped in the middle of a transaction (another program, or an older version of this
// one, killed or out of power) left a hot journal beside the archive and the user database, both
// in rollback-journal mode. The start lets SQLite roll each back and says nothing: the journals
// are gone and the interrupted transactions left no trace.
TEST(DamagedDatabases, AWriteCutShortIsRolledBackAtStartAndNothingIsSaid)
{
    Installation<> installation;
    for (const QString& path : {installation.archive, installation.userDatabase}) {
        ASSERT_TRUE(LeaveInterruptedWrite(path, kInterruptedWrite)) << path.toStdString();
        ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
    }

    FakeDialogs dialogs;
    StartOnce(installation.start);

    EXPECT_TRUE(dialogs.calls.isEmpty()) << dialogs.calls.value(0).explanation.toStdString();
    for (const QString& path : {installation.archive, installation.userDatabase}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
        EXPECT_FALSE(HoldsTheInterruptedTable(path));
    }
}

// Where the write cut short cannot be rolled back (the folder may only be read), the start says of
// each file that it cannot be read now, and leaves each file and its journal as they are.
TEST(DamagedDatabases, AWriteCutShortOnADiskThatMayOnlyBeReadIsSaidAndLeftAsItIs)
{
    Installation<SmallFilesystem> installation;
    if (!installation.user.Mounted())
        GTEST_SKIP() << "this machine does not allow mounting a filesystem";
    QList<QByteArray> before;
    for (const QString& path : {installation.archive, installation.userDatabase}) {
        ASSERT_TRUE(LeaveInterruptedWrite(path, kInterruptedWrite)) << path.toStdString();
        before << FileBytes(path) << FileBytes(path + QStringLiteral("-journal"));
    }
    ASSERT_TRUE(installation.user.MakeReadOnly());

    FakeDialogs dialogs;
    StartOnce(installation.start);

    ExpectBothFilesSaid(dialogs.calls, installation,
                        QStringLiteral("il file non si può aprire o leggere in questo momento ("));
    QList<QByteArray> after;
    for (const QString& path : {installation.archive, installation.userDatabase})
        after << FileBytes(path) << FileBytes(path + QStringLiteral("-journal"));
    EXPECT_EQ(after, before);
}

// A file the start refused stays read-only for the session, and a write to it says why in the
// program's words, not SQLite's.
TEST(DamagedDatabases, WritesToAFileTheStartRefusedSayWhy)
{
    Installation<> installation;
    Apply(Damage::MissingTable, installation.archive, "TB01_GIOCAONLINE", nullptr);
    Apply(Damage::MissingTable, installation.userDatabase, "AL02_REGOLE", nullptr);

    FakeDialogs dialogs;
    wMain window(installation.start);
    window.Open();
    EXPECT_EQ(dialogs.calls.size(), 2);
    for (DbSQLite* db : {&mDB::DB(), &userDB::uDB()}) {
        EXPECT_FALSE(db->SQLExecute(QStringLiteral("create table IM99_SCRITTA (X INTEGER);")));
        EXPECT_EQ(MotivoScritturaFallita(*db),
                  QStringLiteral("All'avvio il file non è stato aperto in scrittura a causa del problema già segnalato, "
                                 "quindi non è stato scritto nulla. Rimuovi la causa del problema e riavvia il programma."));
    }
    window.close();
}

namespace {

// Two saved systems of 3,000 columns each in a user database, the first written first; the file's
// size in pages before the columns.
int SaveTwoSystems(const QString& path)
{
    DbSQLite db;
    db.SetDatabaseFile(path);
    EXPECT_TRUE(db.Connect());
    const std::optional<RecordSet> pages = db.SQLSelect(QStringLiteral("pragma page_count;"));
    for (int system : {1, 2}) {
        EXPECT_TRUE(db.SQLExecute(
            QStringLiteral("insert into SS01_SISTEMI (SS01_ID, SS01_NOME, SS01_TOT_COLONNE) values (%1, 'Sistema %1', 3000);"
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
                           "insert into SS02_COLONNE (SS02_ID_SS01, SS02_NCOL, SS02_NUM1, SS02_NUM2, SS02_NUM3, "
                           "SS02_NUM4, SS02_NUM5) select %1, i, 1, 2, 3, 4, 5 from n;")
                .arg(system)));
    }
    return pages && pages->RecordCount() == 1 ? pages->At(0, 0).toInt() : 0;
}

}  // namespace

// The start checks the user database's small tables and leaves the pages of its columns for
// later: a damaged page of saved columns is said, in the words of the start, once the window
// shows and the check in the background reaches it, or when the selected system's columns are
// read, with the page shown. Nothing is ever shown as a shorter or empty system, the file is left
// byte for byte, and it is not written from then on.
TEST(DamagedDatabases, DamagedColumnPagesAreSaidOnceTheWindowShowsAndTheFileIsLeftAsItIs)
{
    enum class Page { First, Second, Last };
    struct Case {
        const char* name;
        Page page;            // of the columns' pages, the first and the second hold the first system's
        bool selectedSystem;  // the damaged page holds the first system's columns, which the page selects
    };
    for (const Case& c : {Case{"the first page of the selected system's columns", Page::First, true},
                          Case{"a later page of the selected system's columns", Page::Second, true},
                          Case{"another system's columns", Page::Last, false}}) {
        SCOPED_TRACE(c.name);
        Installation<> installation;
        // A start over the sound files has brought them to the program's version.
        StartOnce(installation.start);
        const int firstPageOfColumns = SaveTwoSystems(installation.userDatabase) + 1;
        QByteArray bytes = FileBytes(installation.userDatabase);
        constexpr int kPage = 4096;
        const qsizetype damaged = c.page == Page::First    ? firstPageOfColumns
                                  : c.page == Page::Second ? firstPageOfColumns + 1
                                                           : bytes.size() / kPage;
        bytes.replace((damaged - 1) * kPage, kPage, QByteArray(kPage, '\xff'));
        WriteFileBytes(installation.userDatabase, bytes);

        FakeDialogs dialogs;
        wMain window(installation.start);
        window.Open();
        EXPECT_TRUE(dialogs.calls.isEmpty()) << dialogs.calls.value(0).explanation.toStdString();
        window.show();
        // Until the check in the background has handed its result over.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto* check = window.findChild<BackgroundRead*>();
                return check && !check->IsRunning();
            },
            30000));

        ASSERT_EQ(dialogs.calls.size(), 1);
        EXPECT_EQ(dialogs.calls[0].message, QStringLiteral("Il database dei dati utente non può essere usato."));
        EXPECT_TRUE(dialogs.calls[0].explanation.startsWith(QDir::toNativeSeparators(installation.userDatabase) +
                                                            QStringLiteral("\nil file è danneggiato")))
            << dialogs.calls[0].explanation.toStdString();
        contSistemiSalvati& page = *window.cntSistSalvati;
        EXPECT_EQ(page.grdColonne->RowCount(), 0);
        window.cmdSistemiSalvati->Push();
        EXPECT_EQ(dialogs.calls.size(), 1);
        const int shown = page.grdColonne->RowCount();
        EXPECT_TRUE(shown == 0 || shown == 3000) << shown;
        EXPECT_EQ(shown == 0, c.selectedSystem);
        EXPECT_EQ(page.cmdStampaSistema->isEnabled(), !c.selectedSystem);
        EXPECT_FALSE(userDB::Update_SS01(1, QStringLiteral("Rinominato")));
        EXPECT_TRUE(MotivoScritturaFallita(userDB::uDB()).startsWith(QStringLiteral("Il file non è più aperto in scrittura")));
        window.close();
        EXPECT_EQ(FileBytes(installation.userDatabase), bytes);
    }
}
