// A background read: a query on a worker with its own connection, its result handed over
// on the owner's thread, and a cancel that stops the query and drops the result.
#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/stats_queries.h"
#include "db/background_read.h"
#include "stats_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Runs the owner's events until the condition holds (false after a generous wait).
bool waitFor(const std::function<bool()>& condition)
{
    // Polls for up to 30 seconds and runs this thread's pending events on each pass, so a handover
    // that reaches the owner through its event loop can run. Each pass processes events for at
    // most 20 ms, and the 1 ms sleep keeps the loop from spinning.
    QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    // The condition is checked once more after the loop, so one that became true on the last pass
    // still counts; false means the deadline ran out first.
    return condition();
}

// The recursive part has no stop condition, so N yields 1, 2, 3, ... without end and count(*)
// never returns; only a cancel can end a statement that runs it.
const QString kEndless = QStringLiteral("with recursive N(I) as (select 1 union all select I + 1 from N) select count(*) from N");

}  // namespace

TEST(BackgroundRead, HandsTheRowsOverOnTheOwnersThread)
{
    StatsArchive archive;
    archive.AddDraw(QDate(2024, 1, 2), QStringLiteral("20:00:00"), {11, 22, 30, 40, 50});
    BackgroundRead search(archive.path());
    QThread* queryThread = nullptr;
    QThread* doneThread = nullptr;
    std::optional<RecordSet> rows;
    // Start takes two parts: the query, which runs on the worker with its own DbSQLite, and the
    // completion, which receives whatever the query returned, here a std::optional<RecordSet>.
    ASSERT_TRUE(search.Start(
        [&](DbSQLite& db) {
            queryThread = QThread::currentThread();
            return mDB::GetRs_StatsFreqGemelli1(db);
        },
        [&](std::optional<RecordSet> result) {
            doneThread = QThread::currentThread();
            rows = std::move(result);
        }));
    EXPECT_TRUE(search.IsRunning());
    // While a search is running, a second Start is refused with false, and the lambdas passed to
    // it never run.
    EXPECT_FALSE(search.Start([](DbSQLite&) { return 0; }, [](int) {}));
    // The completion runs on this thread, so it can only be called while waitFor is pumping events
    // here.
    ASSERT_TRUE(waitFor([&] { return doneThread != nullptr; }));
    EXPECT_FALSE(search.IsRunning());
    EXPECT_NE(queryThread, QThread::currentThread());
    EXPECT_EQ(doneThread, QThread::currentThread());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 2);

    // The connection is read-only, and the next search can start.
    bool written = true;
    // The delete runs on the worker's connection, which is read-only, so the completion receives
    // false.
    ASSERT_TRUE(search.Start([](DbSQLite& db) { return db.SQLExecute(QStringLiteral("delete from ES01_ESTRAZIONI")); },
                             [&](bool result) { written = result; }));
    ASSERT_TRUE(waitFor([&] { return !search.IsRunning(); }));
    EXPECT_FALSE(written);
}

TEST(BackgroundRead, AFailedOrEmptyQueryEndsLikeAnyOther)
{
    StatsArchive empty;
    TempFolder folder;
    DebugLogCapture log;
    // The same query runs once against an archive with no draws and once against a file that does
    // not exist. In both cases the completion must still be called, with an empty optional, rather
    // than the search hanging.
    for (const QString& file : {empty.path(), folder.file(QStringLiteral("missing.s3db"))}) {
        BackgroundRead search(file);
        bool ended = false;
        std::optional<RecordSet> rows;
        search.Start([](DbSQLite& db) { return mDB::GetRs_StatsFreqAmbi(db); },
                     [&](std::optional<RecordSet> result) {
                         ended = true;
                         rows = std::move(result);
                     });
        ASSERT_TRUE(waitFor([&] { return ended; })) << file.toStdString();
        EXPECT_FALSE(rows.has_value());
        EXPECT_FALSE(search.IsRunning());
    }
    // Each failure is expected to leave a debug log line with this prefix.
    EXPECT_TRUE(log.contains(QStringLiteral("BackgroundRead - ")));
}

TEST(BackgroundRead, CancelStopsTheQueryAndDropsItsResult)
{
    StatsArchive archive;
    // Cancelled while the query runs, and cancelled by destroying the search.
    for (const bool destroy : {false, true}) {
        auto search = std::make_unique<BackgroundRead>(archive.path());
        // This flag is atomic because the worker writes it while this thread polls it.
        std::atomic<bool> started{false};
        bool delivered = false;
        search->Start(
            [&](DbSQLite& db) {
                started = true;
                return db.SQLSelect(kEndless).has_value();
            },
            [&](bool) { delivered = true; });
        // This loop waits on the worker directly without processing events, since nothing has been
        // handed over yet.
        while (!started)
            QThread::msleep(1);
        // The extra 20 ms lets the endless select get under way, so the cancel interrupts a
        // running statement rather than one that has not yet begun.
        QThread::msleep(20);
        if (destroy) {
            search.reset();  // returns only once the query has stopped
        } else {
            search->Cancel();
            // IsRunning is already false when Cancel returns, before the worker has finished; Wait
            // then waits for the worker to end.
            EXPECT_FALSE(search->IsRunning());
            search->Wait();
        }
        // Any queued handover would run here, so delivered staying false shows that the cancelled
        // result was dropped.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(delivered) << destroy;
    }
}

TEST(BackgroundRead, AQueryStartedAfterTheCancelStopsToo)
{
    StatsArchive archive;
    BackgroundRead search(archive.path());
    std::atomic<bool> started{false};
    std::atomic<bool> cancelled{false};
    std::atomic<int> stopped{0};
    search.Start(
        [&](DbSQLite& db) {
            started = true;
            // The worker waits until this thread has called Cancel, so both selects begin only
            // after the cancel.
            while (!cancelled)
                QThread::msleep(1);
            // Neither statement was running when the cancel came.
            for (int i = 0; i < 2; ++i)
                stopped += !db.SQLSelect(kEndless) && db.ErrorCode() == 9 ? 1 : 0;
            return 0;
        },
        [](int) {});
    while (!started)
        QThread::msleep(1);
    search.Cancel();
    cancelled = true;
    search.Wait();
    // Both selects must fail with code 9. If one ran unhindered the test would hang, and if only
    // one were stopped the count would be 1.
    EXPECT_EQ(stopped, 2);
}
