#pragma once

#include "stats/trend_chart_geometry.h"

#include <QList>

class DbSQLite;

// The finished delays of one number, the values that sum them up, and the chart of their
// history: one mark per delay on an axis cut into one part more than there are delays, a
// fixed scale of 151 units with grid lines at every 20 from 140 down to 20.
namespace DelayHistory {

constexpr qint64 kScaleUnits = 151;

// What the value boxes show of a number.
struct RitardiNumero {
    qint64 Medio = 0;         // the average of its finished delays, fraction dropped
    qint64 Massimo = 0;       // the largest
    qint64 NumUscite = 0;     // how many it has
    qint64 PuntoRottura = 0;  // the average of those not below the average
    qint64 Attuale = 0;       // the draws since it last came out; -1 when unknown
};

// The values of number n, asked in the order average, largest, count, break point, current
// delay. A number that no draw holds (0 among them) gives 0 for all but the current delay, -1.
RitardiNumero Valori(DbSQLite& db, qint64 n);

// The finished delays of number n in the order they were recorded; none when the query fails.
QList<qint64> Ritardi(DbSQLite& db, qint64 n);

// The chart on a canvas of that size for `count` delays, `axisTitleWidth` being the width of
// the title "Estrazioni".
TrendChartGeometry Geometry(int width, int height, double axisTitleWidth, qsizetype count);

struct GridLine {
    int y = 0;
    qint64 value = 0;
};
// The labelled grid lines, from 140 at the top down to 20.
QList<GridLine> Grid(const TrendChartGeometry& geometry);

}  // namespace DelayHistory
