/*
 * Builds the shipped databases from the schema texts in the program's resources and the key-table
 * script. createFile replaces a file with a fresh database filled by one of the create functions.
 * When anything fails it deletes the half-made file. WriteSeedFiles runs createFile for the
 * archive, its template and the user database in that order and stops at the first failure. Each
 * create function works inside a Transaction and commits only after every statement has succeeded.
 */
#include "db/seed_databases.h"

#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>

namespace {

QString readResource(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The rows of the pair, triple and twin key tables, made by the database itself: every
// ascending pair and triple of the 55 numbers, keyed as "7-23" and "7-23-41"; the twins
// alone, as numbers; their pairs and triples, keyed as "11-22" and "11-22-33".
const char* const kKeyTables = R"(
with recursive N (X) as (select 1 union all select X + 1 from N where X < 55)
insert into TB02_STATS_DOPPIE (TB02_NUMS)
select A.X || '-' || B.X from N as A join N as B on B.X > A.X order by A.X, B.X;
with recursive N (X) as (select 1 union all select X + 1 from N where X < 55)
insert into TB03_STATS_TRIPLE (TB03_NUMS)
select A.X || '-' || B.X || '-' || C.X from N as A join N as B on B.X > A.X join N as C on C.X > B.X
order by A.X, B.X, C.X;
with T (X) as (values (11), (22), (33), (44), (55))
insert into TB06_STATS_GEMELLI_1 (TB06_NUMS) select X from T order by X;
with T (X) as (values (11), (22), (33), (44), (55))
insert into TB07_STATS_GEMELLI_2 (TB07_NUMS)
select A.X || '-' || B.X from T as A join T as B on B.X > A.X order by A.X, B.X;
with T (X) as (values (11), (22), (33), (44), (55))
insert into TB08_STATS_GEMELLI_3 (TB08_NUMS)
select A.X || '-' || B.X || '-' || C.X from T as A join T as B on B.X > A.X join T as C on C.X > B.X
order by A.X, B.X, C.X;
)";

bool createFile(const QString& path, bool (*create)(DbSQLite&), QString* error)
{
    // An older file is removed first so that the new database starts empty; a file that cannot be
    // removed stops the build and is left as it was.
    if (QFile::exists(path) && !QFile::remove(path)) {
        *error = QStringLiteral("cannot replace %1").arg(path);
        return false;
    }
    DbSQLite db;
    db.SetDatabaseFile(path);
    if (!db.CreateDatabaseFile() || !create(db)) {
        *error = QStringLiteral("%1: %2 - %3").arg(path).arg(db.ErrorCode()).arg(db.ErrorMessage());
        db.Close();
        // The message is taken before Close, and the partial file is then removed, so a failed
        // create leaves no file at the path.
        QFile::remove(path);
        return false;
    }
    db.Close();
    return true;
}

}  // namespace

namespace SeedDatabases {

QString ArchiveSchemaSql() { return readResource(QStringLiteral(":/sql/archive_schema.sql")); }

QString UserSchemaSql() { return readResource(QStringLiteral(":/sql/user_schema.sql")); }

bool CreateArchive(DbSQLite& db)
{
    Transaction tx(db);
    // The schema creates the key tables before the script fills them, and the indexes come last.
    if (!tx.IsActive() || !db.SQLExecute(ArchiveSchemaSql()) || !db.SQLExecute(QString::fromLatin1(kKeyTables))
        || !mDB::CreaIndici(db))
        return false;
    return tx.Commit();
}

bool CreateUserDatabase(DbSQLite& db)
{
    Transaction tx(db);
    if (!tx.IsActive() || !db.SQLExecute(UserSchemaSql()))
        return false;
    return tx.Commit();
}

bool WriteSeedFiles(const QString& folder, QString* error)
{
    QString message;
    if (!QDir().mkpath(folder)) {
        message = QStringLiteral("cannot create %1").arg(folder);
    } else {
        const QDir dir(folder);
        // The template is built by the same CreateArchive as the archive. The && chain stops at
        // the first failure, leaving the later files untouched and message naming the failing
        // path.
        const bool ok = createFile(dir.filePath(QLatin1String(kArchiveFile)), CreateArchive, &message)
                        && createFile(dir.filePath(QLatin1String(kTemplateFile)), CreateArchive, &message)
                        && createFile(dir.filePath(QLatin1String(kUserFile)), CreateUserDatabase, &message);
        if (ok)
            return true;
    }
    if (error)
        *error = message;
    return false;
}

}  // namespace SeedDatabases
