/*
 * Draws filled and outlined shapes on a QPainter so that they cover the pixels the header's rules
 * give. Rectangles and their outlines are built from fillRect, which covers whole pixel areas
 * without pen offsets. Ovals, rounded rectangles and lines are drawn antialiased, each between
 * save and restore. That way the caller's pen, brush and hints come back unchanged.
 */
#include "ui/pixel_shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace PixelShapes {

namespace {

QPen outlinePen(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    // Used by both outline functions.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

void FillRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour)
{
    p.fillRect(QRectF(x, y, w, h), colour);
}

void OutlineRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour, qreal pen)
{
    if (w <= 0 || h <= 0)
        return;
    // Each side is capped at half the smaller dimension so that opposite strips do not overlap.
    // With w = 10, h = 3 and pen = 2, the side is 1.5: the top and bottom strips meet, and the
    // side strips get height 0.
    const qreal side = qMin(pen, qMin(w, h) / 2);
    // Top and bottom strips span the full width, while the left and right strips fit between them,
    // so no pixel is filled twice.
    p.fillRect(QRectF(x, y, w, side), colour);
    p.fillRect(QRectF(x, y + h - side, w, side), colour);
    p.fillRect(QRectF(x, y + side, side, h - 2 * side), colour);
    p.fillRect(QRectF(x + w - side, y + side, side, h - 2 * side), colour);
}

void FillOval(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(x, y, w, h));
    p.restore();
}

void OutlineOval(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& colour, qreal pen)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(outlinePen(colour, pen));
    p.setBrush(Qt::NoBrush);
    // The ellipse is inset by half the pen because the stroke is centred on the path. This keeps
    // it inside x..x+w and y..y+h.
    p.drawEllipse(QRectF(x + pen / 2, y + pen / 2, w - pen, h - pen));
    p.restore();
}

void FillRoundRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, qreal arc, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (arc > 0)
        p.drawRoundedRect(QRectF(x, y, w, h), arc / 2, arc / 2);
    else
        p.drawRect(QRectF(x, y, w, h));
    p.restore();
}

void OutlineRoundRect(QPainter& p, qreal x, qreal y, qreal w, qreal h, qreal arc, const QColor& colour)
{
    if (arc <= 0) {
        // Without an arc the outline falls back to the fillRect-built rectangle.
        OutlineRect(p, x, y, w, h, colour);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(outlinePen(colour, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset and 1-pixel shrink put the 1-pixel stroke on pixel centres inside the
    // area.
    p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1), arc / 2, arc / 2);
    p.restore();
}

void Line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    // The half-pixel shift puts the line on pixel centres. The square cap extends half a pixel
    // past each end, so both end pixels are covered.
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    p.restore();
}

}  // namespace PixelShapes
