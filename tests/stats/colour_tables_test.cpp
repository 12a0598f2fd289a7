// The frequency and delay colour tables: their ranking at opening and the cells they paint.
#include "common/web_site.h"
#include "stats/w_stats_cronomia_freq.h"
#include "stats/w_stats_cronomia_rit.h"
#include "chart_archives.h"
#include "support/recording_url_opener.h"
#include "support/widget_events.h"
#include "ui/cust_button.h"
#include "ui/rectangle_shape.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using WidgetEvents::Pixel;

struct ColourTables : ::testing::Test {
    StatsArchive archive;
    // Each window opens over the thirteen-draw archive, where 1 ranks first by frequency and 5
    // ranks first by delay.
    void SetUp() override { ChartArchives::AddEveryNumber(archive); }
};

// The fill of number n's cell, inside its outline and away from its texts.
QRgb cellFill(const QImage& image, qint64 n)
{
    // Going 2 pixels in from the top-left corner clears the outline drawn on the cell's edge
    // pixels.
    const QRect cell = ColourTable::Cell(n);
    return Pixel(image, cell.x() + 2, cell.y() + 2);
}

// Packs a fill as 0xRRGGBB with no alpha, the form the grabbed pixels are compared in; (3, 252, 0)
// gives 0x03FC00.
QRgb rgb(const ColourTable::Fill& fill) { return static_cast<QRgb>(fill.red << 16 | fill.green << 8 | fill.blue); }

TEST_F(ColourTables, FrequencyTableOpensRankedAndPaintsEachCellByItsRank)
{
    wStatsCronomiaFreq window(archive.db());
    // The window is fixed at its designed size.
    EXPECT_EQ(window.size(), QSize(600, 440));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Cronomia Frequenze"));
    EXPECT_EQ(window.lblTitle->text(), QStringLiteral("Tavola Cromatica Frequenze"));
    EXPECT_EQ(window.lblTitle->palette().color(QPalette::WindowText), QColor(QRgb(0xFEFEFE)));
    EXPECT_EQ(window.rctFascia->FillColor(), QColor(QRgb(0x4E95AA)));
    EXPECT_EQ(window.dicPos.size(), 55);
    EXPECT_EQ(window.dicPos.value(QStringLiteral("1")), 1);
    EXPECT_EQ(window.dicNumeri.value(QStringLiteral("1")), QStringLiteral("3"));

    window.show();
    const QImage image = window.picNumeri->grab().toImage();
    // 440 by 200 pixels is the 11 by 5 grid of 40-pixel cells.
    ASSERT_EQ(image.size(), QSize(440, 200));
    // Ranks 1 and 2 (numbers 1 and 2), rank 55 (number 55), each outlined in 0xCCCCCC.
    EXPECT_EQ(cellFill(image, 1), 0x03FC00u);
    EXPECT_EQ(cellFill(image, 2), 0x06F900u);
    EXPECT_EQ(cellFill(image, 55), 0xA55A00u);
    // The outline covers each cell's first and last pixel both ways, checked at cells on every
    // edge of the grid.
    for (const qint64 n : {1, 11, 34, 55}) {
        const QRect cell = ColourTable::Cell(n);
        EXPECT_EQ(Pixel(image, cell.x(), cell.y()), 0xCCCCCCu) << n;
        EXPECT_EQ(Pixel(image, cell.right(), cell.bottom()), 0xCCCCCCu) << n;
    }
    // Painting again gives the same picture.
    EXPECT_EQ(window.picNumeri->grab().toImage(), image);
}

TEST_F(ColourTables, DelayTableRanksTheLongestAbsentFirst)
{
    wStatsCronomiaRit window(archive.db());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Cronomia Ritardi"));
    EXPECT_EQ(window.lblTitle->text(), QStringLiteral("Tavola Cromatica Ritardi"));
    EXPECT_EQ(window.dicPos.value(QStringLiteral("5")), 1);
    EXPECT_EQ(window.dicNumeri.value(QStringLiteral("5")), QStringLiteral("05/03/24"));
    window.show();
    const QImage image = window.picNumeri->grab().toImage();
    EXPECT_EQ(cellFill(image, 5), 0x03FC00u);
    // Number 1 ties with 2, 3, 7 and 8 on its last date, so its fill is checked against whatever
    // rank the window holds for it.
    EXPECT_EQ(cellFill(image, 1), rgb(ColourTable::CellFill(window.dicPos.value(QStringLiteral("1")))));
}

// Nothing of a cell's value within 4 pixels of its left edge, where a text too wide would
// run over the outline into the cell on its left.
void expectValuesInsideTheirCells(const wStatsCronomia& window)
{
    // Grabs the picture once, then checks each of the 55 cells. The value's width, in the font the
    // window picks for it, must fit kValueRoom. The band from 1 to 3 pixels right of the left
    // edge, over the 12 rows above the bottom edge, must show only the cell's fill.
    const QImage image = window.picNumeri->grab().toImage();
    for (qint64 n = 1; n <= 55; ++n) {
        const QRect cell = ColourTable::Cell(n);
        const QString value = window.dicNumeri.value(QString::number(n));
        EXPECT_LE(QFontMetricsF(window.FontValore(value)).horizontalAdvance(value), ColourTable::kValueRoom) << n;
        for (int y = cell.bottom() - 12; y < cell.bottom(); ++y) {
            for (int x = cell.left() + 1; x < cell.left() + 4; ++x)
                ASSERT_EQ(Pixel(image, x, y), cellFill(image, n)) << n << " at " << x << "," << y;
        }
    }
}

TEST_F(ColourTables, DatesAndCountsStayInsideTheirCells)
{
    wStatsCronomiaRit dates(archive.db());
    dates.show();
    expectValuesInsideTheirCells(dates);
    // The widest dates of the two-digit year.
    for (qint64 n = 1; n <= 55; ++n)
        dates.dicNumeri.insert(QString::number(n), n % 2 ? QStringLiteral("28/08/28") : QStringLiteral("30/12/00"));
    expectValuesInsideTheirCells(dates);

    wStatsCronomiaFreq counts(archive.db());
    counts.show();
    for (qint64 n = 1; n <= 55; ++n)
        counts.dicNumeri.insert(QString::number(n), QStringLiteral("1843"));
    expectValuesInsideTheirCells(counts);
    EXPECT_EQ(counts.FontValore(QStringLiteral("3")).pixelSize(), 10) << "a count that fits keeps the designed size";
}

TEST_F(ColourTables, NumbersWithoutARankArePaintedNeutral)
{
    // A number missing from the per-number rows, then an archive without them.
    archive.exec(QStringLiteral("delete from ST03_NUMBERS where ST03_NUMBER = 30"));
    {
        wStatsCronomiaFreq window(archive.db());
        // Number 30 loses its row, so the table holds 54 ranks, and number 1 still ranks first.
        EXPECT_EQ(window.dicPos.size(), 54);
        window.show();
        const QImage image = window.picNumeri->grab().toImage();
        EXPECT_EQ(cellFill(image, 30), rgb(ColourTable::kNeutralFill));
        EXPECT_EQ(cellFill(image, 1), 0x03FC00u);
    }
    archive.exec(QStringLiteral("delete from ST03_NUMBERS"));
    wStatsCronomiaRit window(archive.db());
    // With no per-number rows, both maps are empty and every cell falls back to the neutral fill.
    EXPECT_TRUE(window.dicPos.isEmpty());
    window.show();
    const QImage image = window.picNumeri->grab().toImage();
    for (qint64 n = 1; n <= 55; ++n)
        EXPECT_EQ(cellFill(image, n), rgb(ColourTable::kNeutralFill)) << n;
}

TEST_F(ColourTables, HelpOfEachTableAndClosing)
{
    // Records, in order, each address the help buttons ask to open.
    RecordingUrlOpener browser;
    {
        wStatsCronomiaFreq window(archive.db());
        window.show();
        window.cmdGuida->Push();
        // Escape hides the frequency window; the delay window is closed by its close button
        // instead.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
    wStatsCronomiaRit window(archive.db());
    window.show();
    window.cmdGuida->Push();
    WidgetEvents::Click(window.cmdClose, QPointF(5, 5));
    EXPECT_FALSE(window.isVisible());
    // One help address per window, in the order the buttons were pushed.
    EXPECT_EQ(browser.addresses, (QStringList{WebSite::Address(QStringLiteral("/cronomia-frequenze/")),
                                              WebSite::Address(QStringLiteral("/cronomia-ritardi/"))}));
}

}  // namespace
