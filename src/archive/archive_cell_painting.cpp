/*
 * Paints the archive page's grids cell by cell. PaintBackground picks a normal, alternate and
 * selected colour set by grid kind and column band. CellTextStyle picks each cell's text colour
 * and bold flag. Both compare cells with the draw selected in the draw grid, so changing that
 * selection changes how the other grids paint.
 */
#include "archive/archive_cell_painting.h"

#include "ui/m_paint.h"

#include <QPainter>

namespace {

// The draw grid's date and number columns use these two fixed text colours instead of
// ArchiveGridColors.
const QColor kEstrazioniTextSel(0xE9E9E9);
const QColor kEstrazioniText(0x333333);

// A row set: the selected colour on the selected row, the alternating pair elsewhere.
void FillRowSet(QPainter& g, const QSize& size, int row, int column, bool selected, const QColor& normal,
                const QColor& alt, const QColor& sel)
{
    mPaint::DrawRowSetCell(g, QRect(QPoint(0, 0), size), row, column, selected, normal, alt, sel);
}

// Draw-grid columns with a divider on their left edge: 1, 2, 7, 12 and 17 open the time, number,
// extra-number, range and even/odd groups, and 19 to 21 separate single figure columns.
bool HasLeftDivider(int column)
{
    switch (column) {
    case 1: case 2: case 7: case 12: case 17: case 19: case 20: case 21:
        return true;
    default:
        return false;
    }
}

}  // namespace

ArchiveCellPainting::ArchiveCellPainting(ArchiveGridKind kind, const ArchiveGridColors& colors,
                                         const ArchiveGrid& grid, const ArchiveGrid& estrazioni)
    : m_kind(kind), m_colors(colors), m_grid(grid), m_estrazioni(estrazioni)
{
}

bool ArchiveCellPainting::sharedWithSelectedDraw(int row, int column, int from, int to) const
{
    const int selected = m_estrazioni.SelectedRow();
    // With no selected draw (a negative row) nothing is shared, and neither is a row past this
    // grid's last, whose background is still painted.
    if (selected < 0 || row >= m_grid.RowCount())
        return false;
    const qint64 number = LeadingNumber(m_grid.CellText(row, column));
    // Example: if the selected draw has 3, 17, 22, 40, 51 in columns 2 to 6, a cell reading 17
    // matches at column 3 and the result is true.
    for (int other = from; other <= to; ++other) {
        if (LeadingNumber(m_estrazioni.CellText(selected, other)) == number)
            return true;
    }
    return false;
}

void ArchiveCellPainting::PaintBackground(QPainter& g, const QSize& size, int row, int column) const
{
    const ArchiveGridColors& c = m_colors;
    const bool selected = row == m_grid.SelectedRow();
    switch (m_kind) {
    case ArchiveGridKind::Estrazioni: {
        // Estrazioni bands: columns 0-1 are date and time, 2-6 the numbers, 7-11 the extra
        // numbers, and 12 onward the range and figure columns.
        if (column <= 1)
            FillRowSet(g, size, row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
        else if (column <= 6)
            FillRowSet(g, size, row, column, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
        else if (column <= 11)
            FillRowSet(g, size, row, column, selected, c.ColorRowBackExt, c.ColorRowBackExtAlt, c.ColorRowBackExtSel);
        else
            FillRowSet(g, size, row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);

        // Numbers are compared with numbers, extra numbers with extra numbers.
        const bool framed = (column >= 2 && column <= 6 && sharedWithSelectedDraw(row, column, 2, 6))
                            || (column >= 7 && column <= 11 && sharedWithSelectedDraw(row, column, 7, 11));
        // The frame is drawn after the fill with no brush, inset 2 pixels on each side and with a
        // corner radius of 2.
        if (framed) {
            g.setPen(c.ColorCellDivider);
            g.setBrush(Qt::NoBrush);
            g.drawRoundedRect(QRect(2, 2, size.width() - 4, size.height() - 4), 2, 2);
        }
        if (HasLeftDivider(column)) {
            g.setPen(c.ColorCellDivider);
            g.drawLine(0, 0, 0, size.height());
        }
        break;
    }
    case ArchiveGridKind::Classifica:
        if (column == 0)
            FillRowSet(g, size, row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
        else if (column == 1)
            FillRowSet(g, size, row, column, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
        else
            FillRowSet(g, size, row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);
        break;
    case ArchiveGridKind::Gruppi11:
        if (column <= 4)
            FillRowSet(g, size, row, column, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
        else
            FillRowSet(g, size, row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);
        break;
    case ArchiveGridKind::Riepilogo:
        // The summary tables take no selection; the same alternate colour is passed for both of
        // DrawBackCell's colours.
        mPaint::DrawBackCell(g, QRect(QPoint(0, 0), size), row, column, c.ColorRisBackAlt, c.ColorRisBackAlt);
        break;
    }
}

ArchiveCellPainter::TextStyle ArchiveCellPainting::CellTextStyle(int row, int column) const
{
    const ArchiveGridColors& c = m_colors;
    const bool selected = row == m_grid.SelectedRow();
    switch (m_kind) {
    case ArchiveGridKind::Estrazioni:
        // The second value is the bold flag. Columns 12 onward keep the plain text colour even on
        // the selected row.
        if (column >= 12)
            return {c.ColorCellText, false};
        return {selected ? kEstrazioniTextSel : kEstrazioniText, false};
    case ArchiveGridKind::Classifica:
        if (column == 0)
            return {selected ? c.ColorTextPosSel : c.ColorTextPos, false};
        if (column == 1)
            return {selected ? c.ColorCellTextSel : c.ColorCellText, sharedWithSelectedDraw(row, column, 2, 6)};
        return {c.ColorCellText, false};
    case ArchiveGridKind::Gruppi11:
        // Column 5, the count after the five ranges, keeps the plain text colour on the selected
        // row.
        if (column == 5)
            return {c.ColorCellText, false};
        return {selected ? c.ColorCellTextSel : c.ColorCellText, false};
    case ArchiveGridKind::Riepilogo:
        break;
    }
    return {c.ColorCellText, false};
}
