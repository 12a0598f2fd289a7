/*
 * Times the import's storing of one draw into a large archive. makeDraws builds a repeatable
 * series of draws. fillArchive bulk-writes the first 20,000 of them, with their statistics, in one
 * transaction. The benchmark then stores the remaining 200 one at a time through DrawStore, with
 * the debug log silenced and restored on every exit.
 */
#include "benchmark.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "db/sql_statement.h"
#include "db/transaction.h"
#include "sync/draw_block.h"
#include "sync/draw_rankings.h"
#include "sync/draw_stats.h"
#include "sync/draw_store.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kArchiveDraws = 20000;
constexpr int kTimedDraws = 200;

// Two draws a day from 1 January 2000, numbers from a fixed seed.
std::vector<ParsedDraw> makeDraws(int count)
{
    // A fixed seed gives every run the same draws, so timings compare across runs.
    std::mt19937 random(2024);
    std::vector<qint64> pool(55);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<ParsedDraw> draws;
    draws.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ParsedDraw draw;
        // Draws are paired by i / 2: draws 0 and 1 share the first day, at 9:05 and 20:30, and
        // draw 2 falls on the next day.
        draw.date = QDate(2000, 1, 1).addDays(i / 2);
        draw.hour = i % 2 == 0 ? 9 : 20;
        draw.minute = i % 2 == 0 ? 5 : 30;
        // After one shuffle, the first five of the pool become the numbers and the next five the
        // extras, so all ten are distinct.
        std::shuffle(pool.begin(), pool.end(), random);
        std::copy_n(pool.begin(), 5, draw.numbers.begin());
        std::copy_n(pool.begin() + 5, 5, draw.extras.begin());
        std::sort(draw.numbers.begin(), draw.numbers.end());
        std::sort(draw.extras.begin(), draw.extras.end());
        draws.push_back(draw);
    }
    return draws;
}

bool run(DbSQLite& db, const QString& sql, const QVariantList& values)
{
    // Prepares the statement on each call. It is used only for the few rows written after the draw
    // loop.
    const auto statement = db.Prepare(sql);
    return statement->BindAll(values) && statement->Execute();
}

// The archive as the import would have left it after the given draws, written in bulk.
bool fillArchive(DbSQLite& db, const std::vector<ParsedDraw>& draws)
{
    Transaction transaction(db);
    const auto es01 = db.Prepare(QStringLiteral("insert into ES01_ESTRAZIONI values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const auto es04 = db.Prepare(QStringLiteral("insert into ES04_STATS (ES04_ANNO, ES04_DATA, ES04_ORA, ES04_01_11, ES04_12_22, "
                                                "ES04_23_33, ES04_34_44, ES04_45_55, ES04_PARI, ES04_DISPARI, ES04_CONSECUTIVI, "
                                                "ES04_SOMMA, ES04_DIST_MIN, ES04_DIST_MAX, ES04_DIST_MED) "
                                                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const auto st05 = db.Prepare(QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (?, ?)"));
    // lastCounter holds each number's counter at its latest draw. A number drawn at counters 3 and
    // 7 gets a delay row of 7 - 3 - 1 = 3.
    std::map<qint64, qint64> lastCounter;
    std::map<std::pair<qint64, qint64>, qint64> yearCounts;
    std::map<qint64, qint64> counts;
    qint64 counter = 0;
    for (const ParsedDraw& d : draws) {
        ++counter;
        const QString date = d.date.toString(QStringLiteral("yyyy-MM-dd"));
        const auto& n = d.numbers;
        const auto& e = d.extras;
        if (!es01->BindAll({d.Year(), date, d.StoredTime(), n[0], n[1], n[2], n[3], n[4], e[0], e[1], e[2], e[3], e[4], counter})
            || !es01->Execute())
            return false;
        // Reset lets the same prepared statement be bound again for the next draw.
        es01->Reset();
        const DrawStats s = ComputeDrawStats(n);
        if (!es04->BindAll({d.Year(), date, d.StoredTime(), s.ranges[0], s.ranges[1], s.ranges[2], s.ranges[3], s.ranges[4],
                            s.pari, s.dispari, s.consecutivi, s.somma, s.distMin, s.distMax, s.distMed})
            || !es04->Execute())
            return false;
        es04->Reset();
        for (qint64 number : n) {
            // A number's first appearance has no earlier draw, so it writes no delay row.
            if (lastCounter.count(number)) {
                if (!st05->BindAll({number, counter - lastCounter[number] - 1}) || !st05->Execute())
                    return false;
                st05->Reset();
            }
            lastCounter[number] = counter;
            ++counts[number];
            ++yearCounts[{d.Year(), number}];
        }
    }
    // draws.back() needs a non-empty list. The benchmark always passes 20,000 draws.
    const ParsedDraw& last = draws.back();
    const QString lastDate = last.date.toString(QStringLiteral("yyyy-MM-dd"));
    for (const auto& [number, count] : counts) {
        if (!run(db, QStringLiteral("insert into ST03_NUMBERS values (?, ?, ?, ?, ?, ?)"),
                 {number, count, lastDate, last.Year(), lastDate, QStringLiteral("%1:00:00").arg(number % 24, 2, 10, QLatin1Char('0'))}))
            return false;
    }
    for (const auto& [key, count] : yearCounts) {
        if (!run(db, QStringLiteral("insert into ST04_YEAR_NUMBERS (ST04_ANNO, ST04_NUMBER, ST04_COUNT) values (?, ?, ?)"),
                 {key.first, key.second, count}))
            return false;
    }
    if (!db.SQLExecute(QStringLiteral("insert into ST01_TOTAL_STATS (ST01_ID) values (1)"))
        || !run(db, QStringLiteral("update UP01_SYNC set UP01_LAST_ANNO = ?, UP01_LAST_DATA = ?, UP01_LAST_ORA = ?, UP01_LAST_COUNTER = ?"),
                {last.Year(), lastDate, last.StoredTime(), counter}))
        return false;
    return transaction.Commit();
}

}  // namespace

// The mean time to store one draw with all its statistics (its own transaction) into an
// archive of 20,000 draws.
QUINTAROLL_BENCHMARK(import_ms_per_draw, "ms")
{
    QTemporaryDir folder;
    DbSQLite db;
    db.SetDatabaseFile(folder.filePath(QStringLiteral("Quintaroll.s3db")));
    if (!folder.isValid() || !db.CreateDatabaseFile() || !SeedDatabases::CreateArchive(db))
        return std::nullopt;
    const std::vector<ParsedDraw> draws = makeDraws(kArchiveDraws + kTimedDraws);
    // The first 20,000 draws are copied into a new vector. The last 200 stay for the timed part.
    if (!fillArchive(db, {draws.begin(), draws.begin() + kArchiveDraws}))
        return std::nullopt;

    // Made before the timer starts, so its construction is not part of the figure.
    ArchiveRankings rankings(db);
    const DebugLog::Sink previous = DebugLog::SetSink([](const QString&) {});
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kTimedDraws; ++i) {
        const ParsedDraw& draw = draws[static_cast<size_t>(kArchiveDraws + i)];
        // Counters continue from the bulk fill: the first timed draw gets 20,001, one past the
        // last counter written in bulk.
        if (DrawStore::StoreDraw(db, draw, kArchiveDraws + i + 1, rankings) != DrawStore::Result::Stored) {
            DebugLog::SetSink(previous);
            return std::nullopt;
        }
    }
    // The total nanoseconds become milliseconds, divided by the 200 timed draws to give the mean
    // per draw.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kTimedDraws;
    DebugLog::SetSink(previous);
    return ms;
}
