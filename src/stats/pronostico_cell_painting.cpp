/*
 * Paints the forecast grid cell by cell. The first column, the count columns and the rest each
 * take their own background set. Count cells of the selected row get framing lines, column 6 gets
 * stars, and dividers mark the group edges. The text style colours each count column and hides the
 * rating text. The two helpers are shared with the spy window's painters.
 */
#include "stats/pronostico_cell_painting.h"

#include "ui/m_paint.h"

#include <QPainter>

void DrawSelectedRowLines(QPainter& g, const QSize& size, const QColor& colour)
{
    g.setPen(colour);
    // Top line at y = 0 and bottom at height - 1, so both stay inside the cell.
    g.drawLine(QLineF(0, 0, size.width(), 0));
    g.drawLine(QLineF(0, size.height() - 1, size.width(), size.height() - 1));
}

void DrawCellDivider(QPainter& g, const QSize& size, int x, const QColor& colour)
{
    // Turned off for a sharp one-pixel line, since DrawStarRating leaves antialiasing on.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(colour);
    g.drawLine(x, 0, x, size.height());
}

void PronosticoCellPainting::PaintBackground(QPainter& g, const QSize& size, int row, int column) const
{
    const PronosticoGridColors& c = m_colors;
    const QRect cell(QPoint(0, 0), size);
    const bool selected = row == m_grid.SelectedRow();
    if (column == 0) {
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
    } else if (column <= 5) {
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);
        if (selected)
            DrawSelectedRowLines(g, size, c.ColorSchedBackSel);
    } else {
        // Only column 6 takes the selected colour; columns past it keep their even and odd
        // backgrounds.
        mPaint::DrawRowSetCell(g, cell, row, column, selected && column == 6, c.ColorRowBack, c.ColorRowBackAlt,
                               c.ColorRowBackSel);
        // Cells below the last row get no stars.
        if (column == 6 && row < m_grid.RowCount())
            DrawStarRating(g, static_cast<int>(LeadingNumber(m_grid.CellText(row, 6))), size.height(), c);
    }
    // Dividers stand on the left edges of the first count column and the stars column.
    if (column == 1 || column == 6)
        DrawCellDivider(g, size, 0, c.ColorCellDivider);
}

ArchiveCellPainter::TextStyle PronosticoCellPainting::CellTextStyle(int row, int column) const
{
    // One colour per count column, indexed by column - 1.
    static const QColor kCountColours[] = {QColor(QRgb(0x333333)), QColor(QRgb(0xCC66FE)), QColor(QRgb(0xFDC301)),
                                           QColor(QRgb(0xFC6665)), QColor(QRgb(0x74B243))};
    if (column == 0) {
        // The selected number turns light only while the grid's window is active.
        const bool highlighted = row == m_grid.SelectedRow() && m_grid.isActiveWindow();
        return {highlighted ? m_colors.ColorTextNumSel : m_colors.ColorTextNum, false};
    }
    if (column <= 5)
        return {kCountColours[column - 1], true};
    // From column 6 on the text is hidden and the stars show instead.
    return {.pen = m_colors.ColorTextNum, .bold = true, .visible = false};
}
