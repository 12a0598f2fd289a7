/*
 * Tests contRiepilogo, a panel of fixed prize amounts in two boxes. The amounts use a comma for
 * decimals and a dot for thousands. The stored default colours are reported by the getters but are
 * not painted until a setter runs, and the setters recolour the boxes, the border and every label.
 * PixelAt grabs the whole panel as an image.
 */
#include "archive/cont_riepilogo.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QRgb PixelAt(contRiepilogo& panel, int x, int y)
{
    // The mask drops the alpha byte so pixels compare as plain 0xRRGGBB values.
    return panel.grab().toImage().pixel(x, y) & 0xFFFFFF;
}

}  // namespace

TEST(contRiepilogo, ShowsTheFixedPrizes)
{
    contRiepilogo panel;
    QStringList amounts;
    for (QLabel* label : panel.Amounts())
        amounts << label->text();
    // The order is the order Amounts() returns, and the same value can appear in both groups.
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("2,00 €"), QStringLiteral("50,00 €"), QStringLiteral("1.000,00 €"),
                                    QStringLiteral("1.000.000,00 €"), QStringLiteral("4,00 €"),
                                    QStringLiteral("100,00 €"), QStringLiteral("1.000,00 €"),
                                    QStringLiteral("100.000,00 €")}));
    EXPECT_EQ(panel.lbl(0)->text(), QStringLiteral("Montepremi Quintaroll"));
    EXPECT_EQ(panel.lbl(7)->text(), QStringLiteral("Vincite Extra"));
    // The storico test expects the same top again after the page has been resized and restored.
    EXPECT_EQ(panel.lbl(1)->geometry().top(), 175);
}

TEST(contRiepilogo, DefaultsAreStoredButTheBoxesKeepTheirDesign)
{
    contRiepilogo panel;
    EXPECT_EQ(panel.ColorBack(), QColor(0xFFFBEC));
    EXPECT_EQ(panel.ColorBorder(), QColor(0x0F7FFE));
    EXPECT_EQ(panel.BorderWith(), 1);
    EXPECT_EQ(panel.ColorText(), QColor(0x0D6FDF));

    // Right after construction the box still shows its designed white back and black edge, not the
    // stored defaults.
    EXPECT_EQ(PixelAt(panel, 5, 20), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(panel, 0, 20), 0x000000u);
    EXPECT_EQ(PixelAt(panel, 5, 42), 0x7AB1C7u);  // the gap between the boxes
    EXPECT_EQ(panel.lbl(5)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST(contRiepilogo, SettersRecolourBothBoxesAndEveryLabel)
{
    contRiepilogo panel;
    panel.show();
    // The panel is resized to a height of 373 so the bottom border can be checked at y 372,
    // showing that the table box stretches with the panel.
    panel.resize(270, 373);
    panel.SetColorBorder(QColor(0x4A95B0));
    panel.SetColorBack(QColor(0xA4CAD9));
    panel.SetColorText(QColor(0x333333));

    EXPECT_EQ(PixelAt(panel, 5, 20), 0xA4CAD9u);
    EXPECT_EQ(PixelAt(panel, 5, 60), 0xA4CAD9u);
    EXPECT_EQ(PixelAt(panel, 0, 20), 0x4A95B0u);
    EXPECT_EQ(PixelAt(panel, 0, 200), 0x4A95B0u);
    EXPECT_EQ(PixelAt(panel, 100, 372), 0x4A95B0u);  // the table box follows the panel's height
    EXPECT_EQ(PixelAt(panel, 5, 42), 0x7AB1C7u);
    EXPECT_EQ(PixelAt(panel, 2, 60), 0xA4CAD9u);
    for (int index = 0; index <= 12; ++index)
        EXPECT_EQ(panel.lbl(index)->palette().color(QPalette::WindowText), QColor(0x333333)) << index;
    for (QLabel* amount : panel.Amounts())
        EXPECT_EQ(amount->palette().color(QPalette::WindowText), QColor(0x333333));

    // With width 3 the border covers x 0 to 2 and the back starts at x 3; at width 1, x 2 was
    // still back.
    panel.SetBorderWith(3);
    EXPECT_EQ(panel.BorderWith(), 3);
    EXPECT_EQ(PixelAt(panel, 2, 60), 0x4A95B0u);
    EXPECT_EQ(PixelAt(panel, 3, 60), 0xA4CAD9u);
}
