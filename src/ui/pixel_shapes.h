#pragma once

#include <QColor>
#include <QtGlobal>

class QPainter;

// Shapes drawn the way the controls are laid out: a rectangle at (x, y) of width w and height
// h covers exactly the pixels x..x+w-1 and y..y+h-1, an outline lies inside that area, and a
// rounded corner is given by the width and height of its arc (twice Qt's radius).
namespace PixelShapes {

void FillRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour);
void OutlineRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour, qreal pen = 1);
void FillOval(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour);
void OutlineOval(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour, qreal pen = 1);
void FillRoundRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, qreal arc, const QColor& colour);
void OutlineRoundRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, qreal arc, const QColor& colour);

// A 1-pixel line through the pixels of both end points.
void Line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2, const QColor& colour);

}  // namespace PixelShapes
