#pragma once

#include "saved/system_check.h"
#include "ui/list_grid.h"

#include <QColor>

// The colour properties of the saved-systems page.
struct SavedPageColors {
    QColor ColorRowBack{QRgb(0xFFFFFF)};
    QColor ColorRowBackAlt{QRgb(0xFFFBEC)};
    QColor ColorRowBackSel{QRgb(0x0F7FFE)};
    QColor ColorCellText{QRgb(0x222222)};
    QColor ColorCellTextSel{QRgb(0xFFFFFF)};
    QColor ColorCellDivider{QRgb(0xC0C0C0)};
    QColor ColorSchedBack{QRgb(0xEEEEEE)};
    QColor ColorSchedBackAlt{QRgb(0xDDDDDD)};
    QColor ColorSchedBackSel{QRgb(0x808080)};
    QColor ColorRisBack{QRgb(0xFEFEFE)};
    QColor ColorRisBackAlt{QRgb(0xEDEDED)};
    QColor ColorRisBackSel{QRgb(0xAAAAAA)};
    QColor ColorTextPos{QRgb(0x808080)};
    QColor ColorTextPosSel{QRgb(0xFDC301)};
};

// The numbers of the draw that the last check used: they put the hit tiles on the columns
// grid and on the played numbers.
struct DrawnNumbers {
    DrawnSet numeri;
    DrawnSet extra;
};

// The list of saved systems: alternating rows, the selected one in its own colours.
class SistemiPainting final : public ListGridPainter {
public:
    SistemiPainting(const SavedPageColors& colors, const ListGrid& grid) : m_colors(colors), m_grid(grid) {}
    void CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const override;
    bool CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle& style) const override;

private:
    const SavedPageColors& m_colors;
    const ListGrid& m_grid;
};

// The width that "Col." of the columns grid needs to show a column's number and its "°" in
// the size it is painted in, whatever its digits, with the grid's margins.
int LarghezzaColonnaCol(const QFont& gridFont, qint64 numero);

// The columns grid: three bands of colours, dividers and a line after every fifth row, the
// drawn numbers on dark tiles, the extra numbers on grey ones, hit counts from 2 on coloured
// tiles.
class ColonnePainting final : public ListGridPainter {
public:
    ColonnePainting(const SavedPageColors& colors, const ListGrid& grid, const DrawnNumbers& drawn)
        : m_colors(colors), m_grid(grid), m_drawn(drawn)
    {
    }
    void CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const override;
    bool CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle& style) const override;

private:
    const SavedPageColors& m_colors;
    const ListGrid& m_grid;
    const DrawnNumbers& m_drawn;
};

// The played numbers: white cells, the drawn and extra numbers on tiles in bold.
class NumeriPainting final : public ListGridPainter {
public:
    NumeriPainting(const ListGrid& grid, const DrawnNumbers& drawn) : m_grid(grid), m_drawn(drawn) {}
    void CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const override;
    bool CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle& style) const override;

private:
    const ListGrid& m_grid;
    const DrawnNumbers& m_drawn;
};

// The results table by points: the points on tiles coloured from 2 on, the winning counts in bold.
class RisultatiPainting final : public ListGridPainter {
public:
    RisultatiPainting(const SavedPageColors& colors, const ListGrid& grid) : m_colors(colors), m_grid(grid) {}
    void CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const override;
    bool CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle& style) const override;

private:
    const SavedPageColors& m_colors;
    const ListGrid& m_grid;
};
