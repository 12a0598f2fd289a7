// Rank ranges of the algorithm rules.
#include "common/debug_log.h"
#include "db/rankings.h"
#include "db/stats_queries.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>

namespace {

// Returns the entries at 1-based ranks from..to, cut off at the ranking's size, and nothing when
// from > to. Callers pass from of at least 1; for example, (50, 55) on 55 entries gives the last
// six.
std::vector<qint64> slice(const std::vector<qint64>& ranking, qint64 from, qint64 to)
{
    std::vector<qint64> out;
    for (qint64 rank = from; rank <= to && rank <= static_cast<qint64>(ranking.size()); ++rank)
        out.push_back(ranking[static_cast<size_t>(rank - 1)]);
    return out;
}

// The archive is built once for the whole suite and shared. The ES04_STATS update in
// StoredPositionsBecomeTodaysNumbers stays in place for any test of this suite that runs after it.
class RankRanges : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        archive = new StatsArchive;
        archive->AddRandomDraws(300, 11);
        // The newest day holds two draws sharing the number 9.
        archive->AddDraw(QDate(2030, 1, 1), QStringLiteral("13:00:00"), {9, 12, 23, 34, 45});
        archive->AddDraw(QDate(2030, 1, 1), QStringLiteral("20:00:00"), {1, 9, 20, 30, 40});
    }
    static void TearDownTestSuite()
    {
        delete archive;
        archive = nullptr;
    }
    static StatsArchive* archive;
};

// Filled by SetUpTestSuite and cleared by TearDownTestSuite.
StatsArchive* RankRanges::archive = nullptr;

}  // namespace

TEST_F(RankRanges, RankingRangesFollowTodaysRankings)
{
    DbSQLite& db = archive->db();
    const NumberRankings rankings = mDB::GetNumberRankings(db);
    // Every number 1..55 has a delay rank.
    ASSERT_EQ(rankings.ritardatari.size(), 55u);
    struct Case {
        qint64 from;
        qint64 to;
        qint64 expectFrom;  // the ranks expected, expectFrom..expectTo
        qint64 expectTo;
    };
    // from is raised to 1 and to is lowered to 55. A range with from > to, or one lying wholly
    // outside 1..55, gives nothing (written as 1..0). For example, {-3, 2} gives ranks 1..2 and
    // {50, 60} gives ranks 50..55.
    const Case cases[] = {
        {1, 5, 1, 5},     {1, 1, 1, 1},      {50, 60, 50, 55}, {55, 55, 55, 55}, {56, 60, 1, 0},
        {0, 5, 1, 5},     {-3, 2, 1, 2},     {5, 4, 1, 0},     {5, 3, 1, 0},     {10, -1, 1, 0},
        {-5, -1, 1, 0},   {1, 999, 1, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        EXPECT_EQ(mDB::GetRs_ST03_RitardatariDaA(db, c.from, c.to), slice(rankings.ritardatari, c.expectFrom, c.expectTo));
        EXPECT_EQ(mDB::GetRs_ST03_FrequentiDaA(db, c.from, c.to), slice(rankings.frequenti, c.expectFrom, c.expectTo));
    }
}

TEST_F(RankRanges, LatestDrawsKeepRepeatsAndCountDrawsNotDates)
{
    DbSQLite& db = archive->db();
    // Ranges count draws, newest first, not days. Draw 1 is the 20:00 draw and draw 2 the 13:00
    // draw of the same day, and the 9 both share is kept twice. Start 0 acts as 1. Draws 1..55
    // give 55 × 5 = 275 numbers. Beyond the 302 stored draws, nothing is returned.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(db, 1, 1), (std::vector<qint64>{1, 9, 20, 30, 40}));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(db, 1, 2), (std::vector<qint64>{1, 9, 20, 30, 40, 9, 12, 23, 34, 45}));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(db, 2, 2), (std::vector<qint64>{9, 12, 23, 34, 45}));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(db, 0, 1), (std::vector<qint64>{1, 9, 20, 30, 40}));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(db, 1, 55).size(), 275u);
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniDaA(db, 3, 2).empty());
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniDaA(db, 400, 410).empty());
}

TEST_F(RankRanges, StoredPositionsBecomeTodaysNumbers)
{
    DbSQLite& db = archive->db();
    const NumberRankings rankings = mDB::GetNumberRankings(db);
    // The newest draw's stored positions get a duplicate (3, 3), values outside 1..55 (60, 0) and
    // a NULL.
    archive->exec(QStringLiteral("update ES04_STATS set ES04_NUM1_RIT_POS = 3, ES04_NUM2_RIT_POS = 3, ES04_NUM3_RIT_POS = 10"
                                 ", ES04_NUM4_RIT_POS = 60, ES04_NUM5_RIT_POS = 0"
                                 ", ES04_NUM1_FREQ_POS = 10, ES04_NUM2_FREQ_POS = 55, ES04_NUM3_FREQ_POS = 2"
                                 ", ES04_NUM4_FREQ_POS = NULL, ES04_NUM5_FREQ_POS = 2"
                                 " where ES04_DATA = '2030-01-01' and ES04_ORA = '20:00:00'"));
    // Positions 3, 3 and 10 become the numbers at ranks 3 and 10, once each and in rank order; 60
    // and 0 map to nothing. The frequency positions 10, 55, 2, NULL, 2 give ranks 2, 10, 55.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(db, 1, 1),
              (std::vector<qint64>{rankings.ritardatari[2], rankings.ritardatari[9]}));
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(db, 1, 1),
              (std::vector<qint64>{rankings.frequenti[1], rankings.frequenti[9], rankings.frequenti[54]}));
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(db, 2, 1).empty());

    // Every stored position of the 55 newest draws, in ranking order, each number once.
    const auto numbers = mDB::GetRs_UltimeEstrazioniPosRitardoDaA(db, 2, 56);
    std::vector<qint64> positions;
    // Reads the stored delay positions of draws 2..56 as the reference; offset 1 skips the newest
    // draw.
    auto rs = db.SQLSelect(QStringLiteral("select * from ES04_STATS order by ES04_ANNO desc, ES04_DATA desc, ES04_ORA desc"
                                          " limit 55 offset 1"));
    ASSERT_TRUE(rs);
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        for (int i = 1; i <= 5; ++i)
            positions.push_back(rs->IntegerValue(QStringLiteral("ES04_NUM%1_RIT_POS").arg(i)));
    }
    std::vector<qint64> expected;
    // Walking ranks in order yields each ranked number once, whatever number of times its position
    // was stored.
    for (size_t rank = 1; rank <= rankings.ritardatari.size(); ++rank) {
        if (std::find(positions.begin(), positions.end(), static_cast<qint64>(rank)) != positions.end())
            expected.push_back(rankings.ritardatari[rank - 1]);
    }
    EXPECT_EQ(numbers, expected);
}

TEST(RankRangesEdges, EmptyTablesGiveEmptyListsAndFailuresOneLine)
{
    StatsArchive archive;
    {
        DebugLogCapture log;
        // An archive with no draws gives empty lists and no log line.
        EXPECT_TRUE(mDB::GetRs_ST03_RitardatariDaA(archive.db(), 1, 5).empty());
        EXPECT_TRUE(mDB::GetRs_ST03_FrequentiDaA(archive.db(), 1, 5).empty());
        EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniDaA(archive.db(), 1, 5).empty());
        EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(archive.db(), 1, 5).empty());
        EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(archive.db(), 1, 5).empty());
        EXPECT_TRUE(log.lines().isEmpty());
    }
    // Positions stored, but no number rows yet: nothing to map them on.
    archive.AddDraw(QDate(2024, 1, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5});
    // The stored position 1 has no number row left to map onto, so the list stays empty.
    archive.exec(QStringLiteral("update ES04_STATS set ES04_NUM1_RIT_POS = 1; delete from ST03_NUMBERS"));
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosRitardoDaA(archive.db(), 1, 1).empty());

    // Without ES04_STATS, the failure writes one line, beginning with the SQLite error and not a
    // function name.
    archive.exec(QStringLiteral("drop table ES04_STATS"));
    DebugLogCapture log;
    EXPECT_TRUE(mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(archive.db(), 1, 5).empty());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("1 - no such table")));
}
