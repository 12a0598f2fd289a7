#include "app/startup.h"
#include "app/w_main.h"
#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

// An installation made of this build's seed files, and a user who has started the program once.
struct Installation {
    TempFolder program;
    TempFolder user;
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
            Installation installation;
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
