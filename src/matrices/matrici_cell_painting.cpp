/*
 * Paints the cells of the matrix page's three grids: each cell's background with its divider
 * lines, then its text colour and pixel size. Both methods read the grid's selected row at paint
 * time, so a selection change needs only a repaint. Colours and grid are held by reference, so
 * both must outlive the painter.
 */
#include "matrices/matrici_cell_painting.h"

#include "ui/control_style.h"
#include "ui/m_paint.h"

#include <QPainter>

MatriciCellPainting::MatriciCellPainting(MatriciGridKind kind, const MatriciColors& colors, const ListGrid& grid)
    : m_kind(kind), m_colors(colors), m_grid(grid)
{
}

void MatriciCellPainting::PaintBackground(QPainter& g, const QSize& size, int row, int column) const
{
    const MatriciColors& c = m_colors;
    const QRect cell(QPoint(0, 0), size);
    const bool selected = row == m_grid.SelectedRow();
    // Only column 0 of the column and development grids takes the numbering colours.
    const bool numbering = column == 0 && m_kind != MatriciGridKind::Sistemi;
    const QColor& normal = numbering ? c.ColorSchedBack : c.ColorRowBack;
    const QColor& alt = numbering ? c.ColorSchedBackAlt : c.ColorRowBackAlt;
    const QColor& sel = numbering ? c.ColorSchedBackSel : c.ColorRowBackSel;
    // A selected row passes its colour as both the normal and the alternate, so it shows no
    // banding.
    if (selected)
        mPaint::DrawBackCell(g, cell, row, column, sel, sel);
    else
        mPaint::DrawBackCell(g, cell, row, column, normal, alt);
    if (m_kind == MatriciGridKind::Sistemi)
        return;

    g.setPen(c.ColorCellDivider);
    if (column == 1)
        g.drawLine(0, 0, 0, size.height());
    // Row 5 gets a line on its top edge, closing the block of rows 0–4.
    if (row > 0 && row % 5 == 0)
        g.drawLine(0, 0, size.width() - 1, 0);
}

ArchiveCellPainter::TextStyle MatriciCellPainting::CellTextStyle(int row, int column) const
{
    const MatriciColors& c = m_colors;
    const bool selected = row == m_grid.SelectedRow();
    if (m_kind == MatriciGridKind::Sistemi)
        return {selected ? c.ColorCellTextSel : c.ColorCellText, false, 0};
    const bool colonne = m_kind == MatriciGridKind::Colonne;
    if (column != 0)
        return {selected ? c.ColorCellTextSel : c.ColorCellText, false, colonne ? 14 : 13};
    // The ordinal starts at 12 px (columns) or 11 px (development) and may shrink to fit the
    // column width less both margins.
    const int room = m_grid.columnWidth(0) - 2 * ListGrid::kTextMargin;
    QFont font = m_grid.font();
    font.setPixelSize(colonne ? 12 : 11);
    font = ControlStyle::FittingWidthFont(font, m_grid.CellText(row, 0), room);
    return {selected ? c.ColorTextPosSel : c.ColorTextPos, false, font.pixelSize()};
}
