#include "db/seed_databases.h"

#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

QString readResource(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString key(const QList<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(QLatin1Char('-'));
}

// Every ascending pair and triple of the given numbers, keyed as "7-23" and "11-22-33".
QStringList pairKeys(const QList<int>& numbers)
{
    QStringList keys;
    for (qsizetype a = 0; a < numbers.size(); ++a)
        for (qsizetype b = a + 1; b < numbers.size(); ++b)
            keys.append(key({numbers[a], numbers[b]}));
    return keys;
}

QStringList tripleKeys(const QList<int>& numbers)
{
    QStringList keys;
    for (qsizetype a = 0; a < numbers.size(); ++a)
        for (qsizetype b = a + 1; b < numbers.size(); ++b)
            for (qsizetype c = b + 1; c < numbers.size(); ++c)
                keys.append(key({numbers[a], numbers[b], numbers[c]}));
    return keys;
}

bool insertKeys(DbSQLite& db, const QString& table, const QString& column, const QVariantList& keys)
{
    auto insert = db.Prepare(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column));
    if (!insert)
        return false;
    for (const QVariant& value : keys) {
        insert->Reset();
        if (!insert->Bind(1, value) || !insert->Execute()) {
            db.TakeErrorState();
            return false;
        }
    }
    return true;
}

QVariantList asVariants(const QStringList& keys)
{
    QVariantList values;
    values.reserve(keys.size());
    for (const QString& k : keys)
        values.append(k);
    return values;
}

bool createFile(const QString& path, bool (*create)(DbSQLite&), QString* error)
{
    if (QFile::exists(path) && !QFile::remove(path)) {
        *error = QStringLiteral("cannot replace %1").arg(path);
        return false;
    }
    DbSQLite db;
    db.SetDatabaseFile(path);
    if (!db.CreateDatabaseFile() || !create(db)) {
        *error = QStringLiteral("%1: %2 - %3").arg(path).arg(db.ErrorCode()).arg(db.ErrorMessage());
        db.Close();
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
    if (!tx.IsActive() || !db.SQLExecute(ArchiveSchemaSql()))
        return false;

    QList<int> all;
    for (int n = 1; n <= 55; ++n)
        all.append(n);
    const QList<int> twins{11, 22, 33, 44, 55};
    QVariantList twinNumbers;
    for (int n : twins)
        twinNumbers.append(n);

    if (!insertKeys(db, QStringLiteral("TB02_STATS_DOPPIE"), QStringLiteral("TB02_NUMS"), asVariants(pairKeys(all)))
        || !insertKeys(db, QStringLiteral("TB03_STATS_TRIPLE"), QStringLiteral("TB03_NUMS"), asVariants(tripleKeys(all)))
        || !insertKeys(db, QStringLiteral("TB06_STATS_GEMELLI_1"), QStringLiteral("TB06_NUMS"), twinNumbers)
        || !insertKeys(db, QStringLiteral("TB07_STATS_GEMELLI_2"), QStringLiteral("TB07_NUMS"), asVariants(pairKeys(twins)))
        || !insertKeys(db, QStringLiteral("TB08_STATS_GEMELLI_3"), QStringLiteral("TB08_NUMS"), asVariants(tripleKeys(twins)))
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
