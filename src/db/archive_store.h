#pragma once

#include "db/record_set.h"

#include <QDate>
#include <QString>
#include <optional>

class DbSQLite;

// The draw archive store. Every writer reports its own statement's result (false with
// the error line in the debug log, true with its tag line); every fetcher gives the rows
// standing on the first, or none for an error and for no row. Writers called inside a
// Transaction leave the commit to it, so that a draw and its rows can be one unit.
namespace mDB {

// The long-lived connection to the draw archive: created unconnected on first use; the
// main window points it at its file, connects and closes it.
DbSQLite& DB();

// --- Version row (IM01_SETTINGS) ---

// IM01_VERSION of row 1; the empty text when it cannot be read. Logs nothing.
QString GetDatabaseVersion(DbSQLite& db);
// The same, read on the template archive's connection.
inline QString GetDatabaseVersionIni(DbSQLite& db) { return GetDatabaseVersion(db); }
// Rewrites IM01_VERSION of row 1 with the trimmed version text.
bool AggiornaVersioneDatabase(DbSQLite& db, const QString& version);

// --- Draws (ES01_ESTRAZIONI, ES04_STATS) ---

enum class DrawOrder {
    Storage,      // the table's own order
    NewestFirst,  // year, date, time descending
    OldestFirst,  // year, date, time ascending
};

// Creates, when missing, the indexes that find a draw by its date and time, by its counter
// and by each number, that give the draws newest first, that join a draw with its statistics
// row and that count the draws by their number ranges. False (with the error line in the
// debug log) when one could not be created.
bool CreaIndici(DbSQLite& db);

// Every draw, all columns.
std::optional<RecordSet> GetRs_ES01(DbSQLite& db, DrawOrder order = DrawOrder::Storage);

// The counter of the newest draw before the given counter that holds the number among its
// five numbers; -1 when no such draw is stored or the query failed.
qint64 GetRs_ES01_PreviousCounter(DbSQLite& db, qint64 number, qint64 beforeCounter);

// The time is stored zero-padded 'HH:MM:SS' (see StoredTime).
bool Insert_ES01(DbSQLite& db, qint64 anno, const QDate& data, const QString& ora,
                 qint64 num1, qint64 num2, qint64 num3, qint64 num4, qint64 num5,
                 qint64 num1Ext, qint64 num2Ext, qint64 num3Ext, qint64 num4Ext, qint64 num5Ext,
                 qint64 counter);

bool Insert_ES04(DbSQLite& db, qint64 anno, const QDate& data, const QString& ora,
                 qint64 range01_11, qint64 range12_22, qint64 range23_33, qint64 range34_44, qint64 range45_55,
                 qint64 pari, qint64 dispari, qint64 consecutivi, qint64 somma,
                 qint64 distMin, qint64 distMax, qint64 distMed,
                 qint64 num1RitPos, qint64 num1FreqPos, qint64 num2RitPos, qint64 num2FreqPos,
                 qint64 num3RitPos, qint64 num3FreqPos, qint64 num4RitPos, qint64 num4FreqPos,
                 qint64 num5RitPos, qint64 num5FreqPos);

// --- Statistics rows (ST01..ST04), finished delays (ST05) and synchronisation point (UP01) ---
// The fetchers below return the row's rowid under kRowIdColumn (row_editor.h), so that the
// caller can edit the fetched row with a RowEditor.

bool Insert_ST01(DbSQLite& db);
bool Insert_ST02(DbSQLite& db, qint64 anno);
bool Insert_ST03(DbSQLite& db, qint64 number, qint64 count);
bool Insert_ST04(DbSQLite& db, qint64 anno, qint64 number, qint64 count);
bool Insert_ST05(DbSQLite& db, qint64 number, qint64 ritardo);

// Recompute the six sum and gap averages from ES04_STATS (NULL when it has no row).
bool Update_ST01_SOMME(DbSQLite& db);
bool Update_ST02_SOMME(DbSQLite& db, qint64 anno);

std::optional<RecordSet> GetRs_ST01(DbSQLite& db);
std::optional<RecordSet> GetRs_ST02(DbSQLite& db, qint64 anno);
std::optional<RecordSet> GetRs_ST03(DbSQLite& db, qint64 number);
std::optional<RecordSet> GetRs_ST04(DbSQLite& db, qint64 anno, qint64 number);
// The latest synchronisation row: by year, date and time, newest first.
std::optional<RecordSet> GetRs_UP01(DbSQLite& db);

}  // namespace mDB
