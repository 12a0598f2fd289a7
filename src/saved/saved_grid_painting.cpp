/*
 * Paints the cells of the page's four grids: the saved systems, the columns, the played numbers
 * and the results by points. Each painter draws a cell's background through DrawRowSetCell with
 * its own row, alternate and selected colours. Its CellTextPaint then adjusts the text style. It
 * draws rounded tiles behind numbers found among the drawn or extra numbers, and behind hit counts
 * of 2 to 5. The played-numbers painter draws its text itself and returns true for the rows it
 * has; the other painters set the style and return false.
 */
#include "saved/saved_grid_painting.h"

#include "ui/control_style.h"
#include "ui/grid_content.h"
#include "ui/m_paint.h"
#include "ui/pixel_shapes.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

const QColor kTileNumeriFill(0x333333);
const QColor kTileNumeriLine(0x666666);
const QColor kTileExtraFill(0x999999);
const QColor kTileExtraLine(0xCCCCCC);
const QColor kTileText(0xFFFFFF);
const QColor kCategoryText(0xE9E9E9);
// The pixel size of the texts of "Col." and of the other columns of the columns grid.
constexpr int kPixelCol = 12;
constexpr int kPixelColonne = 14;

// The tile of a hit count of 2 to 5; none for any other text.
struct Category {
    QColor fill;
    QColor line;
};
// The text is trimmed first, so a padded count such as " 3" still matches. Counts of 0 and 1, and
// any other text, get no tile.
std::optional<Category> CategoryOf(const QString& text)
{
    const QString count = text.trimmed();
    if (count == u"2")
        return Category{QColor(0x0F7FFE), QColor(0x0E6EED)};
    if (count == u"3")
        return Category{QColor(0x4E9F43), QColor(0x3D8E42)};
    if (count == u"4")
        return Category{QColor(0xFDC300), QColor(0xECB200)};
    if (count == u"5")
        return Category{QColor(0xFC8008), QColor(0xEB7007)};
    return std::nullopt;
}

// Fills, then outlines, so the outline stays visible over the edge of the fill.
void Tile(QPainter& g, qreal x, qreal y, qreal w, qreal h, qreal arc, const QColor& fill, const QColor& line)
{
    PixelShapes::FillRoundRect(g, x, y, w, h, arc, fill);
    PixelShapes::OutlineRoundRect(g, x, y, w, h, arc, line);
}

using mPaint::DrawRowSetCell;

// The cell's rectangle in the painter's local coordinates, since each cell is painted from its own
// origin.
QRect At0(const QSize& size) { return QRect(QPoint(0, 0), size); }

// A one-pixel line down the cell's left edge, from 0 to height - 1 inclusive.
void LeftDivider(QPainter& g, const QSize& size, const QColor& colour)
{
    PixelShapes::Line(g, 0, 0, 0, size.height() - 1, colour);
}

}  // namespace

// --- Saved systems -----------------------------------------------------------------------------

void SistemiPainting::CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const
{
    const SavedPageColors& c = m_colors;
    DrawRowSetCell(g, At0(size), row, column, row == m_grid.SelectedRow(), c.ColorRowBack, c.ColorRowBackAlt,
                   c.ColorRowBackSel);
}

bool SistemiPainting::CellTextPaint(QPainter&, const QSize&, int row, int, TextStyle& style) const
{
    // The list has no other styling: only the selected row's text colour differs.
    style.pen = row == m_grid.SelectedRow() ? m_colors.ColorCellTextSel : m_colors.ColorCellText;
    return false;
}

// --- Columns ------------------------------------------------------------------------------------

int LarghezzaColonnaCol(const QFont& gridFont, qint64 numero)
{
    // Copies the grid font and gives it the pixel size that "Col." cells are painted with, so the
    // measured width matches what is drawn. For the number 1234 it measures "1234°" plus a text
    // margin on each side.
    QFont font = gridFont;
    font.setPixelSize(kPixelCol);
    return ControlStyle::DigitsWidth(QFontMetrics(font), QString::number(numero) + QStringLiteral("°"))
           + 2 * ListGrid::kTextMargin;
}

void ColonnePainting::CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const
{
    const SavedPageColors& c = m_colors;
    const bool selected = row == m_grid.SelectedRow();
    // Column 0 ("Col.") takes the Sched colours, the five numbers take the row colours, and Ris.
    // and Ext. take the result colours.
    if (column == 0)
        DrawRowSetCell(g, At0(size), row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
    else if (column <= 5)
        DrawRowSetCell(g, At0(size), row, column, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
    else
        DrawRowSetCell(g, At0(size), row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);

    // Dividers before N.1 and before Ris. separate the three groups. Those before and after Ext.
    // close the result columns.
    if (column == 1 || column == 6 || column == 7)
        LeftDivider(g, size, c.ColorCellDivider);
    if (column == 7)
        PixelShapes::Line(g, size.width() - 1, 0, size.width() - 1, size.height() - 1, c.ColorCellDivider);
    // Every fifth row gets a line across its top, grouping the rows by five; row 0 gets none. For
    // example, rows 5, 10 and 15 get one.
    if (row > 0 && row % 5 == 0)
        PixelShapes::Line(g, 0, 0, size.width() - 1, 0, c.ColorCellDivider);
}

bool ColonnePainting::CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle& style) const
{
    // Rows past the end get no tile and keep the default style.
    if (row >= m_grid.RowCount())
        return false;
    const bool selected = row == m_grid.SelectedRow();
    // Column 0 uses the same smaller size that LarghezzaColonnaCol measures with.
    style.pixelSize = column == 0 ? kPixelCol : kPixelColonne;
    if (column == 0) {
        style.pen = selected ? m_colors.ColorTextPosSel : m_colors.ColorTextPos;
        return false;
    }
    const QString text = m_grid.CellText(row, column);
    if (column <= 5) {
        style.pen = selected ? m_colors.ColorCellTextSel : m_colors.ColorCellText;
        // The number is read back from the cell's displayed text, so tiles follow whatever text
        // the model gives.
        const qint64 numero = LeadingNumber(text);
        // A number drawn in both draws shows the extra number's tile.
        if (m_drawn.extra.Contains(numero)) {
            // From x 2 with width - 8 and from y 2 with height - 3, the tile leaves 2 pixels at
            // the top and left, 6 at the right and 1 at the bottom.
            Tile(g, 2, 2, size.width() - 8, size.height() - 3, 6, kTileExtraFill, kTileExtraLine);
            style.pen = kTileText;
        } else if (m_drawn.numeri.Contains(numero)) {
            Tile(g, 2, 2, size.width() - 8, size.height() - 3, 6, kTileNumeriFill, kTileNumeriLine);
            style.pen = kTileText;
        }
        return false;
    }
    // Unlike the number columns, Ris. and Ext. keep the same pen on the selected row.
    style.pen = m_colors.ColorCellText;
    if (const std::optional<Category> category = CategoryOf(text)) {
        Tile(g, 0, 2, size.width() - 4, size.height() - 3, 6, category->fill, category->line);
        style.pen = kCategoryText;
        style.bold = true;
    }
    return false;
}

// --- Played numbers -----------------------------------------------------------------------------

void NumeriPainting::CellBackgroundPaint(QPainter& g, const QSize& size, int, int) const
{
    // The played-numbers grid paints a plain white background, with no alternate or selected row
    // colour.
    PixelShapes::FillRect(g, 0, 0, size.width(), size.height(), QColor(0xFFFFFF));
}

bool NumeriPainting::CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle&) const
{
    if (row >= m_grid.RowCount())
        return false;
    const QString text = m_grid.CellText(row, column);
    const qint64 numero = LeadingNumber(text);
    QColor pen(0x333333);
    bool bold = false;
    // The extra draw is checked first, so a number in both draws shows the extra tile, as in the
    // columns grid.
    if (m_drawn.extra.Contains(numero)) {
        Tile(g, 0, 0, size.width(), size.height(), 5, kTileExtraFill, kTileExtraLine);
        pen = kCategoryText;
        bold = true;
    } else if (m_drawn.numeri.Contains(numero)) {
        Tile(g, 0, 0, size.width(), size.height(), 5, kTileNumeriFill, kTileNumeriLine);
        pen = kCategoryText;
        bold = true;
    }
    QFont font = g.font();
    font.setBold(bold);
    g.setFont(font);
    g.setPen(pen);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // Centred horizontally by the text's advance. The baseline is fixed at 15 pixels and does not
    // follow the cell's height.
    g.drawText(QPointF((size.width() - width) / 2, 15), text);
    return true;
}

// --- Results by points ----------------------------------------------------------------------------

void RisultatiPainting::CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const
{
    const SavedPageColors& c = m_colors;
    const bool selected = row == m_grid.SelectedRow();
    // Column 0 (points) takes the row colours, column 1 the Sched colours, and the rest the result
    // colours, each after a left divider.
    if (column == 0)
        DrawRowSetCell(g, At0(size), row, column, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
    else if (column == 1)
        DrawRowSetCell(g, At0(size), row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
    else
        DrawRowSetCell(g, At0(size), row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);
    if (column >= 1)
        LeftDivider(g, size, c.ColorCellDivider);
}

bool RisultatiPainting::CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle& style) const
{
    if (row >= m_grid.RowCount())
        return false;
    style.pen = row == m_grid.SelectedRow() ? m_colors.ColorCellTextSel : m_colors.ColorCellText;
    // Every cell of a row reads column 0, the points, to choose its style.
    const QString punti = m_grid.CellText(row, 0).trimmed();
    if (column == 0) {
        // A row of 1 point gets a light grey tile with dark text, since CategoryOf only covers 2
        // to 5.
        if (punti == u"1") {
            Tile(g, 2, 1, size.width() - 8, size.height() - 2, 6, QColor(0xE9E9E9), QColor(0xCCCCCC));
            style.pen = QColor(0x333333);
        } else if (const std::optional<Category> category = CategoryOf(punti)) {
            Tile(g, 2, 1, size.width() - 8, size.height() - 2, 6, category->fill, category->line);
            style.pen = kCategoryText;
            style.bold = true;
        }
        return false;
    }
    // Outside the rows of 0 and 1 points, a cell is bold only when its leading number is above 0.
    // Rows of 0 or 1 point are never bold here.
    if (punti != u"0" && punti != u"1")
        style.bold = LeadingNumber(m_grid.CellText(row, column)) > 0;
    return false;
}
