#pragma once

#include "db/record_set.h"

#include <QString>
#include <QVariantList>
#include <optional>

class DbSQLite;

namespace mDB {

// Runs one select of the statistics queries: on failure writes the debug line (the
// prefix, the error code, " - ", the error message) and gives none; no row gives none.
std::optional<RecordSet> SelectStatsRows(DbSQLite& db, const QString& sql, const QVariantList& binds = {},
                                         const QString& logPrefix = {});

// The debug line of a failed statement on the connection.
void LogStatsError(DbSQLite& db, const QString& logPrefix = {});

}  // namespace mDB
