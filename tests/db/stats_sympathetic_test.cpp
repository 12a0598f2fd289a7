// Sympathetic numbers: the numbers drawn most often in the draw after one holding the spy number.
#include "common/debug_log.h"
#include "db/stats_queries.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Result = std::array<qint64, 7>;

QDate dayOf(int counter) { return QDate(2024, 1, 1).addDays(counter); }

// Draws 1..count: the given ones where listed, a draw without the spy number 9 elsewhere.
void addDraws(StatsArchive& archive, int count, const std::map<int, std::array<int, 5>>& draws)
{
    for (int counter = 1; counter <= count; ++counter) {
        const auto it = draws.find(counter);
        archive.AddDraw(dayOf(counter), QStringLiteral("20:00:00"), it != draws.end() ? it->second : std::array<int, 5>{1, 2, 4, 5, 6},
                        {9, 10, 11, 12, 13});
    }
}

// The following draw of each draw holding n, counted per number: the most counted five by
// count, then by number, and the sum of their counts.
Result referenceResult(DbSQLite& db, qint64 n)
{
    QString sql = QStringLiteral("select T1.ES01_NUM1 as NUM1, T1.ES01_NUM2 as NUM2, T1.ES01_NUM3 as NUM3"
                                 ", T1.ES01_NUM4 as NUM4, T1.ES01_NUM5 as NUM5\n"
                                 "from ES01_ESTRAZIONI as TMAIN inner join ES01_ESTRAZIONI as T1"
                                 " on T1.ES01_COUNTER = TMAIN.ES01_COUNTER + 1\n"
                                 "where TMAIN.ES01_NUM1 = %1 or TMAIN.ES01_NUM2 = %1 or TMAIN.ES01_NUM3 = %1"
                                 " or TMAIN.ES01_NUM4 = %1 or TMAIN.ES01_NUM5 = %1\n")
                      .arg(n);
    std::map<qint64, qint64> counts;
    if (auto rs = db.SQLSelect(sql)) {
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            for (int i = 1; i <= 5; ++i)
                ++counts[rs->IntegerValue(QStringLiteral("NUM%1").arg(i))];
        }
    }
    std::vector<std::pair<qint64, qint64>> ranked;  // (-count, number)
    for (const auto& [number, count] : counts)
        ranked.push_back({-count, number});
    std::sort(ranked.begin(), ranked.end());
    Result result{};
    for (size_t i = 0; i < 5 && i < ranked.size(); ++i) {
        result[i + 1] = ranked[i].second;
        result[6] -= ranked[i].first;
    }
    return result;
}

}  // namespace

TEST(StatsSympathetic, WorkedExampleCountsTheFollowingDraw)
{
    StatsArchive archive;
    addDraws(archive, 22,
             {{10, {9, 20, 30, 40, 50}}, {11, {3, 14, 22, 37, 50}}, {20, {9, 21, 31, 41, 51}}, {21, {3, 8, 22, 41, 55}}});
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 9), (Result{0, 3, 22, 8, 14, 37, 7}));
    // One holding draw: its follower's five numbers, one count each.
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 20), (Result{0, 3, 14, 22, 37, 50, 5}));
    // 50 is followed by draw 11 itself and by the filler after it.
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 37), (Result{0, 1, 2, 4, 5, 6, 5}));
}

TEST(StatsSympathetic, NothingToCountGivesSevenZeros)
{
    StatsArchive archive;
    addDraws(archive, 3, {{3, {7, 17, 27, 37, 47}}});
    DebugLogCapture log;
    for (qint64 n : {7, 9, 0, 56, 30}) // newest draw only, extras only, outside 1..55, never drawn
        EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), n), (Result{})) << n;
    archive.exec(QStringLiteral("drop table ES01_ESTRAZIONI"));
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 1), (Result{}));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(StatsSympathetic, FewerThanFiveNumbersAndTheSpyNumberItself)
{
    StatsArchive archive;
    addDraws(archive, 4, {{1, {7, 15, 25, 35, 45}}, {2, {7, 16, 26, 36, 46}}, {3, {7, 40, 41, 42, 43}}});
    // 7 follows itself twice, then the filler after draw 3.
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 7), (Result{0, 7, 1, 2, 4, 5, 6}));
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 15), (Result{0, 7, 16, 26, 36, 46, 5}));

    // A stored draw of the next counter carries only three numbers 1..55.
    archive.exec(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA, ES01_NUM1, ES01_NUM2"
                                ", ES01_NUM3, ES01_NUM4, ES01_NUM5, ES01_COUNTER) values"
                                " (2025, '2025-01-01', '20:00:00', 33, 44, 54, NULL, 0, 6),"
                                " (2025, '2025-01-01', '21:00:00', 53, 2, 3, 4, 52, 5)"));
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 53), (Result{0, 33, 44, 54, 0, 0, 3}));
}

TEST(StatsSympathetic, FollowingDrawIsFoundByItsCounter)
{
    StatsArchive archive;
    addDraws(archive, 2, {});
    // Stored in the order of counters 3, 5, 4: the draw after 3 is the third row.
    archive.exec(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA, ES01_NUM1, ES01_NUM2"
                                ", ES01_NUM3, ES01_NUM4, ES01_NUM5, ES01_COUNTER) values"
                                " (2025, '2025-01-01', '20:00:00', 50, 51, 52, 53, 54, 3),"
                                " (2025, '2025-01-03', '20:00:00', 10, 11, 12, 13, 14, 5),"
                                " (2025, '2025-01-02', '20:00:00', 20, 21, 22, 23, 24, 4)"));
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 50), (Result{0, 20, 21, 22, 23, 24, 5}));
    EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), 20), (Result{0, 10, 11, 12, 13, 14, 5}));
}

TEST(StatsSympathetic, SameAsCountingTheFollowingDrawOfEveryHoldingDraw)
{
    StatsArchive archive;
    archive.AddRandomDraws(300, 5);
    for (qint64 n = 1; n <= 55; ++n)
        EXPECT_EQ(mDB::GetNumeriSimpatici(archive.db(), n), referenceResult(archive.db(), n)) << n;
}
