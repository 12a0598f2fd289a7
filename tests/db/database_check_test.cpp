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

TEST(DatabaseCheck, SchemaTablesAreReadFromTheSeedSchemas)
{
    EXPECT_EQ(DatabaseCheck::SchemaTables(QStringLiteral("CREATE TABLE A (x);\ncreate  table [B_C] (\n[y] INTEGER);")),
        (QStringList { QStringLiteral("A"), QStringLiteral("B_C") }));
    const QStringList archive = DatabaseCheck::SchemaTables(SeedDatabases::ArchiveSchemaSql());
    EXPECT_EQ(archive.size(), 16);
    EXPECT_TRUE(archive.contains(QStringLiteral("ES01_ESTRAZIONI")));
    const QStringList user = DatabaseCheck::SchemaTables(SeedDatabases::UserSchemaSql());
    EXPECT_TRUE(user.contains(QStringLiteral("SS01_SISTEMI")));
    EXPECT_TRUE(user.contains(QStringLiteral("IM00_SETTINGS")));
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
            DatabaseCheck::SchemaTables(
                c.archive ? SeedDatabases::ArchiveSchemaSql() : SeedDatabases::UserSchemaSql()));
        db.Close();
        if (c.expected.isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(c.expected)) << problem.toStdString();
        EXPECT_EQ(FileBytes(path), before);
    }
}
