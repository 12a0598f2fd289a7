/*
 * Pins the eight fixed window palette colours and checks how mPaint::DrawBackCell picks and fills
 * a row's background.
 */
#include "ui/m_color.h"
#include "ui/m_paint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(mColor, PaletteHoldsTheEightColours)
{
    const struct {
        QColor colour;
        QRgb expected;
    } cases[] = {
        {mColor::WindowBackground(), 0x7AB1C7}, {mColor::WindowTopBarBack(), 0xA4CAD9},
        {mColor::WindowBorder(), 0x4A95B0},     {mColor::WindowTopBarText(), 0x333333},
        {mColor::TextBoxText(), 0x333333},      {mColor::WindowBackText(), 0xFEFEFE},
        {mColor::TextBoxBack(), 0xFEFEFE},      {mColor::WindowMidBarBack(), 0x4E95AA},
    };
    for (const auto& c : cases) {
        // Masking drops the alpha byte, which is checked separately to be opaque.
        EXPECT_EQ(c.colour.rgb() & 0xFFFFFF, c.expected);
        EXPECT_EQ(c.colour.alpha(), 255);
    }
}

TEST(mPaint, DrawBackCellAlternatesByRowAndCoversTheCell)
{
    const QColor even(QRgb(0xFFFFFF));
    const QColor odd(QRgb(0xE0E0E0));
    const struct {
        qint64 row;
        qint64 column;
        QColor expected;
    } cases[] = {{0, 0, even}, {2, 5, even}, {1, 0, odd}, {-1, 3, odd}, {3, -2, odd}, {-2, 1, even}};
    for (const auto& c : cases) {
        QImage cell(40, 18, QImage::Format_RGB32);
        cell.fill(Qt::magenta);
        QPainter painter(&cell);
        mPaint::DrawBackCell(painter, cell.rect(), c.row, c.column, even, odd);
        // The helper leaves the chosen colour as the painter's brush.
        EXPECT_EQ(painter.brush().color(), c.expected) << "row " << c.row;
        painter.end();
        // The four corners show the fill covers the whole rectangle.
        for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 17), QPoint(39, 17)})
            EXPECT_EQ(cell.pixelColor(corner), c.expected) << "row " << c.row;
    }
}
