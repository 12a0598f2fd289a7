#pragma once

#include "sync/draw_block.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class DbSQLite;
class DrawRankings;

// The synchronisation point: the newest draw the archive holds.
struct SyncPoint {
    QDate date;
    QString ora;        // as stored: "HH:MM" or "HH:MM:SS"
    qint64 counter = 0;
    // The date at the stored hours and minutes, seconds 0.
    QDateTime DateTime() const;
};

namespace DrawStore {

// The latest synchronisation row; when the table holds none, the newest stored draw;
// none for an empty archive or a failed read.
std::optional<SyncPoint> ReadSyncPoint(DbSQLite& db);

// Whether the archive holds a draw of that date, hours and minutes. A failed read answers
// yes: nothing is said to be missing that could not be looked for.
bool IsStored(DbSQLite& db, const QDateTime& when);

enum class Result { Stored, AlreadyStored, Failed };

// Stores one draw with everything that depends on it, in one transaction: the draw row,
// its statistics row with the ranking places, the totals and year rows with their
// recomputed sums, the number and year-number rows, the finished delays, and the
// synchronisation point (inserted when missing). A draw whose date and time are already
// stored is left alone. On any failure nothing is kept and the error text says why, in the
// user's words (a full disk said as such).
Result StoreDraw(DbSQLite& db, const ParsedDraw& draw, qint64 counter, DrawRankings& rankings,
                 QString* error = nullptr);

}  // namespace DrawStore
