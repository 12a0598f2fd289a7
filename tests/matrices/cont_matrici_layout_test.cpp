/*
 * Tests the page's layout and painting. It checks the geometry of its grids, buttons and divider
 * lines at two page sizes, its starting colors, captions, field validators and keyboard order. It
 * also checks the pixels the columns grid paints and the font size chosen for ordinals in the
 * numbering column. Colors are checked by grabbing a viewport into an image and comparing single
 * pixels with the page's MatriciColors fields.
 */
#include "archive/archive_grid.h"
#include "matrices/matrix_grid_model.h"
#include "matrici_page_fixture.h"
#include "support/page_layout.h"
#include "support/widget_events.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/numbers55_light.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>

#include <gtest/gtest.h>

TEST(contMatriciLayout, ControlsAndLinesFollowThePageSize)
{
    MatriciPage m;
    contMatrici& p = m.page;
    p.show();
    const struct {
        QSize page;
        QRect sistemi, colonne, sviluppo;
        int buttonsTop, nuovoSistemaLeft, line1, line2;
    } sizes[] = {
        {{1260, 719}, {5, 60, 605, 499}, {622, 60, 319, 554}, {953, 275, 300, 404}, 684, 480, 616, 947},
        {PageLayout::LeastPageSize(), {5, 60, 445, 385}, {462, 60, 319, 440}, {793, 275, 300, 290}, 570, 320, 456, 787},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.page.width());
        p.resize(s.page);
        EXPECT_EQ(p.grdSistemi->geometry(), s.sistemi);
        EXPECT_EQ(p.grdColonne->geometry(), s.colonne);
        EXPECT_EQ(p.grdSviluppo->geometry(), s.sviluppo);
        EXPECT_EQ(p.oNumeri->x(), s.sviluppo.x());
        EXPECT_EQ(p.txtNome->width(), s.sistemi.width());
        // "Nuovo Sistema" is right-aligned with grdSistemi: 5 + 605 - 130 = 480 at the larger
        // size.
        EXPECT_EQ(p.cmdNuovoSistema->geometry(), QRect(s.nuovoSistemaLeft, s.buttonsTop, 130, 30));
        EXPECT_EQ(p.cmdEliminaSistema->geometry(), QRect(5, s.buttonsTop, 130, 30));
        EXPECT_EQ(p.cmdSalvaSviluppo->geometry(), QRect(s.sviluppo.x(), s.buttonsTop, 300, 30));
        // Both lines run from y 34 to 11 pixels above the bottom edge. At height 719 that is 719 -
        // 11 - 34 + 1 = 675 pixels.
        EXPECT_EQ(p.ln1->geometry(), QRect(s.line1, 34, 1, s.page.height() - 11 - 34 + 1));
        EXPECT_EQ(p.ln2->geometry(), QRect(s.line2, 34, 1, s.page.height() - 11 - 34 + 1));
    }
}

TEST(contMatriciLayout, OpensWithThePaletteAndTheDesignedStates)
{
    MatriciPage m;
    contMatrici& p = m.page;
    EXPECT_EQ(p.BackgroundColor(), mColor::WindowBackground());
    EXPECT_EQ(p.oNumeri->ColorBorder, mColor::WindowBorder());
    EXPECT_EQ(p.oNumeri->ColorBackNumeri[17], p.cmdNuovoSistema->ColorBack);
    EXPECT_EQ(p.ln1->palette().color(QPalette::Window), mColor::WindowBorder());
    const char* const captions[] = {"Sistemi con Matrice", "Colonne Matrice", "Numeri Sistema", "Nome", "Tot.Numeri",
                                    "Garanzia del", "con X numeri", "Tot.Colonne", "Numeri selezionati: 0",
                                    "N.1", "N.2", "N.3", "N.4", "N.5"};
    // The labels are addressed by index. Index 8 is the selected-numbers caption that picks
    // update.
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(p.lbl(i)->text(), QString::fromUtf8(captions[i])) << i;
        EXPECT_EQ(p.lbl(i)->palette().color(QPalette::WindowText), mColor::WindowBackText()) << i;
    }
    EXPECT_EQ(p.cmdSalvaSviluppo->Caption(), QStringLiteral("Salva nei \"Sistemi Salvati\""));
    // All three guarantee boxes start ticked, so the list opens unfiltered.
    EXPECT_TRUE(p.optGar2->Value() && p.optGar3->Value() && p.optGar4->Value());
    EXPECT_FALSE(p.cmdSalvaSviluppo->isEnabled());
    // Two characters can be typed into a position field.
    for (QLineEdit* field : {p.txtNum1, p.txtNum5}) {
        ASSERT_TRUE(field->validator());
        QString typed = QStringLiteral("12");
        // The cursor position is passed along with the text, as QValidator::validate requires.
        int at = 2;
        EXPECT_EQ(field->validator()->validate(typed, at), QValidator::Acceptable);
        typed = QStringLiteral("123");
        EXPECT_EQ(field->validator()->validate(typed, at), QValidator::Invalid);
    }

    // The keyboard order of the grids and the fields.
    const QList<QWidget*> order = {p.grdSistemi, p.txtNome, p.txtTotNum, p.txtGarDel, p.txtConXnum,
                                   p.txtTotCol,  p.grdColonne, p.txtNum1, p.txtNum2, p.txtNum3,
                                   p.txtNum4,   p.txtNum5, p.grdSviluppo};
    QList<QWidget*> chain;
    // The walk goes once round the focus chain starting after grdSistemi, and keeps only the
    // listed widgets. Any other focusable widget between them does not matter.
    for (QWidget* at = p.grdSistemi->nextInFocusChain(); at != p.grdSistemi; at = at->nextInFocusChain()) {
        if (order.contains(at))
            chain.append(at);
    }
    // mid(1) drops grdSistemi itself, because the walk starts after it.
    EXPECT_EQ(chain, order.mid(1));
}

TEST(contMatriciLayout, ColumnGridPaintsNumberingSelectionAndBlocksOfFive)
{
    MatriciPage m;
    // With 7 columns the grid has rows below its content, and these are checked at the end of the
    // test.
    const qint64 matrice = m.Matrice(QStringLiteral("m"), 9, 3);
    for (int i = 1; i <= 7; ++i)
        m.Colonna(matrice, i, {1, 2, 3, 4, 5});
    m.page.resize(1260, 719);
    m.page.show();
    m.page.RefreshData(0, {});
    m.page.grdColonne->SelectRow(5);
    QApplication::processEvents();

    ListGrid& grid = *m.page.grdColonne;
    const QImage image = grid.viewport()->grab().toImage();
    // A pixel of a cell of the viewport, `dx` and `dy` from the cell's top-left corner.
    const auto at = [&](int row, int column, int dx, int dy) {
        // The row offset assumes rows 25 pixels high, counted from the viewport top with no
        // scrolling.
        return WidgetEvents::Pixel(image, grid.columnViewportPosition(column) + dx, row * 25 + dy);
    };
    const MatriciColors& c = m.page;
    // The mask drops the alpha byte of QRgb so the value compares with the 24-bit pixel. Column 0
    // is the numbering and uses the Sched colors; column 2 is a position column and uses the Row
    // colors.
    EXPECT_EQ(at(0, 0, 3, 3), c.ColorSchedBack.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(1, 0, 3, 3), c.ColorSchedBackAlt.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(5, 0, 3, 3), c.ColorSchedBackSel.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(0, 2, 3, 3), c.ColorRowBack.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(1, 2, 3, 3), c.ColorRowBackAlt.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(5, 2, 3, 3), c.ColorRowBackSel.rgb() & 0xFFFFFF);
    // The line beside the numbering and the line on top of row 5, selected or not.
    EXPECT_EQ(at(2, 1, 0, 10), c.ColorCellDivider.rgb() & 0xFFFFFF);
    // A divider tops row 5, which starts the second block of five, whether selected or not. Row 4
    // has none, as the next check shows.
    EXPECT_EQ(at(5, 3, 10, 0), c.ColorCellDivider.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(4, 3, 10, 0), c.ColorRowBack.rgb() & 0xFFFFFF);
    // Below the last row the stripes and the lines go on.
    EXPECT_EQ(at(8, 2, 3, 3), c.ColorRowBack.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(9, 0, 3, 3), c.ColorSchedBackAlt.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(10, 3, 10, 0), c.ColorCellDivider.rgb() & 0xFFFFFF);
}

// The numbering column shows every ordinal whole, up to that of the largest matrix, at the
// designed size while it fits and smaller once it does not.
TEST(contMatriciLayout, OrdinalsFitTheNumberingColumn)
{
    MatriciPage m;
    m.page.resize(PageLayout::LeastPageSize());
    m.page.show();
    const struct {
        ListGrid* grid;
        int designed;
    } grids[] = {{m.page.grdColonne, 12}, {m.page.grdSviluppo, 11}};
    for (const auto& g : grids) {
        // qobject_cast gives null for any other model type, and the ASSERT then stops the loop.
        auto* model = qobject_cast<ModelloColonneMatrice*>(g.grid->model());
        ASSERT_TRUE(model);
        // 3478761 rows all showing positions 1 to 5 make the widest ordinal, "3478761°", belong to
        // the last row.
        model->Mostra(3478761, [](qint64) { return PosizioniColonna{1, 2, 3, 4, 5}; });
        QApplication::processEvents();
        // The text may use the first column's width minus the margin on both sides.
        const int room = g.grid->columnWidth(0) - 2 * ListGrid::kTextMargin;
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        // These rows show 1°, 10000°, 100000° and the last ordinal, 3478761°.
        for (const int row : {0, 9999, 99999, 3478760}) {
            ListGridPainter::TextStyle style;
            EXPECT_FALSE(g.grid->CellPainter()->CellTextPaint(painter, QSize(room, 25), row, 0, style));
            QFont font = g.grid->font();
            font.setPixelSize(style.pixelSize);
            const QString ordinal = g.grid->CellText(row, 0);
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(ordinal), room) << qPrintable(ordinal);
            // The chosen size may shrink to fit but never grows past the designed one.
            EXPECT_LE(style.pixelSize, g.designed);
        }
        ListGridPainter::TextStyle first;
        g.grid->CellPainter()->CellTextPaint(painter, QSize(room, 25), 0, 0, first);
        // The first ordinal keeps the designed size even while the model holds millions of rows.
        EXPECT_EQ(first.pixelSize, g.designed);
    }
}
