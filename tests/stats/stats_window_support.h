#pragma once

#include "builder/cont_crea_sistema.h"
#include "archive/archive_grid.h"
#include "ui/numbers55.h"

#include <QImage>
#include <QTest>
#include <functional>

// What the statistics windows' tests share: waiting for the end of a search, the pixels
// of a grid's cells and the numbers selected on the builder's board.
namespace StatsWindowSupport {

inline QList<qint64> SelectedOnBoard(const contCreaSistema& builder)
{
    QList<qint64> numbers;
    for (qint64 n = 1; n <= 55; ++n) {
        if (builder.oNumeri->Numeri[n] == 1)
            numbers.append(n);
    }
    return numbers;
}

// Runs the events until the condition holds; false after a generous wait.
inline bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

// A cell's rectangle in the viewport, rows past the last one included.
inline QRect CellRect(const ArchiveGrid& grid, int row, int column)
{
    return QRect(grid.columnViewportPosition(column), row * grid.RowHeight(), grid.columnWidth(column), grid.RowHeight());
}

// A pixel of a cell, at (x, y) inside the cell.
inline QRgb Pixel(ArchiveGrid& grid, int row, int column, int x, int y)
{
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = CellRect(grid, row, column);
    return image.pixel(cell.x() + x, cell.y() + y) & 0xFFFFFF;
}

}  // namespace StatsWindowSupport
