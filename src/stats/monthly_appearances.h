#pragma once

#include "stats/trend_chart_geometry.h"

#include <QList>
#include <QStringList>
#include <array>

class DbSQLite;

// How often each number came out month by month in one year, and the chart that shows it:
// twelve month marks on an axis cut into 13 parts, a fixed scale of 0 to 13 appearances.
namespace MonthlyAppearances {

constexpr qint64 kFirstYear = 2018;
constexpr qint64 kScaleTop = 13;

// Entry [n][m] is how many draws of the year held number n (1..55) among their five numbers
// in month m (1..12); entry 0 of either index stays 0.
using Counts = std::array<std::array<qint64, 13>, 56>;

// The counts of every number in the year, from one query; all 0 when it fails or finds no
// draw. Rows of a number outside 1..55 or of a month outside 1..12 are left out.
Counts OfYear(DbSQLite& db, qint64 year);

// The years offered, the current one first, down to 2018; the current year alone when the
// clock stands before 2018.
QStringList Years(qint64 currentYear);

// The chart on a canvas of that size, `monthTitleWidth` being the width of the title "Mesi".
TrendChartGeometry Geometry(int width, int height, double monthTitleWidth);

// The line of one number: the origin, then its count at each month mark 1..12.
QList<QPoint> Line(const TrendChartGeometry& geometry, const std::array<qint64, 13>& months);

}  // namespace MonthlyAppearances
