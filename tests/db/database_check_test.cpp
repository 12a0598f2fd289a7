#include "db/database_check.h"
#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "support/failing_files.h"
#include "support/file_bytes.h"
#include "support/small_filesystem.h"
#include "support/temp_folder.h"

#include <QFile>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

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
    const QStringList savedSystems = columnsOf(user, QStringLiteral("SS01_SISTEMI"));
    ASSERT_FALSE(savedSystems.isEmpty());
    EXPECT_EQ(savedSystems.last(), QStringLiteral("SS01_GRUPPO3_NUMS"));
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
        {"user database of a schema format no SQLite knows", false,
            [](const QString& path) {
                QByteArray bytes = FileBytes(path);
                bytes[47] = 5;
                WriteFileBytes(path, bytes);
            },
            QStringLiteral("il file è danneggiato o non è un database (unsupported file format).")},
        {"empty file", false, [](const QString& path) { WriteFileBytes(path, QByteArray()); },
            QStringLiteral("mancano le tabelle SS01_SISTEMI, ")},
        {"archive without draws", true, dropping("ES01_ESTRAZIONI"),
            QStringLiteral("nel file manca la tabella ES01_ESTRAZIONI.")},
        {"user database without algorithms", false, dropping("AL02_REGOLE"),
            QStringLiteral("nel file manca la tabella AL02_REGOLE.")},
        {"archive without an extra number", true, droppingColumn("ES01_ESTRAZIONI", "ES01_NUM5_EXT"),
            QStringLiteral("nella tabella ES01_ESTRAZIONI manca la colonna ES01_NUM5_EXT.")},
        {"user database without a table and two columns", false,
            [&](const QString& path) {
                dropping("AL02_REGOLE")(path);
                droppingColumn("SS02_COLONNE", "SS02_NUM5")(path);
                droppingColumn("SS02_COLONNE", "SS02_NUM4")(path);
            },
            QStringLiteral("nel file manca la tabella AL02_REGOLE; nella tabella SS02_COLONNE mancano le colonne "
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
        // The quick check's lines make one sentence: no line break inside it.
        EXPECT_FALSE(problem.contains(QLatin1Char('\n'))) << problem.toStdString();
        EXPECT_EQ(FileBytes(path), before);
    }
}

// A sound file that cannot be read now, for a reason outside it, is never called damaged: a full
// disk says so, anything else says that the file cannot be read now and has been left as it is;
// SQLite's reason stays in the words, and the file is not changed, whether the check opens it
// read-only or for writing. Each cause is built for real where the machine allows it (a small
// filesystem of the test's own needs the right to mount one), and by files that fail in its way
// otherwise; a case the machine cannot build is skipped.
namespace {

// Where the file lies and what keeps it from being read during the check.
struct Place {
    std::unique_ptr<SmallFilesystem> filesystem;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<FailingFiles> failing;
    std::unique_ptr<DbSQLite> holder;  // another program's connection
    QString path;
};

// A sound user database with saved columns, as the program leaves it, and the first page that
// its rows took after the schema's.
struct Seed {
    QString path;
    int firstPageOfRows = 0;
};

// A seed user database in the folder, holding one saved system of 2,000 columns.
Seed SeedWithColumns(const TempFolder& folder)
{
    Seed seed{SeedFile(folder, QStringLiteral("user.s3db"), SeedDatabases::CreateUserDatabase)};
    // Opened by the program, the file keeps its changes in a write-ahead log, whose index a
    // reader builds beside it.
    DbSQLite program;
    program.SetDatabaseFile(seed.path);
    EXPECT_TRUE(program.Connect());
    const std::optional<RecordSet> pages = program.SQLSelect(QStringLiteral("pragma page_count;"));
    EXPECT_TRUE(pages && pages->RecordCount() == 1);
    seed.firstPageOfRows = pages ? pages->At(0, 0).toInt() + 1 : 0;
    EXPECT_TRUE(program.SQLExecute(QStringLiteral(
        "insert into SS01_SISTEMI (SS01_ID, SS01_NOME) values (1, 'prova');"
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
        "insert into SS02_COLONNE (SS02_ID_SS01, SS02_NCOL, SS02_NUM1, SS02_NUM2, SS02_NUM3, SS02_NUM4, SS02_NUM5) "
        "select 1, i, 1, 2, 3, 4, 5 from n;")));
    return seed;
}

// Puts a sound copy of the seed file in place; an empty text when done, else why this machine
// cannot build the case.
using Prepare = std::string (*)(Place&, const Seed&);

std::string InFolder(Place& place, const Seed& seed)
{
    place.folder = std::make_unique<TempFolder>();
    place.path = place.folder->file(QStringLiteral("UserData.s3db"));
    return QFile::copy(seed.path, place.path) ? std::string() : std::string("the copy failed");
}

std::string OnSmallFilesystem(Place& place, const Seed& seed)
{
    place.filesystem = std::make_unique<SmallFilesystem>(4);
    if (!place.filesystem->Mounted())
        return "this machine does not allow mounting a filesystem";
    place.path = place.filesystem->file(QStringLiteral("UserData.s3db"));
    return QFile::copy(seed.path, place.path) ? std::string() : std::string("the copy failed");
}

std::string FailingFrom(Place& place, const Seed& seed, FailingFiles::Failure failure, int firstFailingPage = 1)
{
    const std::string refused = InFolder(place, seed);
    place.failing = std::make_unique<FailingFiles>(failure, firstFailingPage);
    return refused;
}

template <FailingFiles::Failure failure>
std::string Failing(Place& place, const Seed& seed)
{
    return FailingFrom(place, seed, failure);
}

// Reading the schema fails.
std::string ReadErrorFromPage2(Place& place, const Seed& seed)
{
    return FailingFrom(place, seed, FailingFiles::Failure::ReadError, 2);
}

// The schema reads; the quick check meets pages that cannot be read.
std::string ReadErrorPastTheSchema(Place& place, const Seed& seed)
{
    return FailingFrom(place, seed, FailingFiles::Failure::ReadError, seed.firstPageOfRows);
}

std::string FullSmallFilesystem(Place& place, const Seed& seed)
{
    const std::string refused = OnSmallFilesystem(place, seed);
    return refused.empty() && !place.filesystem->Fill() ? std::string("the filesystem kept room") : refused;
}

std::string ReadOnlyFilesystem(Place& place, const Seed& seed)
{
    const std::string refused = OnSmallFilesystem(place, seed);
    return refused.empty() && !place.filesystem->MakeReadOnly() ? std::string("the remount failed") : refused;
}

std::string NobodyMayRead(Place& place, const Seed& seed)
{
    if (::geteuid() == 0)
        return "root reads a file that nobody may read";
    const std::string refused = InFolder(place, seed);
    QFile::setPermissions(place.path, QFileDevice::Permissions());
    return refused;
}

std::string LockedByAnotherProgram(Place& place, const Seed& seed)
{
    const std::string refused = InFolder(place, seed);
    place.holder = std::make_unique<DbSQLite>();
    place.holder->SetDatabaseFile(place.path);
    const bool held = place.holder->Connect() &&
                      place.holder->SQLExecute(QStringLiteral("pragma locking_mode = exclusive; begin exclusive; "
                                                              "create table IM99_TIENE (X INTEGER);"));
    return held ? refused : std::string("the lock was not taken");
}

struct Unreadable {
    const char* name;
    Prepare prepare;
    bool fullDisk;
    const char* reason;  // SQLite's reason, where it is always the same
};

const Unreadable kUnreadable[] = {
    {"FullSmallFilesystem", FullSmallFilesystem, true, "disk I/O error"},
    {"FullDiskFailingFiles", Failing<FailingFiles::Failure::DiskFull>, true, "disk I/O error"},
    {"ReadOnlyFilesystem", ReadOnlyFilesystem, false, "unable to open database file"},
    {"UnreadableFile", NobodyMayRead, false, "unable to open database file"},
    {"ReadErrorFailingFiles", Failing<FailingFiles::Failure::ReadError>, false, "disk I/O error"},
    {"ReadErrorFromPage2FailingFiles", ReadErrorFromPage2, false, nullptr},
    {"ReadErrorPastTheSchemaFailingFiles", ReadErrorPastTheSchema, false, nullptr},
    {"CannotOpenFailingFiles", Failing<FailingFiles::Failure::CannotOpen>, false, "unable to open database file"},
    {"LockedByAnotherProgram", LockedByAnotherProgram, false, "database is locked"},
};

void PrintTo(const Unreadable& c, std::ostream* out) { *out << c.name; }

class UnreadableFile : public ::testing::TestWithParam<std::tuple<Unreadable, DbSQLite::OpenMode>> {};

}  // namespace

static void PrintTo(DbSQLite::OpenMode mode, std::ostream* out)
{
    *out << (mode == DbSQLite::OpenMode::ReadOnly ? "read-only" : "for writing");
}

TEST_P(UnreadableFile, IsNotCalledDamaged)
{
    const auto& [c, mode] = GetParam();
    TempFolder seeds;
    const Seed seed = SeedWithColumns(seeds);
    Place place;
    const std::string refused = c.prepare(place, seed);
    if (!refused.empty())
        GTEST_SKIP() << refused;
    const QByteArray before = FileBytes(place.path);

    DbSQLite db;
    db.SetDatabaseFile(place.path);
    db.SetOpenMode(mode);
    db.LimitLockWait(std::chrono::milliseconds::zero());
    db.Connect();
    const QString problem = DatabaseCheck::Problem(db, DatabaseCheck::Schema(SeedDatabases::UserSchemaSql()));
    db.Close();
    place.holder.reset();
    place.failing.reset();

    const QString words = c.fullDisk ? QStringLiteral("Disco pieno: non c'è spazio per usare il file (")
                                     : QStringLiteral("il file non si può aprire o leggere in questo momento (");
    EXPECT_TRUE(problem.startsWith(c.reason ? words + QLatin1String(c.reason) + QStringLiteral(").") : words))
        << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral(". Il file è stato lasciato com'è: "))) << problem.toStdString();
    EXPECT_FALSE(problem.contains(QStringLiteral("danneggiato"))) << problem.toStdString();
    EXPECT_EQ(FileBytes(place.path), before);
}

INSTANTIATE_TEST_SUITE_P(DatabaseCheck, UnreadableFile,
                         ::testing::Combine(::testing::ValuesIn(kUnreadable),
                                            ::testing::Values(DbSQLite::OpenMode::ReadOnly, DbSQLite::OpenMode::ReadWrite)),
                         [](const auto& info) {
                             const bool readOnly = std::get<1>(info.param) == DbSQLite::OpenMode::ReadOnly;
                             return std::string(std::get<0>(info.param).name) + (readOnly ? "ReadOnly" : "ForWriting");
                         });

// The start reads the schema and the small tables in full and leaves the pages of the saved and
// matrix columns, which grow with the user's systems, to the full check: a damaged page of saved
// columns passes the first and is called damaged by the second, in one line, the file untouched.
TEST(DatabaseCheck, TheStartLeavesTheColumnPagesToTheFullCheck)
{
    TempFolder folder;
    const Seed seed = SeedWithColumns(folder);
    QByteArray bytes = FileBytes(seed.path);
    constexpr int kPage = 4096;
    ASSERT_EQ(bytes.size() % kPage, 0);
    ASSERT_GT(bytes.size() / kPage, seed.firstPageOfRows + 2);
    bytes.replace((seed.firstPageOfRows + 1 - 1) * kPage, kPage, QByteArray(kPage, '\xff'));
    WriteFileBytes(seed.path, bytes);

    DbSQLite db;
    db.SetDatabaseFile(seed.path);
    db.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    ASSERT_TRUE(db.Connect());
    const QList<DatabaseCheck::Table> schema = DatabaseCheck::Schema(SeedDatabases::UserSchemaSql());
    EXPECT_EQ(DatabaseCheck::Problem(db, schema, {QStringLiteral("SS02_COLONNE"), QStringLiteral("SS04_MATRICE")}),
              QString());
    const QString full = DatabaseCheck::Problem(db, schema);
    EXPECT_TRUE(full.startsWith(QStringLiteral("il file è danneggiato ("))) << full.toStdString();
    EXPECT_FALSE(full.contains(QLatin1Char('\n'))) << full.toStdString();
    EXPECT_EQ(DatabaseCheck::PagesProblem(db), std::optional<QString>(full));
    db.Close();
    EXPECT_EQ(FileBytes(seed.path), bytes);
}
