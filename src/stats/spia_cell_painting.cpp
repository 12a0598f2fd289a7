/*
 * Paints the spy window's two grids. The draw-list painter reads the sympathetic grid and a flag
 * it holds by reference, both owned elsewhere, at paint time. Numbers of the draw above the
 * selection that appear among the sympathetic numbers get an outline. The sympathetic painter
 * draws stars from each row's total through NumeriSpia::Stelle. Both share the forecast colours
 * and the divider and line helpers.
 */
#include "stats/spia_cell_painting.h"

#include "stats/numeri_spia.h"
#include "ui/m_paint.h"

#include <QPainter>

namespace {

const QColor kTipoText(QRgb(0x333333));
const QColor kTipoTextSel(QRgb(0xE9E9E9));

// Selected text colours apply only while the grid's window is active.
bool highlighted(const ArchiveGrid& grid, int row) { return row == grid.SelectedRow() && grid.isActiveWindow(); }

}  // namespace

bool SpiaEstrazioniPainting::outlined(int row, int column) const
{
    const int selected = m_grid.SelectedRow();
    // No outline when the flag is off, the sympathetic grid lacks exactly five rows, nothing is
    // selected, or the row is not the one just above the selection; with row 0 selected no row
    // matches.
    if (!m_simpaticiCaricati || m_simpatici.RowCount() != 5 || selected < 0 || row != selected - 1)
        return false;
    const qint64 number = LeadingNumber(m_grid.CellText(row, column));
    // Scans Simp.1 to Simp.5 of all five rows and stops at the first match, so a cell is outlined
    // once.
    for (int simp = 0; simp < 5; ++simp) {
        for (int other = 2; other <= 6; ++other) {
            if (LeadingNumber(m_simpatici.CellText(simp, other)) == number)
                return true;
        }
    }
    return false;
}

void SpiaEstrazioniPainting::PaintBackground(QPainter& g, const QSize& size, int row, int column) const
{
    const PronosticoGridColors& c = m_colors;
    const QRect cell(QPoint(0, 0), size);
    const bool selected = row == m_grid.SelectedRow();
    if (column <= 1) {
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
    } else {
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
        if (outlined(row, column)) {
            g.setPen(c.ColorCellDivider);
            g.setBrush(Qt::NoBrush);
            // Inset 6 px on each side, 3 px from the top and 1 px from the bottom.
            g.drawRoundedRect(QRect(6, 3, size.width() - 12, size.height() - 4), 2, 2);
        }
    }
    // Dividers stand before "Ora" and before the first number.
    if (column == 1 || column == 2)
        DrawCellDivider(g, size, 0, c.ColorCellDivider);
}

ArchiveCellPainter::TextStyle SpiaEstrazioniPainting::CellTextStyle(int row, int column) const
{
    const bool sel = highlighted(m_grid, row);
    if (column <= 1)
        return {sel ? kTipoTextSel : kTipoText, false};
    return {sel ? m_colors.ColorTextNumSel : m_colors.ColorTextNum, false};
}

void SpiaSimpaticiPainting::PaintBackground(QPainter& g, const QSize& size, int row, int column) const
{
    const PronosticoGridColors& c = m_colors;
    const QRect cell(QPoint(0, 0), size);
    const bool selected = row == m_grid.SelectedRow();
    if (column == 0) {
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
    } else if (column == 1) {
        mPaint::DrawRowSetCell(g, cell, row, column, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);
        if (selected)
            DrawSelectedRowLines(g, size, c.ColorSchedBackSel);
    } else {
        // The selected colour covers columns 2 to 7 only.
        mPaint::DrawRowSetCell(g, cell, row, column, selected && column <= 7, c.ColorRowBack, c.ColorRowBackAlt,
                               c.ColorRowBackSel);
        if (column == 7 && row < m_grid.RowCount())
            DrawStarRating(g, NumeriSpia::Stelle(LeadingNumber(m_grid.CellText(row, 7))), size.height(), c);
    }
    if (column == 1 || column == 2)
        DrawCellDivider(g, size, 0, c.ColorCellDivider);
    // A right-edge divider on Simp.5 closes the block that opened before Simp.1.
    if (column == 6)
        DrawCellDivider(g, size, size.width() - 1, c.ColorCellDivider);
}

ArchiveCellPainter::TextStyle SpiaSimpaticiPainting::CellTextStyle(int row, int column) const
{
    const bool sel = highlighted(m_grid, row);
    switch (column) {
    case 0:
        return {sel ? kTipoTextSel : kTipoText, false};
    case 1:
        // The spy number's colour does not change with selection.
        return {kTipoText, false};
    case 7:
        // The total's text is hidden; its stars show instead.
        return {.pen = m_colors.ColorTextNum, .visible = false};
    default:
        return {sel ? m_colors.ColorTextNumSel : m_colors.ColorTextNum, false};
    }
}
