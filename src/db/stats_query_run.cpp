/*
 * Shared helpers of the statistics queries: a select whose failure is logged as prefix, code, " -
 * " and message. An empty result is folded into the same none, so callers test one optional.
 */
#include "db/stats_query_run.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"

namespace mDB {

void LogStatsError(DbSQLite& db, const QString& logPrefix)
{
    DebugLog::Write(logPrefix + QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage());
}

std::optional<RecordSet> SelectStatsRows(DbSQLite& db, const QString& sql, const QVariantList& binds,
                                         const QString& logPrefix)
{
    auto rs = db.SQLSelect(sql, binds);
    // The connection's error flag decides failure, not the returned value.
    if (db.Error()) {
        LogStatsError(db, logPrefix);
        return std::nullopt;
    }
    if (!rs || rs->RecordCount() < 1)
        return std::nullopt;
    return rs;
}

}  // namespace mDB
