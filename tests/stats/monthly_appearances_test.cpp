// Monthly appearances of the numbers: the counts of a year and the chart's geometry.
#include "stats/monthly_appearances.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>

namespace {

using MonthlyAppearances::Counts;

TEST(MonthlyAppearances, GeometryOfTheDesignedCanvas)
{
    // A canvas of 524 by 230 with a month title 26 pixels wide.
    const TrendChartGeometry g = MonthlyAppearances::Geometry(524, 230, 26);
    // The plot is 448 by 170 pixels inside the 524 by 230 canvas.
    EXPECT_EQ(g.PlotWidth(), 448);
    EXPECT_EQ(g.PlotHeight(), 170);
    EXPECT_EQ(g.Origin(), QPoint(30, 200));
    // Origin x 30 plus the width of 448 puts the axis end at 478, leaving 46 pixels for the
    // 26-pixel title. The title baseline lies 5 pixels right of and below the axis end.
    EXPECT_EQ(g.AxisEnd(), QPoint(478, 200));
    EXPECT_EQ(g.AxisTitleBaseline(), QPointF(483, 205));

    // The month positions step by 448/13 from x 30, dropping the fraction. For example, month 2 is
    // 30 + 68.9, which gives 98.
    const int monthX[] = {64, 98, 133, 167, 202, 236, 271, 305, 340, 374, 409, 443};
    // The grid lines step by 13 from the plot top at y 30, one per unit.
    const int gridY[] = {43, 56, 69, 82, 95, 108, 121, 134, 147, 160, 173, 186};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(g.ColumnX(i), monthX[i - 1]) << i;
        EXPECT_EQ(g.UnitFromTopY(i), gridY[i - 1]) << i;
    }
    // The scale is fixed: 13 is the axis's top, more lies above it.
    struct Case {
        qint64 count;
        int y;
    };
    // One appearance is 170/13 pixels up from y 200, with the fraction dropped toward zero. A
    // count of 5 gives 200 - 65.4, so 134, and 40 gives -323.08, so -323, above the canvas.
    for (const Case c : {Case{0, 200}, Case{5, 134}, Case{13, 30}, Case{14, 16}, Case{40, -323}})
        EXPECT_EQ(g.ValueY(c.count), c.y) << c.count;
}

TEST(MonthlyAppearances, LineStartsAtTheOriginAndFallsToTheAxisInEmptyMonths)
{
    const TrendChartGeometry g = MonthlyAppearances::Geometry(524, 230, 26);
    // Entry 0 is left unused, so months[i] holds month i.
    std::array<qint64, 13> months{};
    months[2] = 5;
    months[4] = 14;
    const QList<QPoint> line = MonthlyAppearances::Line(g, months);
    // The line has 13 points: the origin, then one point per month.
    ASSERT_EQ(line.size(), 13);
    EXPECT_EQ(line[0], QPoint(30, 200));
    EXPECT_EQ(line[1], QPoint(64, 200));
    EXPECT_EQ(line[2], QPoint(98, 134));
    EXPECT_EQ(line[3], QPoint(133, 200));
    EXPECT_EQ(line[4], QPoint(167, 16));
    EXPECT_EQ(line[12], QPoint(443, 200));
}

TEST(MonthlyAppearances, CountsOfTheYearFromTheDrawsHoldingEachNumber)
{
    StatsArchive archive;
    // This draw falls in the previous year, so it must not be counted.
    archive.AddDraw(QDate(2023, 12, 31), QStringLiteral("20:00:00"), {7, 8, 9, 10, 11});
    // The second list holds the extra numbers, which the counts ignore.
    archive.AddDraw(QDate(2024, 1, 2), QStringLiteral("20:00:00"), {7, 8, 9, 10, 11}, {12, 13, 14, 15, 16});
    // Number 7 is in both January draws, whatever their time, so counts[7][1] is 2.
    archive.AddDraw(QDate(2024, 1, 3), QStringLiteral("13:00:00"), {7, 20, 30, 40, 50});
    archive.AddDraw(QDate(2024, 12, 3), QStringLiteral("20:00:00"), {7, 20, 31, 41, 55});
    // Rows that name no number of the board or no month of the year are left out.
    archive.exec(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA, ES01_NUM1, ES01_NUM2"
                                ", ES01_NUM3, ES01_NUM4, ES01_NUM5) values (2024, '2024-05-01', '20:00:00', 0, 56, 60, -1, NULL)"
                                ", (2024, 'not a date', '20:00:00', 1, 2, 3, 4, 5)"));

    const Counts counts = MonthlyAppearances::OfYear(archive.db(), 2024);
    EXPECT_EQ(counts[7][1], 2);
    EXPECT_EQ(counts[7][12], 1);
    EXPECT_EQ(counts[8][1], 1);
    EXPECT_EQ(counts[20][12], 1);
    EXPECT_EQ(counts[55][12], 1);
    // The extra numbers are not counted; nothing lands on entry 0 or outside the board.
    EXPECT_EQ(counts[12][1], 0);
    qint64 total = 0;
    for (const auto& months : counts) {
        for (const qint64 c : months)
            total += c;
    }
    // Three counted draws of five numbers each give 15. The inserted rows add nothing, the one
    // with a bad date included.
    EXPECT_EQ(total, 15);
    for (const auto& months : counts)
        EXPECT_EQ(months[0], 0);
    EXPECT_EQ(counts[0], (std::array<qint64, 13>{}));

    // A year with no draws gives all zeros.
    EXPECT_EQ(MonthlyAppearances::OfYear(archive.db(), 2022), Counts{});
    archive.exec(QStringLiteral("drop table ES01_ESTRAZIONI"));
    // When the table is gone, the result is the all-zero Counts rather than an error.
    EXPECT_EQ(MonthlyAppearances::OfYear(archive.db(), 2024), Counts{});
}

TEST(MonthlyAppearances, YearsFromTheCurrentOneDownTo2018)
{
    EXPECT_EQ(MonthlyAppearances::Years(2025),
              (QStringList{"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}));
    // When the current year is the floor or below it, only the current year is listed. It is never
    // raised to 2018.
    EXPECT_EQ(MonthlyAppearances::Years(2018), QStringList{"2018"});
    EXPECT_EQ(MonthlyAppearances::Years(2017), QStringList{"2017"});
}

}  // namespace
