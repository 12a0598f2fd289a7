#include "program_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QImage blank(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The product's mark in a square of side 128: a rounded tile with five balls on it.
void paintMark(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4A95B0));
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
    const QPointF centres[] = {{40, 44}, {88, 44}, {64, 64}, {40, 84}, {88, 84}};
    const QColor colours[] = {QColor(0xFDC301), QColor(0xFEFEFE), QColor(0x0F7FFE), QColor(0xFEFEFE), QColor(0xFDC301)};
    for (int i = 0; i < 5; ++i) {
        painter.setBrush(colours[i]);
        painter.drawEllipse(centres[i], 15, 15);
    }
}

QPainterPath star(const QPointF& centre, qreal radius)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point(centre.x() + r * qCos(angle), centre.y() + r * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage DrawTopBarLogo(int scale)
{
    QImage image = blank(190, 38, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.save();
    painter.scale(38.0 / 128.0, 38.0 / 128.0);
    paintMark(painter);
    painter.restore();

    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x333333));
    painter.drawText(QRectF(46, 0, 144, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quintaroll"));
    painter.end();
    return image;
}

QImage DrawAboutLogo(int scale)
{
    QImage image = blank(128, 128, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintMark(painter);
    painter.end();
    return image;
}

QImage DrawReviewPicture(int scale)
{
    QImage image = blank(110, 50, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x333333));
    for (int i = 0; i < 5; ++i)
        painter.drawPath(star(QPointF(19 + 18 * i, 15), 8));

    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x333333));
    painter.drawText(QRectF(0, 26, 110, 22), Qt::AlignCenter, QStringLiteral("Recensisci"));
    painter.end();
    return image;
}
