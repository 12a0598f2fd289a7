#pragma once

#include "archive/archive_grid.h"

#include <QColor>

// The colours of the frequency windows' rankings, with their designed values: the position
// column, the number columns and the count column, each with an even, an odd and a
// selected-row background, and the texts.
struct FreqGridColors {
    QColor ColorSchedBack{QRgb(0xEEEEEE)};
    QColor ColorSchedBackAlt{QRgb(0xDDDDDD)};
    QColor ColorSchedBackSel{QRgb(0x808080)};
    QColor ColorRowBack{QRgb(0xFFFFFF)};
    QColor ColorRowBackAlt{QRgb(0xFFFBEC)};
    QColor ColorRowBackSel{QRgb(0x0F7FFE)};
    QColor ColorRisBack{QRgb(0xFEFEFE)};
    QColor ColorRisBackAlt{QRgb(0xEDEDED)};
    QColor ColorRisBackSel{QRgb(0xCCCCCC)};
    QColor ColorTextPos{QRgb(0x808080)};
    QColor ColorTextPosSel{QRgb(0xFDC301)};
    QColor ColorTextNum{QRgb(0x222222)};
    QColor ColorTextNumSel{QRgb(0xFFFFFF)};
    QColor ColorTextVolte{QRgb(0x107F01)};
};

// Paints a frequency ranking: column 0 the position, the last column the count, the
// columns between the numbers. The selected row takes each column's selection background
// whether or not the window is active; its texts take the selected colours only while it
// is. The count is bold and always in ColorTextVolte.
class FreqCellPainting : public ArchiveCellPainter {
public:
    FreqCellPainting(const FreqGridColors& colors, const ArchiveGrid& grid) : m_colors(colors), m_grid(grid) {}

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override;
    TextStyle CellTextStyle(int row, int column) const override;

private:
    const FreqGridColors& m_colors;
    const ArchiveGrid& m_grid;
};
