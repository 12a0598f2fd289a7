#include "db/database_check.h"
#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Create = bool (*)(DbSQLite&);

// A seed database written to a file of the folder and closed.
QString SeedFile(const TempFolder& folder, const QString& name, Create create)
{
    const QString path = folder.file(name);
    DbSQLite db;
    db.SetDatabaseFile(path);
    EXPECT_TRUE(db.CreateDatabaseFile() && create(db));
    db.Close();
    return path;
}

}  // namespace

TEST(DatabaseCheck, SchemaTablesAndColumnsAreReadFromTheSeedSchemas)
{
    const QList<DatabaseCheck::Table> sample = DatabaseCheck::Schema(QStringLiteral(
        "-- a comment, (with a parenthesis\n"
        "CREATE TABLE A (x INTEGER PRIMARY KEY, y decimal(10,2) -- the (price), in euro\n"
        ", z TEXT, UNIQUE (x, z));\n"
        "create  table [B_C] (\n[y] INTEGER, constraint K check (y > 0));"));
    ASSERT_EQ(sample.size(), 2);
    EXPECT_EQ(sample[0].name, QStringLiteral("A"));
    EXPECT_EQ(sample[0].columns, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_EQ(sample[1].name, QStringLiteral("B_C"));
    EXPECT_EQ(sample[1].columns, QStringList{QStringLiteral("y")});

    const auto columnsOf = [](const QList<DatabaseCheck::Table>& tables, const QString& name) {
        for (const DatabaseCheck::Table& table : tables) {
            if (table.name == name)
                return table.columns;
        }
        return QStringList();
    };
    const QList<DatabaseCheck::Table> archive = DatabaseCheck::Schema(SeedDatabases::ArchiveSchemaSql());
    EXPECT_EQ(archive.size(), 16);
    EXPECT_EQ(columnsOf(archive, QStringLiteral("ES01_ESTRAZIONI")).size(), 14);
    const QList<DatabaseCheck::Table> user = DatabaseCheck::Schema(SeedDatabases::UserSchemaSql());
    EXPECT_EQ(columnsOf(user, QStringLiteral("SS02_COLONNE")).value(7), QStringLiteral("SS02_NUM5"));
    EXPECT_EQ(columnsOf(user, QStringLiteral("SS01_SISTEMI")).last(), QStringLiteral("SS01_GRUPPO3_NUMS"));
    EXPECT_EQ(columnsOf(user, QStringLiteral("IM00_SETTINGS")),
              (QStringList{QStringLiteral("IM00_ID"), QStringLiteral("IM00_VERSION")}));
}

TEST(DatabaseCheck, SaysWhatIsWrongWithADamagedFileAndLeavesItAsItIs)
{
    struct Case {
        const char* name;
        bool archive;  // the archive, or else the user database
        std::function<void(const QString& path)> damage;
        QString expected;  // a piece of the problem; empty for a sound file
    };
    const auto truncate = [](const QString& path) {
        const QByteArray whole = FileBytes(path);
        WriteFileBytes(path, whole.left(whole.size() / 2));
    };
    const auto notADatabase = [](const QString& path) {
        WriteFileBytes(path, QByteArray("<html><body>404 Not Found</body></html>\n").repeated(100));
    };
    const auto dropping = [](const char* table) {
        return [table](const QString& path) {
            DbSQLite db;
            db.SetDatabaseFile(path);
            ASSERT_TRUE(db.Connect());
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("drop table %1;").arg(QLatin1String(table))));
            db.Close();
        };
    };
    const auto droppingColumn = [](const char* table, const char* column) {
        return [table, column](const QString& path) {
            DbSQLite db;
            db.SetDatabaseFile(path);
            ASSERT_TRUE(db.Connect());
            ASSERT_TRUE(db.SQLExecute(QStringLiteral("alter table %1 drop column %2;").arg(QLatin1String(table), QLatin1String(column))));
            db.Close();
        };
    };
    const auto untouched = [](const QString&) {};
    const Case cases[] = {
        {"sound archive", true, untouched, QString()},
        {"sound user database", false, untouched, QString()},
        {"truncated archive", true, truncate, QStringLiteral("il file è danneggiato")},
        {"truncated user database", false, truncate, QStringLiteral("il file è danneggiato")},
        {"page instead of archive", true, notADatabase,
            QStringLiteral("il file è danneggiato o non è un database (file is not a database).")},
        {"empty file", false, [](const QString& path) { WriteFileBytes(path, QByteArray()); },
            QStringLiteral("mancano le tabelle SS01_SISTEMI, ")},
        {"archive without draws", true, dropping("ES01_ESTRAZIONI"),
            QStringLiteral("nel file mancano le tabelle ES01_ESTRAZIONI.")},
        {"user database without algorithms", false, dropping("AL02_REGOLE"),
            QStringLiteral("nel file mancano le tabelle AL02_REGOLE.")},
        {"archive without an extra number", true, droppingColumn("ES01_ESTRAZIONI", "ES01_NUM5_EXT"),
            QStringLiteral("nella tabella ES01_ESTRAZIONI manca la colonna ES01_NUM5_EXT.")},
        {"user database without a table and two columns", false,
            [&](const QString& path) {
                dropping("AL02_REGOLE")(path);
                droppingColumn("SS02_COLONNE", "SS02_NUM5")(path);
                droppingColumn("SS02_COLONNE", "SS02_NUM4")(path);
            },
            QStringLiteral("nel file mancano le tabelle AL02_REGOLE; nella tabella SS02_COLONNE mancano le colonne "
                           "SS02_NUM4, SS02_NUM5.")},
    };
    TempFolder seeds;
    const QString archive = SeedFile(seeds, QStringLiteral("archive.s3db"), SeedDatabases::CreateArchive);
    const QString user = SeedFile(seeds, QStringLiteral("user.s3db"), SeedDatabases::CreateUserDatabase);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString path = folder.file(QStringLiteral("damaged.s3db"));
        ASSERT_TRUE(QFile::copy(c.archive ? archive : user, path));
        c.damage(path);
        const QByteArray before = FileBytes(path);

        DbSQLite db;
        db.SetDatabaseFile(path);
        db.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
        ASSERT_TRUE(db.Connect());
        const QString problem = DatabaseCheck::Problem(db,
            DatabaseCheck::Schema(c.archive ? SeedDatabases::ArchiveSchemaSql() : SeedDatabases::UserSchemaSql()));
        db.Close();
        if (c.expected.isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(c.expected)) << problem.toStdString();
        EXPECT_EQ(FileBytes(path), before);
    }
}
