/*
 * Turns a comma-separated widths text into one pixel width per column. A first pass keeps the
 * entries that parse as non-negative integers and counts the rest as shared columns. A second pass
 * splits what the fixed columns leave among the shared ones. A column count of zero or less gives
 * an empty result.
 */
#include "ui/column_widths.h"

#include <QStringList>

std::vector<int> ColumnWidths(const QString& widths, int columns, int available, const std::vector<int>& least)
{
    const QStringList entries = widths.split(u',');
    std::vector<int> result(static_cast<size_t>(qMax(columns, 0)), -1);
    int fixed = 0;
    int stars = 0;
    for (int column = 0; column < columns; ++column) {
        bool ok = false;
        // value() gives an empty string past the list's end, which fails toInt, so missing entries
        // are shared columns, as are negative numbers.
        const int pixels = entries.value(column).trimmed().toInt(&ok);
        if (ok && pixels >= 0) {
            result[static_cast<size_t>(column)] = pixels;
            fixed += pixels;
        } else {
            ++stars;
        }
    }
    const int left = qMax(available - fixed, 0);
    int given = 0;
    int starIndex = 0;
    for (size_t column = 0; column < result.size(); ++column) {
        int& width = result[column];
        if (width >= 0)
            continue;
        ++starIndex;
        // The last share takes the rest, so the columns fill the grid exactly.
        width = starIndex == stars ? left - given : left / stars;
        given += width;
        if (column < least.size())
            width = qMax(width, least[column]);
    }
    return result;
}
