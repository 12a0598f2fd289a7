/*
 * Maps the builder board's 13 x 7 grid to pixels and numbers: cell sizes from the widget size, the
 * cells under a point, the number in an inner cell, and the numbers each selector selects. Numbers
 * fill the inner cells row by row, 11 to a row. So number n sits in column (n - 1) % 11 + 2 and
 * row (n - 1) / 11 + 2.
 */
#include "ui/numbers55_layout.h"

namespace Numbers55Layout {

namespace {

// A frame of numbers: the top side, the bottom side, then the left and the right side.
QList<qint64> frameNumbers(qint64 first, qint64 topEnd, qint64 bottomStart, qint64 bottomEnd)
{
    // For the outer frame (1, 11, 45, 55) the list is 1..11, 45..55, then 1, 12, 23, 34, 45 for
    // the left side and 11, 22, 33, 44, 55 for the right. For the middle row (25, 31, 25, 31), top
    // and bottom are the same seven numbers and the sides add only 25.
    QList<qint64> numbers;
    for (qint64 n = first; n <= topEnd; ++n)
        numbers.append(n);
    for (qint64 n = bottomStart; n <= bottomEnd; ++n)
        numbers.append(n);
    for (qint64 n = first; n <= bottomStart; n += 11)
        numbers.append(n);
    for (qint64 n = topEnd; n <= bottomStart; n += 11)
        numbers.append(n);
    return numbers;
}

}  // namespace

int CellWidth(int boardWidth)
{
    // Two pixels are reserved for the board's outline, which is drawn 1 pixel beyond the last
    // cell. Widths below 15 give a cell width of 0 or less.
    return (boardWidth - 2) / kColumns;
}

int CellHeight(int boardHeight)
{
    return (boardHeight - 2) / kRows;
}

QList<Cell> HitCells(qreal x, qreal y, int cellWidth, int cellHeight)
{
    QList<Cell> cells;
    // A board too small for whole-pixel cells hits nothing.
    if (cellWidth < 1 || cellHeight < 1)
        return cells;
    for (int c = 1; c <= kColumns; ++c) {
        if (x < (c - 1) * cellWidth || x > c * cellWidth)
            continue;
        for (int r = 1; r <= kRows; ++r) {
            if (y >= (r - 1) * cellHeight && y <= r * cellHeight)
                cells.append({c, r});
        }
    }
    return cells;
}

qint64 NumberAt(Cell cell)
{
    // This inverts the row-by-row numbering. Cell (5,3) gives 5 + 33 - 23 = 15, and cell (2,2)
    // gives 1.
    if (cell.column < 2 || cell.column > 12 || cell.row < 2 || cell.row > 6)
        return 0;
    return cell.column + 11 * cell.row - 23;
}

QList<qint64> SelectorNumbers(Cell cell)
{
    const int c = cell.column;
    const int r = cell.row;
    if ((r == 1 || r == kRows) && c >= 2 && c <= 12)
        return {c - 1, c + 10, c + 21, c + 32, c + 43};
    if (c == 1 && r >= 2 && r <= 6) {
        QList<qint64> row;
        // Row r holds 11 * (r - 2) + 1 through 11 * (r - 2) + 11, so row 2 holds 1..11.
        for (qint64 n = 11 * (r - 2) + 1; n <= 11 * (r - 2) + 11; ++n)
            row.append(n);
        return row;
    }
    // The corner lists step by 12 or by 10 through the block, which walks its two diagonals.
    if (c == 1 && r == 1)
        return {1, 13, 25, 37, 49};
    if (c == 1 && r == kRows)
        return {45, 35, 25, 15, 5};
    if (c == kColumns && r == 1)
        return {11, 21, 31, 41, 51};
    if (c == kColumns && r == kRows)
        return {55, 43, 31, 19, 7};
    // Rows 2 and 6 of the right column select the outer frame, rows 3 and 5 the inner frame, and
    // row 4 the middle row 25..31.
    if (c == kColumns && (r == 2 || r == 6))
        return frameNumbers(1, 11, 45, 55);
    if (c == kColumns && (r == 3 || r == 5))
        return frameNumbers(13, 21, 35, 43);
    if (c == kColumns && r == 4)
        return frameNumbers(25, 31, 25, 31);
    return {};
}

}  // namespace Numbers55Layout
