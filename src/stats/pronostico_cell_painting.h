#pragma once

#include "stats/star_rating.h"
#include "archive/archive_grid.h"

#include <QColor>

// The colours of the forecast windows' grids, with the late-number window's designed
// values: the first column, the count columns and the other columns, each with an even,
// an odd and a selected-row background, the dividers, the number texts and the stars.
struct PronosticoGridColors : StarRatingColors {
    QColor ColorTextNum{QRgb(0x222222)};
    QColor ColorTextNumSel{QRgb(0xFFFFFF)};
    QColor ColorRisBack{QRgb(0xFEFEFE)};
    QColor ColorRisBackAlt{QRgb(0xEDEDED)};
    QColor ColorRisBackSel{QRgb(0xDDDDDD)};
    QColor ColorSchedBack{QRgb(0xEEEEEE)};
    QColor ColorSchedBackAlt{QRgb(0xDDDDDD)};
    QColor ColorSchedBackSel{QRgb(0x808080)};
    QColor ColorCellDivider{QRgb(0xC0C0C0)};
    QColor ColorRowBackSel{QRgb(0x0F7FFE)};
    QColor ColorRowBack{QRgb(0xFFFFFF)};
    QColor ColorRowBackAlt{QRgb(0xFFFBEC)};
};

// The late-number forecast's grid: "Numero", five count and delay columns, and the rating
// drawn as stars (its text never shows). The selected row's count cells are framed by two
// grey lines; dividers stand before the counts and before the stars.
class PronosticoCellPainting : public ArchiveCellPainter {
public:
    PronosticoCellPainting(const PronosticoGridColors& colors, const ArchiveGrid& grid) : m_colors(colors), m_grid(grid) {}

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override;
    TextStyle CellTextStyle(int row, int column) const override;

private:
    const PronosticoGridColors& m_colors;
    const ArchiveGrid& m_grid;
};

// The lines along the top and the bottom edge of a selected row's cell.
void DrawSelectedRowLines(QPainter& g, const QSize& size, const QColor& colour);
// A divider along a cell's left edge (x = 0) or right edge (x = width - 1).
void DrawCellDivider(QPainter& g, const QSize& size, int x, const QColor& colour);
