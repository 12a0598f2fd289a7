// The colour tables: the rankings of the numbers and the cells' geometry and colours.
#include "common/debug_log.h"
#include "stats/colour_table.h"
#include "chart_archives.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using ColourTable::Fill;

// Cells are 40-pixel squares, 11 to a row in number order. Number 11 ends the first row at x 400
// and 12 starts the second row at y 40. Number 34 is the first of the fourth row, since (34 - 1) /
// 11 = 3, and 55 closes the fifth row.
TEST(ColourTable, CellOfEachNumber)
{
    struct Case {
        qint64 n;
        QPoint corner;
    };
    for (const Case c : {Case{1, {0, 0}}, Case{11, {400, 0}}, Case{12, {0, 40}}, Case{34, {0, 120}}, Case{55, {400, 160}}})
        EXPECT_EQ(ColourTable::Cell(c.n), QRect(c.corner, QSize(40, 40))) << c.n;
}

TEST(ColourTable, FillFollowsTheRank)
{
    struct Case {
        std::optional<qint64> rank;
        Fill fill;
    };
    // Rank r gives red 3r and green 255 - 3r, so rank 55 is (165, 90, 0). From rank 85 on, the
    // fill stays (255, 0, 0), even for the largest qint64. Ranks 0 and below stay pure green, and
    // only a missing rank gives the neutral fill.
    const Case cases[] = {
        {1, {3, 252, 0}},     {2, {6, 249, 0}},   {55, {165, 90, 0}}, {85, {255, 0, 0}},
        {500, {255, 0, 0}},   {0, {0, 255, 0}},   {-4, {0, 255, 0}},  {std::nullopt, ColourTable::kNeutralFill},
        {std::numeric_limits<qint64>::max(), {255, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourTable::CellFill(c.rank), c.fill) << c.rank.value_or(-999);
}

TEST(ColourTable, TextsOfACell)
{
    // The number centred across, (H - h) / 2 + 10 above the bottom; the value ending 4
    // pixels inside the right edge, 4 above the bottom, and reaching left past a narrow cell.
    const QRect cell = ColourTable::Cell(13);
    // Cell 13 spans 40..80 both ways, so x = 40 + (40 - 21) / 2 = 49.5 and y = 80 - ((40 - 27) / 2
    // + 10) = 63.5.
    EXPECT_EQ(ColourTable::NumberBaseline(cell, 21, 27), QPointF(49.5, 63.5));
    // The value ends at the right edge, 80 - 4 - 12 = 64, with its baseline at 80 - 4 = 76.
    EXPECT_EQ(ColourTable::ValueBaseline(cell, 12), QPointF(64, 76));
    // A 50-pixel value in cell 1 starts at 40 - 4 - 50 = -14, left of the cell.
    EXPECT_EQ(ColourTable::ValueBaseline(ColourTable::Cell(1), 50), QPointF(-14, 36));
}

struct Tables : ::testing::Test {
    StatsArchive archive;
    void SetUp() override { ChartArchives::AddEveryNumber(archive); }
};

// Both maps must hold each number from 1 to 55, and 55 distinct ranks running from 1 to 55 make
// the ranks exactly 1..55.
void expectRanksOneTo55(const ColourTable::Classifica& table)
{
    ASSERT_EQ(table.dicPos.size(), 55);
    ASSERT_EQ(table.dicNumeri.size(), 55);
    std::set<qint64> ranks;
    for (qint64 n = 1; n <= 55; ++n) {
        ASSERT_TRUE(table.dicPos.contains(QString::number(n))) << n;
        ranks.insert(table.dicPos.value(QString::number(n)));
    }
    EXPECT_EQ(ranks.size(), 55u);
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), 55);
}

TEST_F(Tables, FrequencyRanksTheMostDrawnFirstAndTiesTakeDistinctRanks)
{
    const ColourTable::Classifica table = ColourTable::PerFrequenza(archive.db());
    expectRanksOneTo55(table);
    // 1, 2 and 3 were drawn three times; 4, 6, 7 and 8 twice; the others once.
    struct Case {
        const char* key;
        qint64 rank;
        const char* count;
    };
    // Equal counts keep number order: 4, 6, 7 and 8 take ranks 4 to 7, and the numbers drawn once
    // start at rank 8 with 5. The counts come as text.
    for (const Case c : {Case{"1", 1, "3"}, Case{"3", 3, "3"}, Case{"4", 4, "2"}, Case{"8", 7, "2"}, Case{"5", 8, "1"},
                         Case{"55", 55, "1"}}) {
        EXPECT_EQ(table.dicPos.value(QLatin1String(c.key)), c.rank) << c.key;
        EXPECT_EQ(table.dicNumeri.value(QLatin1String(c.key)), QLatin1String(c.count)) << c.key;
    }
}

TEST_F(Tables, DelayRanksTheLongestAbsentFirstWithTheDateOfItsLastAppearance)
{
    ColourTable::Classifica table = ColourTable::PerRitardo(archive.db());
    expectRanksOneTo55(table);
    // Number 5 was drawn only in the first draw, on 5 March; 55 closes the eleventh draw, ten days
    // later. Dates are shown as dd/MM/yy.
    EXPECT_EQ(table.dicPos.value(QStringLiteral("5")), 1);
    EXPECT_EQ(table.dicNumeri.value(QStringLiteral("5")), QStringLiteral("05/03/24"));
    EXPECT_EQ(table.dicNumeri.value(QStringLiteral("55")), QStringLiteral("15/03/24"));
    // The five numbers of the latest draw take the last five ranks.
    std::set<qint64> latest;
    for (const char* key : {"1", "2", "3", "7", "8"}) {
        latest.insert(table.dicPos.value(QLatin1String(key)));
        EXPECT_EQ(table.dicNumeri.value(QLatin1String(key)), QStringLiteral("17/03/24")) << key;
    }
    EXPECT_EQ(latest, (std::set<qint64>{51, 52, 53, 54, 55}));

    // A number without a last date is the longest absent, and shows no date.
    archive.exec(QStringLiteral("update ST03_NUMBERS set ST03_LAST = NULL where ST03_NUMBER = 30"));
    table = ColourTable::PerRitardo(archive.db());
    EXPECT_EQ(table.dicPos.value(QStringLiteral("30")), 1);
    EXPECT_EQ(table.dicNumeri.value(QStringLiteral("30")), QString());
    EXPECT_EQ(table.dicPos.value(QStringLiteral("5")), 2);
}

TEST(ColourTable, EmptyOrUnreadableArchiveGivesEmptyTables)
{
    StatsArchive archive;
    // A fresh archive has no draws and gives empty maps for both rankings.
    for (const auto& table : {ColourTable::PerFrequenza(archive.db()), ColourTable::PerRitardo(archive.db())}) {
        EXPECT_TRUE(table.dicPos.isEmpty());
        EXPECT_TRUE(table.dicNumeri.isEmpty());
    }
    DebugLogCapture log;
    // With the per-number table gone, each ranking fails, logs one line and still returns empty
    // maps.
    archive.exec(QStringLiteral("drop table ST03_NUMBERS"));
    EXPECT_TRUE(ColourTable::PerFrequenza(archive.db()).dicPos.isEmpty());
    EXPECT_TRUE(ColourTable::PerRitardo(archive.db()).dicPos.isEmpty());
    EXPECT_EQ(log.lines().size(), 2);
}

}  // namespace
