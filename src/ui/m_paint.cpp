/*
 * Fills a list-grid cell in alternating row colours. DrawRowSetCell passes the selection colour as
 * both colours, so parity does not matter on the selected row.
 */
#include "ui/m_paint.h"

#include <QPainter>

namespace mPaint {

void DrawBackCell(QPainter& painter, const QRect& cell, qint64 row, qint64 /*column*/,
                  const QColor& evenRows, const QColor& oddRows)
{
    // In C++, -1 % 2 is -1, not 0, so negative odd rows take the odd colour.
    const QColor& colour = row % 2 == 0 ? evenRows : oddRows;
    painter.setBrush(colour);
    painter.fillRect(cell, colour);
}

void DrawRowSetCell(QPainter& painter, const QRect& cell, qint64 row, qint64 column, bool selected,
                    const QColor& evenRows, const QColor& oddRows, const QColor& selectedRow)
{
    if (selected)
        DrawBackCell(painter, cell, row, column, selectedRow, selectedRow);
    else
        DrawBackCell(painter, cell, row, column, evenRows, oddRows);
}

}  // namespace mPaint
