/*
 * Picks the cell colours of a frequency ranking by the column's role: position, number or count. A
 * background depends only on whether its row is selected, while a text colour also depends on
 * whether the window is active.
 */
#include "stats/freq_cell_painting.h"

#include "ui/m_paint.h"

void FreqCellPainting::PaintBackground(QPainter& g, const QSize& size, int row, int column) const
{
    const FreqGridColors& c = m_colors;
    const QRect cell(QPoint(0, 0), size);
    const bool selected = row == m_grid.SelectedRow();
    // The last column comes from the content's column count. With a single column, column 0 still
    // takes the position colours, since that test comes first.
    const int last = m_grid.Content().ColumnCount() - 1;
    if (column == 0)
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
    else if (column == last)
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);
    else
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
}

ArchiveCellPainter::TextStyle FreqCellPainting::CellTextStyle(int row, int column) const
{
    const FreqGridColors& c = m_colors;
    // Selected text colours need the row to be selected and the window to be active.
    const bool highlighted = row == m_grid.SelectedRow() && m_grid.isActiveWindow();
    // The count column is tested before column 0, so its bold ColorTextVolte wins.
    if (column == m_grid.Content().ColumnCount() - 1)
        return {c.ColorTextVolte, true};
    if (column == 0)
        return {highlighted ? c.ColorTextPosSel : c.ColorTextPos, false};
    return {highlighted ? c.ColorTextNumSel : c.ColorTextNum, false};
}
