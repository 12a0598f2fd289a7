/*
 * Reads the rankings of the 55 numbers from the stats database and lays them out on the colour
 * grid. ranked walks a record set in its order, giving each number its rank from 1 and the text a
 * getter builds. The other functions map a number to its cell, a rank to a fill, and a text size
 * to its baseline.
 */
#include "stats/colour_table.h"

#include "db/sql_literals.h"
#include "db/stats_queries.h"

#include <algorithm>
#include <functional>

namespace ColourTable {

namespace {

// This row limit is well above the 55 numbers.
constexpr qint64 kAllRows = 999;

Classifica ranked(std::optional<RecordSet> rs, const std::function<QString(const RecordSet&)>& value)
{
    Classifica classifica;
    if (!rs)
        return classifica;
    qint64 rank = 0;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        ++rank;
        // The key is trimmed so that " 7" and "7" are the same key. A number listed twice keeps
        // its last text and its later rank.
        const QString key = rs->StringValue(QStringLiteral("ST03_NUMBER")).trimmed();
        classifica.dicNumeri.insert(key, value(*rs));
        classifica.dicPos.insert(key, rank);
    }
    return classifica;
}

}  // namespace

Classifica PerFrequenza(DbSQLite& db)
{
    return ranked(mDB::GetRs_ST03_Frequenti(db, kAllRows), [](const RecordSet& row) {
        return QString::number(row.IntegerValue(QStringLiteral("ST03_COUNT")));
    });
}

Classifica PerRitardo(DbSQLite& db)
{
    return ranked(mDB::GetRs_ST03_Ritardatari(db, kAllRows), [](const RecordSet& row) {
        return mDB::ItalianShortDate(row, QStringLiteral("ST03_LAST")).trimmed();
    });
}

QRect Cell(qint64 n)
{
    const int index = static_cast<int>(n - 1);
    // n = 12 gives index 11, which is column 0 of row 1, so the cell is QRect(0, 40, 40, 40).
    return QRect(kCellSize * (index % kColumns), kCellSize * (index / kColumns), kCellSize, kCellSize);
}

Fill CellFill(const std::optional<qint64>& rank)
{
    if (!rank)
        return kNeutralFill;
    // Rank 10 gives red 30 and green 225. The rank is clamped to 85, so any rank from 85 up gives
    // red 255 and green 0.
    const int red = static_cast<int>(3 * std::clamp<qint64>(*rank, 0, 85));
    return Fill{red, 255 - red, 0};
}

QPointF NumberBaseline(const QRect& cell, double w, double h)
{
    const double H = cell.height();
    return QPointF(cell.x() + (cell.width() - w) / 2, cell.y() + H - (H - h) / 2 - 10);
}

QPointF ValueBaseline(const QRect& cell, double w)
{
    return QPointF(cell.x() + cell.width() - w - 4, cell.y() + cell.height() - 4.0);
}

}  // namespace ColourTable
