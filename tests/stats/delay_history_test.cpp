// The delay history of a number: its value boxes, its delays and the chart's geometry.
#include "common/debug_log.h"
#include "stats/delay_history.h"
#include "chart_archives.h"

#include <gtest/gtest.h>

namespace {

TEST(DelayHistory, GeometryOfTheDesignedCanvas)
{
    // A canvas of 898 by 204 with a draw-axis title 60 pixels wide, and 99 delays.
    const TrendChartGeometry g = DelayHistory::Geometry(898, 204, 60, 99);
    EXPECT_EQ(g.PlotWidth(), 788);
    EXPECT_EQ(g.PlotHeight(), 144);
    EXPECT_DOUBLE_EQ(g.ColumnStep(), 7.88);
    EXPECT_EQ(g.Origin(), QPoint(30, 174));
    EXPECT_EQ(g.AxisTitleBaseline(), QPointF(823, 179));
    EXPECT_EQ(g.ColumnX(1), 37);
    EXPECT_EQ(g.ColumnX(2), 45);
    EXPECT_EQ(g.ColumnX(99), 810);

    const QList<DelayHistory::GridLine> grid = DelayHistory::Grid(g);
    const int ys[] = {40, 59, 78, 97, 116, 135, 154};
    ASSERT_EQ(grid.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(grid[i].y, ys[i]) << i;
        EXPECT_EQ(grid[i].value, 140 - 20 * i) << i;
    }

    // Fixed scale of 151 units; nothing is held to it.
    struct Case {
        qint64 delay;
        int y;
    };
    for (const Case c : {Case{0, 174}, Case{25, 150}, Case{150, 30}, Case{152, 29}, Case{200, -16}, Case{-1, 174}})
        EXPECT_EQ(g.ValueY(c.delay), c.y) << c.delay;

    // With no delay the one part is the whole axis.
    EXPECT_EQ(DelayHistory::Geometry(898, 204, 60, 0).ColumnX(1), 818);
    // One delay stands over the middle of the axis.
    EXPECT_EQ(DelayHistory::Geometry(898, 204, 60, 1).Polyline({25}), (QList<QPoint>{{30, 174}, {424, 150}}));
}

struct History : ::testing::Test {
    StatsArchive archive;
    void SetUp() override { ChartArchives::AddDelayHistories(archive); }
};

TEST_F(History, ValueBoxesOfASmallHistory)
{
    struct Case {
        qint64 number;
        DelayHistory::RitardiNumero values;
    };
    const Case cases[] = {
        // Average 9 (36 / 4), break point 15, the average of 9 and 21.
        {7, {9, 21, 4, 15, 4}},
        // Equal delays: the break point is the average.
        {3, {0, 0, 44, 0, 0}},
        // Out in the other 40 draws: 39 delays, four of them 1, the others 0.
        {1, {0, 1, 39, 0, 0}},
        // Never drawn, and no number at all.
        {50, {0, 0, 0, 0, -1}},
        {0, {0, 0, 0, 0, -1}},
    };
    for (const Case& c : cases) {
        const DelayHistory::RitardiNumero v = DelayHistory::Valori(archive.db(), c.number);
        EXPECT_EQ(v.Medio, c.values.Medio) << c.number;
        EXPECT_EQ(v.Massimo, c.values.Massimo) << c.number;
        EXPECT_EQ(v.NumUscite, c.values.NumUscite) << c.number;
        EXPECT_EQ(v.PuntoRottura, c.values.PuntoRottura) << c.number;
        EXPECT_EQ(v.Attuale, c.values.Attuale) << c.number;
    }
}

TEST_F(History, DelaysInTheOrderTheyWereRecorded)
{
    EXPECT_EQ(DelayHistory::Ritardi(archive.db(), 7), (QList<qint64>{2, 4, 9, 21}));
    EXPECT_TRUE(DelayHistory::Ritardi(archive.db(), 50).isEmpty());

    DebugLogCapture log;
    archive.exec(QStringLiteral("drop table ST05_NUM_RITARDI"));
    EXPECT_TRUE(DelayHistory::Ritardi(archive.db(), 7).isEmpty());
    EXPECT_EQ(log.lines().size(), 1);
}

}  // namespace
