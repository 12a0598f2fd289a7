/*
 * Writes one parsed draw, with everything derived from it, into the archive inside a single
 * transaction, and reads the synchronisation point back. StoreDraw opens the transaction and asks
 * isStored whether the draw is already there. If not, storeAll reads the delays and ranking places
 * from before the draw and inserts the draw and statistics rows. It then adds the counts to the
 * totals and year rows, updates the per-number rows, records finished delays and moves the sync
 * point. Every step goes through check, which logs the connection's error and throws Failure;
 * StoreDraw catches it and rolls back.
 */
#include "sync/draw_store.h"

#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/row_editor.h"
#include "db/transaction.h"
#include "db/write_failure.h"
#include "sync/draw_rankings.h"
#include "sync/draw_stats.h"

#include <QStringList>

namespace {

// The eight counts that the totals and year rows add up, in the order of their columns.
const char* const kCountColumns[] = {"01_11", "12_22", "23_33", "34_44", "45_55", "PARI", "DISPARI", "CONSECUTIVI"};

// The order must match kCountColumns, because addCounts pairs column names and values by index.
std::array<qint64, 8> counts(const DrawStats& stats)
{
    return {stats.ranges[0], stats.ranges[1], stats.ranges[2], stats.ranges[3], stats.ranges[4],
            stats.pari, stats.dispari, stats.consecutivi};
}

// A failed step: the reason for the user, the connection's error in the debug log.
struct Failure {
    QString reason;
};

// A failed step becomes a Failure exception, so storeAll's steps can run in sequence and any
// failure jumps straight to StoreDraw's rollback.
void check(bool ok, DbSQLite& db, const QString& what)
{
    if (ok)
        return;
    DebugLog::Write(QStringLiteral("DrawStore.StoreDraw - %1: %2 - %3").arg(what).arg(db.ErrorCode()).arg(db.ErrorMessage()));
    // Asked now, before the rollback runs statements of its own: a full disk is said as such.
    throw Failure{db.Error() ? MotivoScritturaFallita(db) : QStringLiteral("errore del database (%1)").arg(what)};
}

// Fetches a row, creating it first when it is missing.
template <typename Fetch, typename Create>
RecordSet fetchOrCreate(DbSQLite& db, const QString& what, Fetch fetch, Create create)
{
    std::optional<RecordSet> row = fetch();
    if (!row) {
        // fetch gives none both for a missing row and for a failed read; the error flag separates
        // the two, so only a missing row leads to the insert.
        check(!db.Error(), db, what);
        check(create(), db, what);
        // The row is fetched again after the insert, so the editor works on the stored row; if it
        // is still absent, the check below fails.
        row = fetch();
    }
    check(row.has_value(), db, what);
    return *row;
}

void addCounts(DbSQLite& db, const QString& table, const QString& prefix, const RecordSet& row,
               const std::array<qint64, 8>& values)
{
    mDB::RowEditor editor(db, table, row);
    for (size_t i = 0; i < values.size(); ++i) {
        const QString column = prefix + QLatin1String(kCountColumns[i]);
        // Each count adds to the value already in the fetched row: ST01_PARI 40 plus a draw with 2
        // even numbers gives 42.
        editor.SetInteger(column, row.IntegerValue(column) + values[i]);
    }
    check(editor.Update(), db, table);
}

void countNumber(DbSQLite& db, const QString& table, const QString& prefix, const RecordSet& row,
                 const ParsedDraw& draw)
{
    mDB::RowEditor editor(db, table, row);
    // The count goes up by one, and every last-seen column takes this draw's date, year and time.
    editor.SetInteger(prefix + QStringLiteral("COUNT"), row.IntegerValue(prefix + QStringLiteral("COUNT")) + 1);
    editor.SetDate(prefix + QStringLiteral("LAST"), draw.date);
    editor.SetInteger(prefix + QStringLiteral("LAST_ANNO"), draw.Year());
    editor.SetDate(prefix + QStringLiteral("LAST_DATA"), draw.date);
    editor.SetString(prefix + QStringLiteral("LAST_ORA"), draw.StoredTime());
    check(editor.Update(), db, table);
}

// How many stored draws have that date and stored time; none when the archive cannot be read.
std::optional<qint64> drawsAt(DbSQLite& db, const QDate& date, const QString& time)
{
    // The date is matched as yyyy-MM-dd text, the same form moveSyncPoint writes.
    const auto rs = db.SQLSelect(QStringLiteral("select count(*) as N from ES01_ESTRAZIONI where ES01_DATA = ? and ES01_ORA = ?"),
                                 {date.toString(QStringLiteral("yyyy-MM-dd")), time});
    if (!rs)
        return std::nullopt;
    return rs->IntegerValue(QStringLiteral("N"));
}

bool isStored(DbSQLite& db, const ParsedDraw& draw)
{
    // Draws are appended in draw order: one later than the last row cannot be stored yet.
    const auto last = db.SQLSelect(QStringLiteral("select ES01_DATA, ES01_ORA from ES01_ESTRAZIONI order by rowid desc limit 1"));
    check(last.has_value(), db, QStringLiteral("ES01_ESTRAZIONI"));
    // An empty table holds no draw, so every draw is new.
    if (last->RecordCount() == 0)
        return false;
    const QString date = draw.date.toString(QStringLiteral("yyyy-MM-dd"));
    const QString lastDate = last->StringValue(QStringLiteral("ES01_DATA"));
    // Both dates are yyyy-MM-dd text, so string order is date order. A later date, or the same
    // date with a later stored time, cannot be in the table yet, and no count is needed.
    if (date > lastDate || (date == lastDate && draw.StoredTime() > last->StringValue(QStringLiteral("ES01_ORA"))))
        return false;
    // Otherwise the draw may lie anywhere earlier, so its exact date and time are counted.
    const std::optional<qint64> draws = drawsAt(db, draw.date, draw.StoredTime());
    check(draws.has_value(), db, QStringLiteral("ES01_ESTRAZIONI"));
    return *draws > 0;
}

void moveSyncPoint(DbSQLite& db, const ParsedDraw& draw, qint64 counter)
{
    // The single sync row records this draw as the newest one. When the table has none, it is
    // created with an insert that already holds the values.
    const std::optional<RecordSet> row = mDB::GetRs_UP01(db);
    if (!row) {
        check(!db.Error(), db, QStringLiteral("UP01_SYNC"));
        check(db.SQLExecute(QStringLiteral("insert into UP01_SYNC (UP01_LAST_ANNO, UP01_LAST_DATA, UP01_LAST_ORA, UP01_LAST_COUNTER) "
                                           "values (?, ?, ?, ?)"),
                            {draw.Year(), draw.date.toString(QStringLiteral("yyyy-MM-dd")), draw.StoredTime(), counter}),
              db, QStringLiteral("UP01_SYNC"));
        return;
    }
    mDB::RowEditor editor(db, QStringLiteral("UP01_SYNC"), *row);
    editor.SetInteger(QStringLiteral("UP01_LAST_ANNO"), draw.Year());
    editor.SetString(QStringLiteral("UP01_LAST_DATA"), draw.date.toString(QStringLiteral("yyyy-MM-dd")));
    editor.SetString(QStringLiteral("UP01_LAST_ORA"), draw.StoredTime());
    editor.SetInteger(QStringLiteral("UP01_LAST_COUNTER"), counter);
    check(editor.Update(), db, QStringLiteral("UP01_SYNC"));
}

void storeAll(DbSQLite& db, const ParsedDraw& draw, qint64 counter, DrawRankings& rankings)
{
    const auto& n = draw.numbers;
    const auto& e = draw.extras;
    const qint64 anno = draw.Year();
    const QString ora = draw.StoredTime();

    // Finished delays are read before the draw is added: the newest earlier draw of each number.
    std::array<qint64, 5> previous{};
    for (size_t i = 0; i < n.size(); ++i) {
        // A negative result means the number has no earlier draw; only values of 0 and above lead
        // to a delay row below.
        previous[i] = mDB::GetRs_ES01_PreviousCounter(db, n[i], counter);
        check(!db.Error(), db, QStringLiteral("ES01_ESTRAZIONI"));
    }
    // The ranking places are those before the draw is counted.
    const std::array<qint64, 10> pos = rankings.Positions(n);
    // Positions returns only the places, so a failed read is detected on the connection.
    check(!db.Error(), db, QStringLiteral("ST03_NUMBERS"));

    check(mDB::Insert_ES01(db, anno, draw.date, ora, n[0], n[1], n[2], n[3], n[4], e[0], e[1], e[2], e[3], e[4], counter),
          db, QStringLiteral("ES01_ESTRAZIONI"));
    const DrawStats s = ComputeDrawStats(n);
    check(mDB::Insert_ES04(db, anno, draw.date, ora, s.ranges[0], s.ranges[1], s.ranges[2], s.ranges[3], s.ranges[4],
                           s.pari, s.dispari, s.consecutivi, s.somma, s.distMin, s.distMax, s.distMed,
                           pos[0], pos[1], pos[2], pos[3], pos[4], pos[5], pos[6], pos[7], pos[8], pos[9]),
          db, QStringLiteral("ES04_STATS"));

    const std::array<qint64, 8> values = counts(s);
    const QString st01 = QStringLiteral("ST01_TOTAL_STATS");
    addCounts(db, st01, QStringLiteral("ST01_"),
              fetchOrCreate(db, st01, [&] { return mDB::GetRs_ST01(db); }, [&] { return mDB::Insert_ST01(db); }), values);
    // The sums are recomputed after the counts are added, so they include this draw.
    check(mDB::Update_ST01_SOMME(db), db, st01);

    const QString st02 = QStringLiteral("ST02_YEAR_STATS");
    addCounts(db, st02, QStringLiteral("ST02_"),
              fetchOrCreate(db, st02, [&] { return mDB::GetRs_ST02(db, anno); }, [&] { return mDB::Insert_ST02(db, anno); }),
              values);
    check(mDB::Update_ST02_SOMME(db, anno), db, st02);

    const QString st03 = QStringLiteral("ST03_NUMBERS");
    // Each of the five numbers gets its row created with count 0 when it is missing, and is then
    // counted.
    for (qint64 number : n) {
        countNumber(db, st03, QStringLiteral("ST03_"),
                    fetchOrCreate(db, st03, [&] { return mDB::GetRs_ST03(db, number); },
                                  [&] { return mDB::Insert_ST03(db, number, 0); }),
                    draw);
    }
    const QString st04 = QStringLiteral("ST04_YEAR_NUMBERS");
    for (qint64 number : n) {
        countNumber(db, st04, QStringLiteral("ST04_"),
                    fetchOrCreate(db, st04, [&] { return mDB::GetRs_ST04(db, anno, number); },
                                  [&] { return mDB::Insert_ST04(db, anno, number, 0); }),
                    draw);
    }

    for (size_t i = 0; i < n.size(); ++i) {
        // A previous counter of 100 and a current counter of 105 mean four draws passed without
        // the number: 105 - 100 - 1 = 4.
        if (previous[i] >= 0)
            check(mDB::Insert_ST05(db, n[i], counter - previous[i] - 1), db, QStringLiteral("ST05_NUM_RITARDI"));
    }
    // The sync point moves last and inside the same transaction, so it never names a draw whose
    // rows were rolled back.
    moveSyncPoint(db, draw, counter);
}

}  // namespace

QDateTime SyncPoint::DateTime() const
{
    // Missing or non-numeric parts read as 0. "21" gives 21:00, and "21:05:30" gives 21:05 with
    // the seconds dropped.
    const QStringList parts = ora.split(QLatin1Char(':'));
    const int hours = parts.value(0).trimmed().toInt();
    const int minutes = parts.value(1).trimmed().toInt();
    return QDateTime(date, QTime(hours, minutes));
}

namespace DrawStore {

std::optional<SyncPoint> ReadSyncPoint(DbSQLite& db)
{
    if (const std::optional<RecordSet> row = mDB::GetRs_UP01(db)) {
        const std::optional<QDate> date = row->DateValue(QStringLiteral("UP01_LAST_DATA"));
        // A sync row with an unreadable date is passed over, and the draw rows are asked instead.
        if (date)
            return SyncPoint{*date, row->StringValue(QStringLiteral("UP01_LAST_ORA")),
                             row->IntegerValue(QStringLiteral("UP01_LAST_COUNTER"))};
    }
    // After a failed read the answer is none, with no fallback to the draw rows.
    if (db.Error())
        return std::nullopt;
    // No synchronisation row: the newest stored draw stands in for it.
    const auto newest = db.SQLSelect(QStringLiteral("select ES01_DATA, ES01_ORA, ES01_COUNTER from ES01_ESTRAZIONI "
                                                    "order by ES01_ANNO desc, ES01_DATA desc, ES01_ORA desc limit 1"));
    if (!newest || newest->RecordCount() == 0)
        return std::nullopt;
    const std::optional<QDate> date = newest->DateValue(QStringLiteral("ES01_DATA"));
    if (!date)
        return std::nullopt;
    return SyncPoint{*date, newest->StringValue(QStringLiteral("ES01_ORA")), newest->IntegerValue(QStringLiteral("ES01_COUNTER"))};
}

bool IsStored(DbSQLite& db, const QDateTime& when)
{
    // The time is written with seconds 00, so only rows stored in that exact text form match. A
    // failed count reads as 1, which answers stored.
    return drawsAt(db, when.date(), when.time().toString(QStringLiteral("HH:mm:00"))).value_or(1) > 0;
}

Result StoreDraw(DbSQLite& db, const ParsedDraw& draw, qint64 counter, DrawRankings& rankings, QString* error)
{
    // Built before the try block, so the catch can roll it back.
    Transaction transaction(db);
    try {
        check(transaction.IsActive(), db, QStringLiteral("transazione"));
        // An already-stored draw returns before anything is written, without a commit.
        if (isStored(db, draw))
            return Result::AlreadyStored;
        storeAll(db, draw, counter, rankings);
        check(transaction.Commit(), db, QStringLiteral("transazione"));
    } catch (const Failure& failure) {
        // The rollback runs before the reason is handed out; check took the reason first, because
        // the rollback's own statements change the connection's error.
        transaction.Rollback();
        if (error)
            *error = failure.reason;
        return Result::Failed;
    }
    return Result::Stored;
}

}  // namespace DrawStore
