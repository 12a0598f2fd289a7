#include "saved_fixture.h"

#include "saved/check_summary.h"
#include "saved/cont_sistemi_salvati.h"
#include "saved/saved_grid_painting.h"
#include "support/fake_dialogs.h"
#include "ui/cust_button.h"
#include "ui/list_grid.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// A pixel of a grid's cell, at (x, y) inside the cell.
QRgb CellPixel(ListGrid& grid, int rowHeight, int row, int column, int x, int y)
{
    const QImage image = grid.viewport()->grab().toImage();
    return Pixel(image, grid.columnViewportPosition(column) + x, row * rowHeight + y);
}

}  // namespace

TEST(SavedPainting, ColumnsGridShowsBandsDividersAndHitTiles)
{
    UserDatabase db;
    FakeDialogs dialogs;
    std::vector<ClsColonna> colonne;
    for (qint64 i = 1; i <= 6; ++i)
        colonne.push_back(ColonnaOrdinata(i, {1, 2, 3, 4, 5 + i}));
    SaveSystem("A", QDate(2024, 3, 5), "1,2,3,4,6,7,8,9,10,11", colonne);
    contSistemiSalvati page;
    page.OpenPage();
    page.RefreshData(0);
    page.txtNum[0]->setText("1");
    page.txtNum[1]->setText("2");
    page.txtExt[0]->setText("2");
    page.txtExt[1]->setText("4");
    page.cmdVerificaSistema->Push();
    page.grdColonne->SelectRow(1);
    ListGrid& grid = *page.grdColonne;

    // Bands: "Col." grey, numbers white and cream, counts light grey; the selected row.
    EXPECT_EQ(CellPixel(grid, 25, 0, 0, 3, 12), 0xEEEEEEu);
    EXPECT_EQ(CellPixel(grid, 25, 2, 0, 3, 12), 0xEEEEEEu);
    EXPECT_EQ(CellPixel(grid, 25, 3, 0, 3, 12), 0xDDDDDDu);
    EXPECT_EQ(CellPixel(grid, 25, 1, 0, 3, 12), 0x808080u);
    EXPECT_EQ(CellPixel(grid, 25, 1, 3, 1, 12), 0x0F7FFEu);
    EXPECT_EQ(CellPixel(grid, 25, 3, 6, 1, 1), 0xEDEDEDu);
    // Dividers: left of "N.1", "Ris." and "Ext."; above every fifth row; below the last row too.
    EXPECT_EQ(CellPixel(grid, 25, 0, 1, 0, 12), 0xC0C0C0u);
    EXPECT_EQ(CellPixel(grid, 25, 7, 6, 0, 12), 0xC0C0C0u);
    EXPECT_EQ(CellPixel(grid, 25, 5, 3, 3, 0), 0xC0C0C0u);
    EXPECT_EQ(CellPixel(grid, 25, 4, 3, 3, 0), 0xFFFFFFu);
    EXPECT_EQ(CellPixel(grid, 25, 10, 3, 3, 0), 0xC0C0C0u);
    EXPECT_EQ(CellPixel(grid, 25, 7, 0, 3, 12), 0xDDDDDDu);
    // Tiles: 1 drawn (dark), 2 drawn and extra (grey), 4 extra (grey), 3 none.
    EXPECT_EQ(CellPixel(grid, 25, 0, 1, 5, 5), 0x333333u);
    EXPECT_EQ(CellPixel(grid, 25, 0, 2, 5, 5), 0x999999u);
    EXPECT_EQ(CellPixel(grid, 25, 0, 4, 5, 5), 0x999999u);
    EXPECT_EQ(CellPixel(grid, 25, 0, 3, 5, 5), 0xFFFFFFu);
    // The count 2 on a blue tile, the count of extra hits 2 too; 1 has none.
    EXPECT_EQ(CellPixel(grid, 25, 0, 6, 3, 5), 0x0F7FFEu);

    // The list of systems: the selected row blue, the rows below alternating.
    EXPECT_EQ(CellPixel(*page.grdSistemi, 22, 0, 1, 2, 2), 0x0F7FFEu);
    EXPECT_EQ(CellPixel(*page.grdSistemi, 22, 1, 1, 2, 2), 0xFFFBECu);
    EXPECT_EQ(CellPixel(*page.grdSistemi, 22, 2, 1, 2, 2), 0xFFFFFFu);
}

TEST(SavedPainting, ResultsAndPlayedNumbersCarryTheirTiles)
{
    UserDatabase db;
    FakeDialogs dialogs;
    SaveSystem("A", QDate(2024, 3, 5), "1,2,3", {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {1, 2, 3, 9, 10})});
    contSistemiSalvati page;
    page.OpenPage();
    page.RefreshData(0);
    page.txtNum[0]->setText("1");
    page.txtNum[1]->setText("2");
    page.txtNum[2]->setText("3");
    page.txtExt[0]->setText("3");
    page.cmdVerificaSistema->Push();

    // Points: "1" on a light tile, "3" on green, "0" none.
    EXPECT_EQ(CellPixel(*page.grdRis, 25, 1, 0, 4, 12), 0xE9E9E9u);
    EXPECT_EQ(CellPixel(*page.grdRis, 25, 3, 0, 4, 12), 0x4E9F43u);
    EXPECT_EQ(CellPixel(*page.grdRis, 25, 0, 0, 4, 12), 0xFFFFFFu);
    EXPECT_EQ(CellPixel(*page.grdRis, 25, 0, 1, 0, 12), 0xC0C0C0u);

    // Played numbers: 1 and 2 drawn, 3 drawn and extra.
    ListGrid& numeri = *page.lstNumeri;
    EXPECT_EQ(CellPixel(numeri, 21, 0, 0, 2, 2), 0x333333u);
    EXPECT_EQ(CellPixel(numeri, 21, 0, 2, 2, 2), 0x999999u);
}

TEST(SavedPainting, SummaryPanelIsAFramedBoxThatFollowsTheWidth)
{
    RiepilogoVerifica riepilogo;
    riepilogo.concorso = QStringLiteral("05/03/2026 - 21:00:00");
    riepilogo.anno = QStringLiteral("2026");
    riepilogo.vincite = CalcolaVincite({0, 0, 3, 1, 0, 0}, {0, 0, 2, 0, 0, 0});
    for (const int width : {607, 707}) {
        QImage image(width, 192, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        QPainter g(&image);
        PaintRiepilogoVerifica(g, image.size(), riepilogo);
        g.end();
        EXPECT_EQ(Pixel(image, 0, 0), 0x4A95B0u);
        EXPECT_EQ(Pixel(image, width - 1, 191), 0x4A95B0u);
        EXPECT_EQ(Pixel(image, width - 2, 40), 0x4A95B0u);
        EXPECT_EQ(Pixel(image, width - 2, 20), 0xA4CAD9u);
        EXPECT_EQ(Pixel(image, 3, 185), 0xA4CAD9u);
    }
}

TEST(SavedPainting, TheColumnNumberColumnIsAsWideAsItsWidestNumberNeeds)
{
    UserDatabase db;
    FakeDialogs dialogs;
    const qint64 piccolo = SaveSystem("Piccolo", QDate(2024, 3, 5), "1,2,3,4,5,6",
                                      {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {2, 3, 4, 5, 6})});
    const qint64 grande = SaveSystem("Grande", QDate(2024, 3, 5), "1,2,3,4,5,6",
                                     {ColonnaOrdinata(3478760, {1, 2, 3, 4, 5}), ColonnaOrdinata(3478761, {2, 3, 4, 5, 6})});
    contSistemiSalvati page;
    page.OpenPage();
    ListGrid& grid = *page.grdColonne;
    // "Col." is painted at 12 pixels in the grid's font, its text kept off the right edge.
    QFont font = grid.font();
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    const auto room = [&] { return grid.columnWidth(0) - 2 * ListGrid::kTextMargin; };

    page.RefreshData(grande);
    EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("3478761°"));
    EXPECT_GE(room(), fm.horizontalAdvance(grid.CellText(1, 0)));

    // Short numbers keep the designed 50 pixels.
    page.RefreshData(piccolo);
    EXPECT_EQ(grid.columnWidth(0), 50);
}

TEST(SavedPainting, EverySummaryTextFitsItsRoomAtTheDesignedAndTheSmallestWidth)
{
    // The widest real texts: a draw of two-digit numbers, the winnings of the integral
    // system of 55 numbers, and amounts of eleven digits.
    RiepilogoVerifica largo;
    largo.concorso = QStringLiteral("28/12/2024 - 21:00:00");
    largo.anno = QStringLiteral("2024");
    largo.numeri = QStringList{"34", "36", "37", "41", "52"};
    largo.extra = QStringList{"48", "50", "53", "54", "55"};
    largo.numeriVincenti = 5;
    largo.extraVincenti = 5;
    largo.vincite = CalcolaVincite({0, 0, 196000, 12250, 250, 1}, {0, 0, 196000, 12250, 250, 1});
    RiepilogoVerifica enorme = largo;
    enorme.vincite = CalcolaVincite({0, 0, 0, 0, 0, 316251}, {0, 0, 0, 0, 0, 316251});

    for (const RiepilogoVerifica& riepilogo : {largo, enorme}) {
        for (const int larghezza : {607, 447}) {
            SCOPED_TRACE(larghezza);
            QFont font;
            const std::vector<TestoRiepilogo> testi = ImpaginaRiepilogo(font, QSize(larghezza, 192), riepilogo);
            ASSERT_EQ(testi.size(), 8u);
            const QFontMetrics fm(font);
            for (size_t i = 0; i < testi.size(); ++i) {
                const TestoRiepilogo& t = testi[i];
                SCOPED_TRACE(qPrintable(t.testo));
                EXPECT_FALSE(t.testo.contains(QChar(0x2026)));
                EXPECT_LE(fm.horizontalAdvance(t.testo), t.spazio);
                EXPECT_LT(t.x + t.spazio, larghezza - 1);
                // A text of the left half ends before the right one of its line begins.
                if (i + 1 < testi.size() && testi[i + 1].y == t.y) {
                    EXPECT_LT(t.x + t.spazio, testi[i + 1].x);
                }
            }
            EXPECT_TRUE(testi[6].testo.endsWith(ImportoVincite(riepilogo.vincite.extra)));
        }
    }

    // Texts that fit keep the designed look: 20 pixels, the right half from 350.
    QFont font;
    const std::vector<TestoRiepilogo> testi = ImpaginaRiepilogo(font, QSize(607, 192), RiepilogoVerifica());
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_EQ(testi[2].x, 350);
    EXPECT_EQ(testi[2].y, 70);
}
