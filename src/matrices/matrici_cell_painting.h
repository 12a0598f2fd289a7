#pragma once

#include "archive/archive_grid.h"
#include "matrices/matrici_colors.h"

class QFont;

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
    // The smallest size an ordinal is drawn at.
    static constexpr int kOrdinaleMinimo = 7;

    MatriciCellPainting(MatriciGridKind kind, const MatriciColors& colors, const ListGrid& grid);

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override;
    TextStyle CellTextStyle(int row, int column) const override;

    // The largest pixel size, at most `designed` and at least kOrdinaleMinimo, at which the
    // text in the font fits in `room` pixels.
    static int FittingPixelSize(const QFont& font, const QString& text, int room, int designed);

private:
    MatriciGridKind m_kind;
    const MatriciColors& m_colors;
    const ListGrid& m_grid;
};
