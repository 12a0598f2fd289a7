#pragma once

#include "db/record_set.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class DbSQLite;

// How the data stores build, run and report their statements.
namespace mDB {

// The statement's lines, each followed by the line end (the last one too).
QString Statement(const QStringList& lines);

// The debug-log line of a database error: the error code, " - " and the error message.
QString ErrorLine(const DbSQLite& db);

// Runs one write. On an error: the error line and false. Otherwise the tag line (when
// given) and true. Outside a Transaction the write is committed at once; inside one, the
// Transaction's owner commits.
bool WriteStatement(DbSQLite& db, const QString& sql, const QString& tag);

// Runs each statement in turn (schema statements, no values); a failed one writes its
// error line and the others still run. False when any failed.
bool ExecuteEach(DbSQLite& db, std::initializer_list<const char*> statements);

// Runs one select. On an error: the error line, after the prefix, and none. No rows also
// give none. Otherwise the rows, standing on the first.
std::optional<RecordSet> FetchRows(DbSQLite& db, const QString& sql, const QString& errorPrefix = QString());

}  // namespace mDB
