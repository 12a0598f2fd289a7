#pragma once

#include <QList>
#include <QtGlobal>

// The grid of the builder's board: 13 columns by 7 rows, the numbers 1..55 in the inner
// 11 x 5 cells and selector buttons in the ring around them. Columns and rows count from 1.
namespace Numbers55Layout {

inline constexpr int kColumns = 13;
inline constexpr int kRows = 7;

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

// Cell width and height of a board of the given size, in whole pixels.
int CellWidth(int boardWidth);
int CellHeight(int boardHeight);

// The cells a point falls in, both bounds included, column by column and top to bottom
// within a column: a point on a line between cells hits the cells on both sides.
QList<Cell> HitCells(qreal x, qreal y, int cellWidth, int cellHeight);

// The number a cell shows, or 0 for a selector cell.
qint64 NumberAt(Cell cell);

// The numbers a selector cell selects, in the order it handles them (a frame lists its
// corners twice); empty for a number cell.
QList<qint64> SelectorNumbers(Cell cell);

}  // namespace Numbers55Layout
