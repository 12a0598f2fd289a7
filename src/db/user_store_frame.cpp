/*
 * Runs statements on the shared uDB() connection and logs each failure through LogError. Write
 * executes and commits one statement. WriteTogether runs steps under a Transaction and logs their
 * tags only after the commit. Select turns both errors and empty results into std::nullopt, and
 * SelectKey and SelectLastPos reduce that result to a single value. The remaining helpers shape
 * bind values, and SvuotaLog truncates the write-ahead log.
 */
#include "db/user_store_frame.h"

#include "common/debug_log.h"
#include "db/scoped_lock_wait.h"
#include "db/store_conventions.h"
#include "db/transaction.h"
#include "db/user_store.h"

#include <cmath>
#include <sqlite3.h>

namespace userDB::frame {

void LogError() { LogError(uDB()); }

void LogError(const DbSQLite& db) { DebugLog::Write(mDB::ErrorLine(db)); }

bool Write(const QString& sql, const QVariantList& binds, const QString& tag, qint64* newKey)
{
    DbSQLite& db = uDB();
    if (!db.SQLExecute(sql, binds)) {
        LogError();
        return false;
    }
    // The key is read right after the statement, before Commit, while it still refers to this
    // insert.
    if (newKey)
        *newKey = db.LastInsertRowID();
    db.Commit();
    DebugLog::Write(tag);
    return true;
}

bool WriteTogether(const std::vector<Step>& steps, qint64* newKey)
{
    DbSQLite& db = uDB();
    Transaction transaction(db);
    if (!transaction.IsActive()) {
        LogError();
        return false;
    }
    // Only the first step's insert id is kept. Later steps may insert rows too, but their ids are
    // ignored.
    qint64 key = -1;
    for (const Step& step : steps) {
        // Returning before Commit leaves the transaction uncommitted.
        if (!db.SQLExecute(step.sql, step.binds)) {
            LogError();
            return false;
        }
        if (&step == &steps.front())
            key = db.LastInsertRowID();
    }
    if (!transaction.Commit()) {
        LogError();
        return false;
    }
    // Tags are written only once every step is committed, so the log never names a write that was
    // dropped.
    for (const Step& step : steps) {
        if (!step.tag.isEmpty())
            DebugLog::Write(step.tag);
    }
    if (newKey)
        *newKey = key;
    return true;
}

std::optional<RecordSet> Select(const QString& sql, const QVariantList& binds)
{
    DbSQLite& db = uDB();
    std::optional<RecordSet> rs = db.SQLSelect(sql, binds);
    // The error is checked first. An empty but valid result is also nullopt, so callers cannot
    // tell "no rows" from a failure by the return value alone.
    if (db.Error()) {
        LogError();
        return std::nullopt;
    }
    if (!rs || rs->RecordCount() < 1)
        return std::nullopt;
    return rs;
}

qint64 SelectKey(const QString& sql)
{
    const std::optional<RecordSet> rs = Select(sql);
    return rs ? rs->At(0, 0).toLongLong() : -1;
}

double SelectLastPos(const QString& sql, qint64 owner)
{
    const std::optional<RecordSet> rs = Select(sql, {owner});
    return rs ? std::trunc(rs->At(0, 0).toDouble()) : 0.0;
}

QString Limit(qint64 limit, QVariantList& binds)
{
    if (limit == 0)
        return QString();
    binds.append(limit);
    return QStringLiteral("limit ?\n");
}

QVariant Text(const QString& text) { return QVariant(text.isNull() ? QStringLiteral("") : text); }

QVariant Date(const std::optional<QDate>& date)
{
    if (!date || !date->isValid())
        return QVariant();
    return QVariant(date->toString(QStringLiteral("yyyy-MM-dd")));
}

// Rounds through text: Decimals(1.23456, 2) formats "1.23" and parses it back to 1.23.
double Decimals(double value, int decimals) { return QString::number(value, 'f', decimals).toDouble(); }

void SvuotaLog(const QString& who)
{
    DbSQLite& db = uDB();
    // Housekeeping never waits for a reader or writer elsewhere: what they hold of the log now
    // is moved by a later checkpoint.
    const ScopedLockWait noWait(db, std::chrono::milliseconds::zero());
    // The truncate checkpoint copies the log into the database and then empties the log file.
    if (sqlite3_wal_checkpoint_v2(db.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        DebugLog::Write(who + QStringLiteral(" - checkpoint - ") + QString::fromUtf8(sqlite3_errmsg(db.Handle())));
}

}  // namespace userDB::frame
