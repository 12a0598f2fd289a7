#include "matrices/matrici_cell_painting.h"

#include "ui/m_paint.h"

#include <QPainter>

MatriciCellPainting::MatriciCellPainting(MatriciGridKind kind, const MatriciColors& colors, const ArchiveGrid& grid)
    : m_kind(kind), m_colors(colors), m_grid(grid)
{
}

void MatriciCellPainting::PaintBackground(QPainter& g, const QSize& size, int row, int column) const
{
    const MatriciColors& c = m_colors;
    const QRect cell(QPoint(0, 0), size);
    const bool selected = row == m_grid.SelectedRow();
    const bool numbering = column == 0 && m_kind != MatriciGridKind::Sistemi;
    const QColor& normal = numbering ? c.ColorSchedBack : c.ColorRowBack;
    const QColor& alt = numbering ? c.ColorSchedBackAlt : c.ColorRowBackAlt;
    const QColor& sel = numbering ? c.ColorSchedBackSel : c.ColorRowBackSel;
    if (selected)
        mPaint::DrawBackCell(g, cell, row, column, sel, sel);
    else
        mPaint::DrawBackCell(g, cell, row, column, normal, alt);
    if (m_kind == MatriciGridKind::Sistemi)
        return;

    g.setPen(c.ColorCellDivider);
    if (column == 1)
        g.drawLine(0, 0, 0, size.height());
    if (row > 0 && row % 5 == 0)
        g.drawLine(0, 0, size.width() - 1, 0);
}

ArchiveCellPainter::TextStyle MatriciCellPainting::CellTextStyle(int row, int column) const
{
    const MatriciColors& c = m_colors;
    const bool selected = row == m_grid.SelectedRow();
    switch (m_kind) {
    case MatriciGridKind::Sistemi:
        break;
    case MatriciGridKind::Colonne:
        if (column == 0)
            return {selected ? c.ColorTextPosSel : c.ColorTextPos, false, 12};
        return {selected ? c.ColorCellTextSel : c.ColorCellText, false, 14};
    case MatriciGridKind::Sviluppo:
        if (column == 0)
            return {selected ? c.ColorTextPosSel : c.ColorTextPos, false, 11};
        return {selected ? c.ColorCellTextSel : c.ColorCellText, false, 13};
    }
    return {selected ? c.ColorCellTextSel : c.ColorCellText, false, 0};
}
