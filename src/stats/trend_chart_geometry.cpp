/*
 * Computes a trend chart's layout once, from the canvas size and the counts of columns and units,
 * and then maps mark indexes and values to pixels. Each conversion adds the margin and passes
 * through the clamp-and-truncate helper.
 */
#include "stats/trend_chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Cut toward zero; values far beyond any canvas are held where an int still holds them.
int truncated(double value) { return static_cast<int>(std::trunc(std::clamp(value, -1.0e6, 1.0e6))); }

}  // namespace

// Example: width 524 with a title 30 wide gives a plot width of 524 - 30 - 30 - 20 = 444; with 12
// columns the step is 37.0. A zero or negative count gives a step of 0, which puts every mark on
// the origin.
TrendChartGeometry::TrendChartGeometry(int width, int height, double axisTitleWidth, qint64 columns, qint64 units)
    : m_plotWidth(truncated(width - axisTitleWidth - kMargin - 20)),
      m_plotHeight(height - 2 * kMargin),
      m_columnStep(columns > 0 ? static_cast<double>(m_plotWidth) / static_cast<double>(columns) : 0),
      m_unitStep(units > 0 ? static_cast<double>(m_plotHeight) / static_cast<double>(units) : 0)
{
}

int TrendChartGeometry::ColumnX(qint64 i) const { return truncated(kMargin + static_cast<double>(i) * m_columnStep); }

int TrendChartGeometry::ValueY(qint64 value) const
{
    // Pixel y grows downward, so the value's height is subtracted from the horizontal axis's y at
    // kMargin + plotHeight.
    return truncated(kMargin + m_plotHeight - static_cast<double>(value) * m_unitStep);
}

int TrendChartGeometry::UnitFromTopY(qint64 j) const { return truncated(kMargin + static_cast<double>(j) * m_unitStep); }

QList<QPoint> TrendChartGeometry::Polyline(const QList<qint64>& values) const
{
    QList<QPoint> points;
    points.reserve(values.size() + 1);
    points.append(Origin());
    for (qsizetype i = 0; i < values.size(); ++i)
        points.append(QPoint(ColumnX(i + 1), ValueY(values[i])));
    return points;
}
