#include "app/startup.h"
#include "app/w_main.h"
#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "support/failing_files.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "support/small_filesystem.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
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

enum class Damage { Truncated, NotADatabase, MissingTable, MissingColumn };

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
    case Damage::MissingTable: {
        DbSQLite db;
        db.SetDatabaseFile(path);
        ASSERT_TRUE(db.Connect());
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("drop table %1;").arg(QLatin1String(table))));
        db.Close();
        break;
    }
    case Damage::MissingColumn: {
        DbSQLite db;
        db.SetDatabaseFile(path);
        ASSERT_TRUE(db.Connect());
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("alter table %1 drop column %2;").arg(QLatin1String(table), QLatin1String(column))));
        db.Close();
        break;
    }
    }
}

// An installation made of this build's seed files, and a user who has started the program once;
// the user's folder is a temporary folder or a small filesystem of its own.
template <typename UserFolder = TempFolder>
struct Installation {
    TempFolder program;
    UserFolder user;
    STARTUP start{program.path(), user.path()};

    Installation()
    {
        QDir().mkpath(start.pathContIni());
        for (const QString& name : kSeedNames)
            EXPECT_TRUE(QFile::copy(BuiltSeedFolder() + name, start.pathContIni() + name)) << name.toStdString();
        start.CreaCartelleProgramma();
    }
};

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
            const QString archive = start.pathAppIni() + QStringLiteral("Quintaroll.s3db");
            const QByteArray archiveBefore = BeyondFirstPage(archive);
            const QByteArray damagedBefore = BeyondFirstPage(working);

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
                }
            }
            EXPECT_EQ(BeyondFirstPage(working), damagedBefore);
            EXPECT_EQ(BeyondFirstPage(archive), archiveBefore);
            EXPECT_FALSE(log.contains(QStringLiteral("bSovrascriviDB: SI")));
        }
    }
}

// With the user's folder on a full disk, both databases are whole: the start says that the disk
// is full, never that a file is damaged, and changes neither file. The disk is a full small
// filesystem where the machine allows mounting one, and files that fail as on a full disk
// otherwise.
TEST(DamagedDatabases, AFullDiskIsSaidAsSuchAndNoFileIsCalledDamaged)
{
    Installation<SmallFilesystem> installation;
    const STARTUP& start = installation.start;
    const QString archive = start.pathAppIni() + QStringLiteral("Quintaroll.s3db");
    const QString user = start.pathAppIni() + QStringLiteral("UserData.s3db");
    for (const QString& path : {archive, user}) {
        // As the program leaves them: changes kept in a write-ahead log, whose index a reader
        // builds beside the file.
        DbSQLite used;
        used.SetDatabaseFile(path);
        ASSERT_TRUE(used.Connect());
    }
    std::optional<FailingFiles> failing;
    if (installation.user.Mounted()) {
        ASSERT_TRUE(installation.user.Fill());
    } else {
        std::printf("[ NOTE ] no filesystem of the test's own here: files fail as on a full disk\n");
        failing.emplace(FailingFiles::Failure::DiskFull);
    }
    start.CreaCartelleProgramma();
    const QByteArray archiveBefore = FileBytes(archive);
    const QByteArray userBefore = FileBytes(user);

    FakeDialogs dialogs;
    {
        wMain window(start);
        window.Open();
        window.show();
        EXPECT_TRUE(window.isVisible());
        window.close();
    }
    failing.reset();

    ASSERT_EQ(dialogs.calls.size(), 2);
    const std::pair<QString, QString> said[] = {
        {QStringLiteral("L'archivio delle estrazioni non può essere usato."), archive},
        {QStringLiteral("Il database dei dati utente non può essere usato."), user},
    };
    for (qsizetype i = 0; i < 2; ++i) {
        const FakeDialogs::Call& call = dialogs.calls[i];
        EXPECT_EQ(call.message, said[i].first);
        EXPECT_TRUE(call.explanation.startsWith(QDir::toNativeSeparators(said[i].second) +
                                                QStringLiteral("\nDisco pieno: non c'è spazio per usare il file (")))
            << call.explanation.toStdString();
        EXPECT_FALSE(call.explanation.contains(QStringLiteral("danneggiato"))) << call.explanation.toStdString();
    }
    EXPECT_EQ(FileBytes(archive), archiveBefore);
    EXPECT_EQ(FileBytes(user), userBefore);
    EXPECT_GT(archiveBefore.size(), 0);
    EXPECT_GT(userBefore.size(), 0);
}
