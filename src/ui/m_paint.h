#pragma once

#include <QColor>
#include <QRect>
#include <QtGlobal>

class QPainter;

namespace mPaint {

// Paints the background of one list-grid cell: the whole cell in the even-row colour on
// rows 0, 2, 4... and in the odd-row colour otherwise (negative odd rows included). The
// column plays no part. The painter's brush is left set to the colour used.
void DrawBackCell(QPainter& painter, const QRect& cell, qint64 row, qint64 column,
                  const QColor& evenRows, const QColor& oddRows);

// The background of a cell in a column group: the selection colour on the selected row,
// the even-row and odd-row colours elsewhere.
void DrawRowSetCell(QPainter& painter, const QRect& cell, qint64 row, qint64 column, bool selected,
                    const QColor& evenRows, const QColor& oddRows, const QColor& selectedRow);

}  // namespace mPaint
