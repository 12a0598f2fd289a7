#include "ui/box_number.h"

#include "support/widget_events.h"

#include <gtest/gtest.h>

using namespace WidgetEvents;

TEST(BoxNumber, StripValueAreaAndOutline)
{
    BoxNumber box;
    box.resize(170, 100);
    box.ColorEtichettaBack = QColor(QRgb(0xCC66FE));
    box.ColorBorder = QColor(QRgb(0x00FF00));
    box.ColorValoreBack = QColor(QRgb(0xFFFFFE));
    box.Etichetta = QString();
    box.Valore = QString();
    QImage image = Render(&box);
    EXPECT_EQ(Pixel(image, 85, 12), 0xCC66FEu) << "the caption strip is a quarter high";
    EXPECT_EQ(Pixel(image, 85, 26), 0xFFFFFEu) << "below the strip";
    EXPECT_EQ(Pixel(image, 85, 0), 0x00FF00u);
    EXPECT_EQ(Pixel(image, 85, 99), 0x00FF00u);
    EXPECT_NE(Pixel(image, 0, 0), 0x00FF00u);

    box.Arco = 0;
    image = Render(&box);
    EXPECT_EQ(Pixel(image, 0, 0), 0x00FF00u) << "no arc, square corners";
}

TEST(BoxNumber, ValueShowsAfterRefresh)
{
    BoxNumber box;
    box.resize(170, 100);
    box.Valore = QString();
    const QImage empty = Render(&box);
    box.Valore = QStringLiteral("42");
    box.ColorValoreText = QColor(QRgb(0x74B243));
    box.RefreshPaint();
    EXPECT_NE(Render(&box), empty);
}

TEST(BoxNumber, StripIsAQuarterOfTheHeightTruncated)
{
    const struct {
        int height;
        int lastStripRow;
    } cases[] = {{100, 24}, {99, 23}, {42, 9}};
    for (const auto& c : cases) {
        BoxNumber box;
        box.resize(170, c.height);
        box.ColorEtichettaBack = QColor(QRgb(0xCC66FE));
        box.ColorValoreBack = QColor(QRgb(0xFFFFFE));
        box.Etichetta = QString();
        box.Valore = QString();
        const QImage image = Render(&box);
        EXPECT_EQ(Pixel(image, 85, c.lastStripRow), 0xCC66FEu) << c.height;
        EXPECT_EQ(Pixel(image, 85, c.lastStripRow + 1), 0xFFFFFEu) << c.height;
    }
}
