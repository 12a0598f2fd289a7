/*
 * Reads a year's totals per number and month into a fixed table, lists the years to offer, and
 * maps one number's months onto the trend chart.
 */
#include "stats/monthly_appearances.h"

#include "db/stats_queries.h"

namespace MonthlyAppearances {

Counts OfYear(DbSQLite& db, qint64 year)
{
    Counts counts{};
    auto rs = mDB::GetRs_ESXX_SumAnnoMesiNumeri(db, year);
    // A failed query gives no record set, so the loop never runs and the table stays all zero.
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        const qint64 number = rs->IntegerValue(QStringLiteral("NUMERO"));
        const qint64 month = rs->IntegerValue(QStringLiteral("MESE"));
        // The bounds keep both indexes inside the 56 by 13 table.
        if (number >= 1 && number <= 55 && month >= 1 && month <= 12)
            counts[static_cast<size_t>(number)][static_cast<size_t>(month)] = rs->IntegerValue(QStringLiteral("TOTALI"));
    }
    return counts;
}

QStringList Years(qint64 currentYear)
{
    QStringList years;
    for (qint64 year = currentYear; year >= kFirstYear; --year)
        years.append(QString::number(year));
    if (years.isEmpty())
        years.append(QString::number(currentYear));
    return years;
}

TrendChartGeometry Geometry(int width, int height, double monthTitleWidth)
{
    return TrendChartGeometry(width, height, monthTitleWidth, 13, kScaleTop);
}

QList<QPoint> Line(const TrendChartGeometry& geometry, const std::array<qint64, 13>& months)
{
    // Entry 0 is skipped, so only months 1 to 12 reach the polyline.
    return geometry.Polyline(QList<qint64>(months.begin() + 1, months.end()));
}

}  // namespace MonthlyAppearances
