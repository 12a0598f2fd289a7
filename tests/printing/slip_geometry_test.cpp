/*
 * Tests the geometry of the printed slip. It checks where the numbers 1 to 55 fall in a
 * ten-column, six-row grid that starts at the sixth cell. It checks the positions SlipGeometry
 * computes from a calibration and a sheet size in points. It checks how the left offset and
 * unusable slip sizes change those positions. It also checks how Schedine splits a run of columns
 * into slips of five. The expected coordinates are worked values for the default calibration on a
 * 990 by 2200 sheet.
 */
#include "printing/slip_geometry.h"

#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using mStampa::Calibrazione;
using mStampa::SlipGeometry;

namespace {

// A tight tolerance, since the expected values are the exact decimal results of the calibration
// arithmetic.
constexpr double kEps = 1e-9;

void expectPoint(QPointF actual, double x, double y)
{
    EXPECT_NEAR(actual.x(), x, kEps);
    EXPECT_NEAR(actual.y(), y, kEps);
}

void expectRect(const QRectF& actual, double x, double y, double w, double h)
{
    expectPoint(actual.topLeft(), x, y);
    EXPECT_NEAR(actual.width(), w, kEps);
    EXPECT_NEAR(actual.height(), h, kEps);
}

}  // namespace

// Number n takes cell n + 5 counted from 1, in rows of ten. For n = 25 that is cell 30, so column
// 10 of row 3; for n = 6 it is cell 11, so column 1 of row 2. Numbers outside 1 to 55, including
// both qint64 extremes, give column and row 0.
TEST(SlipGeometry, NumbersFillTheGridFromTheSixthBox)
{
    const struct {
        qint64 n;
        qint64 column;
        qint64 row;
    } cases[] = {
        {1, 6, 1},  {3, 8, 1},   {5, 10, 1},  {6, 1, 2},  {10, 5, 2}, {11, 6, 2}, {25, 10, 3},
        {40, 5, 5}, {46, 1, 6},  {55, 10, 6}, {0, 0, 0},  {56, 0, 0}, {-1, 0, 0},
        {std::numeric_limits<qint64>::max(), 0, 0},  {std::numeric_limits<qint64>::min(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mStampa::GetPosXX(c.n), c.column) << c.n;
        EXPECT_EQ(mStampa::GetPosYY(c.n), c.row) << c.n;
    }
    // row * 100 + column is a distinct key for each cell, so 55 keys prove that no two numbers
    // share a cell.
    QSet<qint64> boxes;
    for (qint64 n = 1; n <= 55; ++n) {
        const qint64 column = mStampa::GetPosXX(n);
        const qint64 row = mStampa::GetPosYY(n);
        EXPECT_FALSE(row == 1 && column <= 5) << n;
        boxes.insert(row * 100 + column);
    }
    EXPECT_EQ(boxes.size(), 55);
}

TEST(SlipGeometry, DefaultCalibrationOnASheetOf990By2200)
{
    // On this sheet the default calibration gives scales of 10.111 across and 10.011 down for each
    // millimetre of slip.
    const SlipGeometry slip(Calibrazione{}, 990, 2200);
    EXPECT_NEAR(slip.D(), 10.111, kEps);
    EXPECT_NEAR(slip.F(), 10.011, kEps);
    expectRect(slip.Panel(1), 117.2876, 313.3443, 758.325, 225.2475);
    EXPECT_NEAR(slip.Panel(2).top(), 558.6138, kEps);
    expectRect(slip.Box(1, 1, 1), 131.443, 329.3619, 29.3219, 17.0187);
    // Grid steps: 50.04945 between columns and 35.0385 between rows.
    EXPECT_NEAR(slip.Box(1, 2, 1).left() - slip.Box(1, 1, 1).left(), 50.04945, kEps);
    EXPECT_NEAR(slip.Box(1, 1, 2).top() - slip.Box(1, 1, 1).top(), 35.0385, kEps);
    // Number 1 is in column 6: 131.443 + 5 * 50.04945 = 381.69025. Number 55 is in the grid's last
    // cell, column 10 of row 6.
    expectPoint(slip.NumberBox(1, 1)->topLeft(), 381.69025, 329.3619);
    expectPoint(slip.NumberBox(1, 55)->topLeft(), 581.88805, 504.5544);
    expectPoint(slip.Box(1, 10, 6).topLeft(), 581.88805, 504.5544);
    expectRect(slip.Extra(1), 889.768, 329.3619, 29.3219, 17.0187);
    expectPoint(slip.TitleBaseline(), 117.2876, 83.0913);
    expectPoint(slip.LabelBaseline(1), 905.6456, 353.3883);

    // ExtraX and ExtraY move the extra box, here to about (991.9, 435.5) from (889.8, 329.4).
    Calibrazione extra;
    extra.ExtraX = 10.1;
    extra.ExtraY = 10.6;
    expectPoint(SlipGeometry(extra, 990, 2200).Extra(1).topLeft(), 991.8891, 435.4785);
}

TEST(SlipGeometry, NumbersOutsideTheGridHaveNoBox)
{
    const SlipGeometry slip(Calibrazione{}, 990, 2200);
    for (const qint64 n : {0, 56, -5, 1000})
        EXPECT_FALSE(slip.NumberBox(3, n)) << n;
}

// With zoom 1 and a sheet of the slip's own size, the scale is plain points per millimetre, 72 /
// 25.4, about 2.835.
TEST(SlipGeometry, ASheetOfTheSlipsSizeWithoutZoomHasItsOwnScale)
{
    Calibrazione calibrazione;
    calibrazione.ZoomX = 1;
    calibrazione.ZoomY = 1;
    // 99 x 220 mm at 72 units to the inch.
    const SlipGeometry slip(calibrazione, 99 * 72 / 25.4, 220 * 72 / 25.4);
    EXPECT_NEAR(slip.D(), 72 / 25.4, kEps);
    EXPECT_NEAR(slip.F(), 72 / 25.4, kEps);
}

// One millimetre of OffsetLeft shifts every panel, box, extra box, label and the title right by D,
// with y unchanged.
TEST(SlipGeometry, TheLeftOffsetMovesEverythingByOneMillimetre)
{
    Calibrazione moved;
    moved.OffsetLeft += 1;
    const SlipGeometry before(Calibrazione{}, 990, 2200);
    const SlipGeometry after(moved, 990, 2200);
    const QPointF step(before.D(), 0);
    for (int k = 1; k <= 5; ++k) {
        expectPoint(after.Panel(k).topLeft(), (before.Panel(k).topLeft() + step).x(), before.Panel(k).top());
        expectPoint(after.Box(k, 7, 4).topLeft(), (before.Box(k, 7, 4).topLeft() + step).x(), before.Box(k, 7, 4).top());
        expectPoint(after.Extra(k).topLeft(), (before.Extra(k).topLeft() + step).x(), before.Extra(k).top());
        expectPoint(after.LabelBaseline(k), (before.LabelBaseline(k) + step).x(), before.LabelBaseline(k).y());
    }
    expectPoint(after.TitleBaseline(), (before.TitleBaseline() + step).x(), before.TitleBaseline().y());
}

// Zero, negative, NaN and infinite slip sizes all give the same scales as the default calibration.
TEST(SlipGeometry, AnUnusableSlipSizeCountsAsTheDefault)
{
    const SlipGeometry reference(Calibrazione{}, 990, 2200);
    for (const double bad : {0.0, -99.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        Calibrazione calibrazione;
        calibrazione.SchedinaLarghezza = bad;
        calibrazione.SchedinaAltezza = bad;
        const SlipGeometry slip(calibrazione, 990, 2200);
        EXPECT_NEAR(slip.D(), reference.D(), kEps) << bad;
        EXPECT_NEAR(slip.F(), reference.F(), kEps) << bad;
    }
}

// Each pair is a slip's first column index and its column count. Start is counted from 1, so a
// start of 6 begins at index 5. A start of 0 or below begins at index 0. A start past the end
// gives one empty slip at start - 1, for example 19 for a start of 20. When all is false, only the
// slip at the start is returned.
TEST(SlipGeometry, ColumnsGoFiveToASlip)
{
    using Slips = QList<std::pair<qsizetype, int>>;
    const struct {
        qsizetype total;
        qint64 start;
        bool all;
        Slips slips;
    } cases[] = {
        {5, 1, true, {{0, 5}}},
        {10, 1, true, {{0, 5}, {5, 5}}},
        {12, 1, true, {{0, 5}, {5, 5}, {10, 2}}},
        {7, 1, true, {{0, 5}, {5, 2}}},
        {12, 1, false, {{0, 5}}},
        {12, 6, false, {{5, 5}}},
        {12, 6, true, {{5, 5}, {10, 2}}},
        {0, 1, true, {{0, 0}}},
        {3, 0, true, {{0, 3}}},
        {3, -7, true, {{0, 3}}},
        {12, 20, true, {{19, 0}}},
    };
    for (const auto& c : cases) {
        Slips slips;
        for (const mStampa::Schedina& s : mStampa::Schedine(c.total, c.start, c.all))
            slips.append({s.first, s.count});
        EXPECT_EQ(slips, c.slips) << c.total << " from " << c.start << (c.all ? " all" : " one");
    }
}
