/*
 * Turns frequency query results into ranking rows and reads numbers back out of a shown grid. Rows
 * writes the number cells in columns 1 to `numbers` and puts the count last, and RowNumbers and
 * ListedNumbers rely on that layout.
 */
#include "stats/freq_ranking.h"

#include "db/sql_literals.h"

namespace FreqRanking {

int Limit(int popupIndex)
{
    switch (popupIndex) {
    case 1:
        return 500;
    case 2:
        return 1000;
    case 3:
        return 5000;
    default:
        // Index 0 and any other unlisted index give 100.
        return 100;
    }
}

std::vector<QStringList> Rows(std::optional<RecordSet> rs, int numbers, int limit)
{
    std::vector<QStringList> rows;
    if (!rs)
        return rows;
    const QString degree = QStringLiteral("\u00B0");
    // MoveFirst rewinds the record set so it is read from its first row. CurrentRow counts from 0,
    // so a limit of 100 keeps rows 0 to 99.
    for (rs->MoveFirst(); !rs->AfterLastRow() && (limit <= 0 || rs->CurrentRow() < limit); rs->MoveNext()) {
        const QStringList parts = mDB::StringValueUTF8(*rs, QStringLiteral("Assieme")).split(u'-');
        QStringList cells{QString::number(rs->CurrentRow() + 1) + degree};
        for (int i = 0; i < numbers; ++i)
            cells.append((QStringLiteral("00") + parts.value(i)).right(2));
        cells.append(mDB::StringValueUTF8(*rs, QStringLiteral("TotVolte")));
        rows.push_back(cells);
    }
    return rows;
}

QList<qint64> RowNumbers(const GridContent& grid, int row, int numbers)
{
    QList<qint64> result;
    for (int column = 1; column <= numbers; ++column)
        result.append(LeadingNumber(grid.Cell(row, column)));
    return result;
}

QList<qint64> ListedNumbers(const GridContent& grid, int numbers, const std::function<bool(qint64)>& countTest)
{
    QList<qint64> result;
    for (int row = 0; row < grid.RowCount(); ++row) {
        // The count is read from the last cell. Every matching row adds all its numbers, so a
        // number can appear more than once in the result.
        if (countTest(LeadingNumber(grid.Cell(row, grid.ColumnCount() - 1))))
            result.append(RowNumbers(grid, row, numbers));
    }
    return result;
}

}  // namespace FreqRanking
