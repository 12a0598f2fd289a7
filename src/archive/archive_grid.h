#pragma once

#include "ui/grid_content.h"
#include "ui/list_grid.h"

#include <QColor>

class ListGridModel;
class QPainter;

// How a grid's cells are painted: the background fills the whole cell (rows past the
// last one included), the text style gives the pen, the weight and the pixel size of the
// cell's text (0 keeps the grid's font size), or hides it.
class ArchiveCellPainter : public ListGridPainter {
public:
    // The painter's origin is the cell's top-left corner; `size` is the cell's.
    virtual void PaintBackground(QPainter& g, const QSize& size, int row, int column) const = 0;
    virtual TextStyle CellTextStyle(int row, int column) const = 0;

    void CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const final
    {
        PaintBackground(g, size, row, column);
    }
    bool CellTextPaint(QPainter&, const QSize&, int row, int column, TextStyle& style) const final
    {
        style = CellTextStyle(row, column);
        return false;
    }
};

// A list grid (of the archive page, and of the other pages and windows that list rows): one
// model of in-memory rows, rebuilt whole from its content with the content's widths and
// alignments.
class ArchiveGrid : public ListGrid {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 22;

    explicit ArchiveGrid(QWidget* parent = nullptr);

    void SetContent(GridContent content);
    const GridContent& Content() const;
    void SetCellPainter(const ArchiveCellPainter* painter);
    const ArchiveCellPainter* CellPainter() const { return m_painter; }
    // Removes every row, or adds rows without tags at the end; headings and widths stay.
    void ClearRows();
    void AppendRows(std::vector<QStringList> rows);

private:
    ListGridModel* m_model;
    const ArchiveCellPainter* m_painter = nullptr;
    int m_rowHeight = kRowHeight;
};
