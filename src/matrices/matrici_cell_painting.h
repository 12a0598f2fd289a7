#pragma once

#include "archive/archive_grid.h"
#include "matrices/matrici_colors.h"

// The three grids of the matrix page.
enum class MatriciGridKind {
    Sistemi,   // the list of matrices
    Colonne,   // the columns of the selected matrix
    Sviluppo,  // the development
};

// Paints one grid of the matrix page in the page's colours. The column and development
// grids set their numbering column apart with its own colours and a line, and their rows
// in blocks of five with a line on top of rows 5, 10, 15 ... A row's ordinal that is too
// wide for the numbering column at the designed size is drawn smaller, so that it shows
// whole.
class MatriciCellPainting : public ArchiveCellPainter {
public:
    MatriciCellPainting(MatriciGridKind kind, const MatriciColors& colors, const ListGrid& grid);

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override;
    TextStyle CellTextStyle(int row, int column) const override;

private:
    MatriciGridKind m_kind;
    const MatriciColors& m_colors;
    const ListGrid& m_grid;
};
