/*
 * Fetches one number's delay figures and sets up the chart that plots them on the fixed 151-unit
 * scale.
 */
#include "stats/delay_history.h"

#include "db/stats_queries.h"

namespace DelayHistory {

RitardiNumero Valori(DbSQLite& db, qint64 n)
{
    RitardiNumero valori;
    valori.Medio = mDB::GetRs_ST05_ValoreMedio(db, n, 0);
    valori.Massimo = mDB::GetRs_ST05_MaxValore(db, n);
    valori.NumUscite = mDB::GetRs_ST05_TotUscite(db, n);
    // The break point reuses the average query, this time given the average just found, so it must
    // come after Medio.
    valori.PuntoRottura = mDB::GetRs_ST05_ValoreMedio(db, n, valori.Medio);
    valori.Attuale = mDB::GetRs_ST05_RitardoAttuale(db, n);
    return valori;
}

QList<qint64> Ritardi(DbSQLite& db, qint64 n)
{
    QList<qint64> delays;
    auto rs = mDB::GetRs_ST05(db, n);
    if (!rs)
        return delays;
    // The vector is reserved to the record count before the delays are appended.
    delays.reserve(rs->RecordCount());
    for (; !rs->AfterLastRow(); rs->MoveNext())
        delays.append(rs->IntegerValue(QStringLiteral("ST05_RITARDO")));
    return delays;
}

TrendChartGeometry Geometry(int width, int height, double axisTitleWidth, qsizetype count)
{
    // The axis gets one part more than there are delays: 9 delays give 10 parts.
    return TrendChartGeometry(width, height, axisTitleWidth, count + 1, kScaleUnits);
}

QList<GridLine> Grid(const TrendChartGeometry& geometry)
{
    QList<GridLine> lines;
    // This gives seven lines, 140 down to 20. Each line sits kScaleUnits - value units from the
    // top, so 140 is 11 units below it.
    for (qint64 value = 140; value >= 20; value -= 20)
        lines.append({geometry.UnitFromTopY(kScaleUnits - value), value});
    return lines;
}

}  // namespace DelayHistory
