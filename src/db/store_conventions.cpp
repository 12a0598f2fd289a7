/*
 * Helpers the data stores share to build statements, run writes and selects, and write database
 * errors to the debug log in one format: code, " - ", message.
 */
#include "db/store_conventions.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"

namespace mDB {

QString Statement(const QStringList& lines)
{
    QString sql;
    for (const QString& line : lines)
        sql += line + QLatin1Char('\n');
    return sql;
}

QString ErrorLine(const DbSQLite& db) { return QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage(); }

bool ExecuteEach(DbSQLite& db, std::initializer_list<const char*> statements)
{
    bool ok = true;
    // Every statement is tried even after one fails; ok only records that a failure happened.
    for (const char* statement : statements) {
        if (!db.SQLExecute(QString::fromLatin1(statement))) {
            DebugLog::Write(ErrorLine(db));
            ok = false;
        }
    }
    return ok;
}

bool WriteStatement(DbSQLite& db, const QString& sql, const QString& tag)
{
    if (!db.SQLExecute(sql)) {
        DebugLog::Write(ErrorLine(db));
        return false;
    }
    // The tag is written only after a successful write and its commit call.
    db.Commit();
    if (!tag.isEmpty())
        DebugLog::Write(tag);
    return true;
}

std::optional<RecordSet> FetchRows(DbSQLite& db, const QString& sql, const QString& errorPrefix)
{
    std::optional<RecordSet> rs = db.SQLSelect(sql);
    // The error is checked on the connection before the result, so an error gives none even if
    // rows came back.
    if (db.Error()) {
        DebugLog::Write(errorPrefix + ErrorLine(db));
        return std::nullopt;
    }
    if (!rs || rs->RecordCount() <= 0)
        return std::nullopt;
    return rs;
}

}  // namespace mDB
