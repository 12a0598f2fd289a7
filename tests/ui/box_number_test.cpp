/*
 * Renders a BoxNumber and reads single pixels to check its layout. The layout is a caption strip
 * across the top quarter, a value area below it, an outline and rounded corners controlled by
 * Arco. The colours are set so that each region can be told apart. The font tests check that the
 * caption and the value fit between the side margins, shrinking the value font only when it would
 * not fit.
 */
#include "ui/box_number.h"

#include "support/widget_events.h"

#include <QFontMetricsF>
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
    // Row 12 lies inside the strip of a 100 pixel high box, and row 26 lies below it.
    EXPECT_EQ(Pixel(image, 85, 12), 0xCC66FEu) << "the caption strip is a quarter high";
    EXPECT_EQ(Pixel(image, 85, 26), 0xFFFFFEu) << "below the strip";
    EXPECT_EQ(Pixel(image, 85, 0), 0x00FF00u);
    EXPECT_EQ(Pixel(image, 85, 99), 0x00FF00u);
    // With the default arc the corner pixel is cut away, so it is not outline colour.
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
    // The value text and its colour are changed before RefreshPaint, and the render afterwards
    // must differ from the empty one.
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

// The texts of the delay-trend boxes, up to the four-digit count of an archive of 20,000
// draws: each stays inside the box, at the designed size where it fits.
TEST(BoxNumber, ValueAndCaptionStayInsideTheBox)
{
    BoxNumber box;
    box.resize(170, 100);
    box.TextSizeValore = 66;
    box.TextBoldValore = true;
    box.ColorValoreBack = QColor(QRgb(0xFFFFFE));
    box.ColorValoreText = QColor(QRgb(0x333333));
    box.Etichetta = QStringLiteral("Punto di Rottura");
    // The usable width is the box width less one text margin at each side.
    const qreal room = box.width() - 2 * BoxNumber::kMargineTesto;
    EXPECT_LE(QFontMetricsF(box.FontEtichetta()).horizontalAdvance(box.Etichetta), room);

    box.Valore = QStringLiteral("0");
    EXPECT_EQ(box.FontValore().pixelSize(), 66) << "a value that fits keeps the designed size";
    for (const char* value : {"-1", "150", "1843", "20000"}) {
        box.Valore = QString::fromLatin1(value);
        // Wider values must still measure within the room, so the font shrinks while staying bold.
        EXPECT_LE(QFontMetricsF(box.FontValore()).horizontalAdvance(box.Valore), room) << value;
        EXPECT_TRUE(box.FontValore().bold()) << value;
        // Nothing of the value within the margins at either side.
        const QImage image = Render(&box);
        // ASSERT stops the test at the first bad pixel, which keeps a failure from flooding the
        // output.
        for (int y = 30; y < 95; ++y) {
            // Columns 2 and 4, and their mirrors at width - 5 and width - 3, lie inside the side
            // margins. Rows 30 to 94 cover the value area below the caption strip.
            for (const int x : {2, 4, box.width() - 5, box.width() - 3})
                ASSERT_EQ(Pixel(image, x, y), 0xFFFFFEu) << value << " at " << x << "," << y;
        }
    }
}
