#pragma once

#include "db/record_set.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

// The common frame of the user-database functions: run a statement on uDB(), log a
// failure as "<code> - <message>", log a successful write's tag after its commit.
class DbSQLite;

namespace userDB::frame {

// Writes the error state of uDB(), or of another connection, to the debug log.
void LogError();
void LogError(const DbSQLite& db);

// Runs one write; newKey, when given, receives the inserted row's key.
bool Write(const QString& sql, const QVariantList& binds, const QString& tag, qint64* newKey = nullptr);

// One statement of a group of writes that belong together; an empty tag logs nothing.
struct Step {
    QString sql;
    QVariantList binds;
    QString tag;
};
// Runs the steps in one transaction: all of them, or on any failure none. newKey, when
// given, receives the key of the row that the first step inserted.
bool WriteTogether(const std::vector<Step>& steps, qint64* newKey = nullptr);

// From this many rows written or deleted at once, the write-ahead log is worth giving back.
constexpr qint64 kRigheLogGrande = 10000;
// Copies uDB()'s write-ahead log into the database and empties its file, so that it does not
// keep the size of the rows just written or deleted until the program closes. It waits for no
// lock held elsewhere: what a reader or writer elsewhere still holds of the log stays there for
// a later checkpoint, and the failure is logged under `who`. Afterwards the connection waits
// for locks as it did before.
void SvuotaLog(const QString& who);

// A list reader: none when the query fails (logged) or finds no row.
std::optional<RecordSet> Select(const QString& sql, const QVariantList& binds = {});
// A last-key reader: the integer of the first column of the first row, or -1.
qint64 SelectKey(const QString& sql);
// A last-position reader: the first column of the first row cut to a whole number, or 0.
double SelectLastPos(const QString& sql, qint64 owner);

// The line that limits a list: "limit ?" with the limit appended to binds, or nothing
// for limit 0. A negative limit sets no bound.
QString Limit(qint64 limit, QVariantList& binds);

// A text value: an empty text is stored as '', never as NULL.
QVariant Text(const QString& text);
// A date as 'YYYY-MM-DD', or NULL when there is none.
QVariant Date(const std::optional<QDate>& date);
// The value as written with the given number of decimals (a point, never a comma).
double Decimals(double value, int decimals);

}  // namespace userDB::frame
