/*
 * Paints the program's pictures with QPainter into transparent ARGB images. Each Draw function
 * allocates width and height times scale through blank, then scales the painter by the same
 * factor, so all its coordinates stay in unscaled pixels. paintMark draws the product mark in a
 * 128-pixel square and is shared by both logos. star builds the five-point path used by the review
 * picture.
 */
#include "program_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QImage blank(int width, int height, int scale)
{
    // The image holds scale times the unscaled size, and the painter's scale maps drawing units
    // onto it.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The product's mark in a square of side 128: a rounded tile with five balls on it.
void paintMark(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4A95B0));
    // The tile is inset by 4 on every side and rounded by 24.
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
    const QPointF centres[] = {{40, 44}, {88, 44}, {64, 64}, {40, 84}, {88, 84}};
    const QColor colours[] = {QColor(0xFDC301), QColor(0xFEFEFE), QColor(0x0F7FFE), QColor(0xFEFEFE), QColor(0xFDC301)};
    for (int i = 0; i < 5; ++i) {
        painter.setBrush(colours[i]);
        painter.drawEllipse(centres[i], 15, 15);
    }
}

// Builds ten vertices 36° apart, starting straight up at -90°. Even vertices sit at radius and odd
// ones at 0.45 * radius, so a radius of 8 puts the inner corners at 3.6. The path is closed back
// to the first point.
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
    // The 128-pixel mark is shrunk to the 38-pixel bar height. save and restore keep this shrink
    // off the text drawn next.
    painter.scale(38.0 / 128.0, 38.0 / 128.0);
    paintMark(painter);
    painter.restore();

    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x333333));
    // The name starts at x = 46, beside the 38-pixel mark.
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

QImage DrawPlaySlip(int scale)
{
    const QColor ink(0xD9462B);
    const QColor paper(0xFFF6EC);
    QImage image = blank(300, 616, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    painter.setPen(QPen(ink, 1));
    painter.setBrush(paper);
    // The half-pixel offset centres the 1-pixel pen on pixel rows and columns, so the edge draws
    // as one sharp line. The same holds for the other .5 coordinates below.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 296, 612), 6, 6);

    QFont title(QStringLiteral("Open Sans"));
    title.setPixelSize(16);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(ink);
    painter.drawText(QRectF(0, 4, 297, 22), Qt::AlignCenter, QStringLiteral("QUINTAROLL"));
    QFont small(QStringLiteral("Open Sans"));
    small.setPixelSize(9);
    painter.setFont(small);
    painter.drawText(QRectF(0, 38, 297, 14), Qt::AlignCenter, QStringLiteral("SCHEDINA A 5 COLONNE"));
    painter.drawText(QRectF(0, 52, 297, 14), Qt::AlignCenter, QStringLiteral("5 numeri da 1 a 55 per colonna"));

    // The panels, their grids of boxes and the Extra box beside each one.
    for (int k = 0; k < 5; ++k) {
        // Panels start at y = 82, 155, 228, 301 and 374, each 65 high.
        const qreal top = 82 + 73 * k;
        painter.setPen(QPen(ink, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(24.5, top + 0.5, 226, 65));
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 10; ++c) {
                // The first five boxes of the top row have no number: they get a pale pen and no
                // fill, while every other box is outlined in ink and filled white.
                const bool numbered = r > 0 || c >= 5;
                painter.setPen(QPen(numbered ? ink : QColor(0xE8C4BA), 1));
                painter.setBrush(numbered ? QBrush(QColor(0xFFFFFF)) : QBrush(Qt::NoBrush));
                // Boxes are 7 x 5, so the tenth column reaches 28.5 + 15.2 * 9 + 7 ≈ 172.3, and
                // row 5 ends 62.5 below the panel top.
                painter.drawRect(QRectF(28.5 + 15.2 * c, top + 4.5 + 10.5 * r, 7, 5));
            }
        }
        painter.setPen(ink);
        painter.setFont(small);
        painter.drawText(QRectF(190, top + 6, 56, 12), Qt::AlignCenter, QStringLiteral("COLONNA"));
        painter.drawText(QRectF(190, top + 20, 56, 12), Qt::AlignCenter, QString::number(k + 1));
        painter.drawText(QRectF(254, top + 18, 40, 12), Qt::AlignCenter, QStringLiteral("EXTRA"));
        painter.setBrush(QColor(0xFFFFFF));
        // The Extra box at x = 270.5 lies past the panel's right edge at 250.5.
        painter.drawRect(QRectF(270.5, top + 32.5, 7, 5));
    }

    // Amount boxes and the reader's timing marks at the foot of the slip.
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(24.5, 460.5, 226, 60));
    painter.setFont(small);
    painter.drawText(QRectF(30, 464, 120, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CONCORSI"));
    painter.drawText(QRectF(150, 464, 96, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("IMPORTO"));
    for (int i = 0; i < 5; ++i) {
        painter.drawRect(QRectF(30.5 + 15.2 * i, 482.5, 7, 5));
        painter.drawRect(QRectF(150.5 + 15.2 * i, 482.5, 7, 5));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x222222));
    // Thirty marks, 4 wide and 12 high on a 9-pixel pitch, run from x = 12 to 277.
    for (int i = 0; i < 30; ++i)
        painter.drawRect(QRectF(12 + 9 * i, 590, 4, 12));
    painter.end();
    return image;
}
