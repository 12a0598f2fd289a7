#pragma once

#include "archive/archive_grid.h"
#include "archive/archive_grid_colors.h"

// The four looks of the archive page's grids.
enum class ArchiveGridKind {
    Estrazioni,  // the draw grid
    Classifica,  // the delay and frequency rankings
    Gruppi11,    // the range-pattern table
    Riepilogo,   // the range totals, sum, even/odd and distance tables
};

// Paints one grid of the archive page in the page's colours. The draw grid frames the
// numbers that each row shares with the selected draw; the rankings set in bold the
// numbers of the draw selected in the draw grid.
class ArchiveCellPainting : public ArchiveCellPainter {
public:
    ArchiveCellPainting(ArchiveGridKind kind, const ArchiveGridColors& colors, const ArchiveGrid& grid,
                        const ArchiveGrid& estrazioni);

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override;
    TextStyle CellTextStyle(int row, int column) const override;

private:
    // A cell's number, compared with the selected draw's numbers (columns from..to).
    bool sharedWithSelectedDraw(int row, int column, int from, int to) const;

    ArchiveGridKind m_kind;
    const ArchiveGridColors& m_colors;
    const ArchiveGrid& m_grid;
    const ArchiveGrid& m_estrazioni;
};
