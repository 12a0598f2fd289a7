#include "seed_icon.h"

#include <QPainter>
#include <QPainterPath>

QImage DrawSeedIcon()
{
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4A95B0));
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 22, 22);

    QPen pen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    // "Q": a ring with a tail at its lower right.
    painter.drawEllipse(QRectF(16, 34, 46, 58));
    painter.drawLine(QPointF(46, 78), QPointF(64, 96));

    // "5": top bar, stem, then a bowl opening to the left.
    QPainterPath five;
    five.moveTo(110, 36);
    five.lineTo(82, 36);
    five.lineTo(79, 60);
    five.cubicTo(QPointF(104, 52), QPointF(114, 66), QPointF(111, 78));
    five.cubicTo(QPointF(108, 94), QPointF(86, 98), QPointF(76, 88));
    painter.drawPath(five);

    painter.end();
    return image;
}
