#pragma once

#include "archive/grid_content.h"

#include <QColor>
#include <QTableView>

class ArchiveGridModel;
class QPainter;

// How a grid's cells are painted: the background fills the whole cell (rows past the
// last one included), the text style gives the pen, the weight and the pixel size of the
// cell's text (0 keeps the grid's font size), or hides it.
class ArchiveCellPainter {
public:
    struct TextStyle {
        QColor pen;
        bool bold = false;
        int pixelSize = 0;
        bool visible = true;
    };

    virtual ~ArchiveCellPainter() = default;
    // The painter's origin is the cell's top-left corner; `size` is the cell's.
    virtual void PaintBackground(QPainter& g, const QSize& size, int row, int column) const = 0;
    virtual TextStyle CellTextStyle(int row, int column) const = 0;
};

// A list grid (of the archive page, and of the other pages and windows that list rows):
// one model of in-memory rows, single-row selection,
// no sorting, no editing; widths from a widths text ("80,60,*"), re-applied on resize;
// texts aligned by column; the alternating rows continue below the last row.
class ArchiveGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 22;

    explicit ArchiveGrid(QWidget* parent = nullptr);

    void SetContent(GridContent content);
    const GridContent& Content() const;
    void SetCellPainter(const ArchiveCellPainter* painter) { m_painter = painter; }
    // The height of every row, kRowHeight unless set.
    void SetRowHeight(int height);
    int RowHeight() const { return m_rowHeight; }
    // Removes every row, or adds rows without tags at the end; headings and widths stay.
    void ClearRows();
    void AppendRows(std::vector<QStringList> rows);
    const ArchiveCellPainter* CellPainter() const { return m_painter; }

    int RowCount() const;
    QString CellText(int row, int column) const;
    // The selected row, -1 when none.
    int SelectedRow() const;
    void SelectRow(int row);

signals:
    // The selection moved (to a row or to none).
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The viewport narrows when the scroll bar shows: the star columns follow it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColumnWidths();

    ArchiveGridModel* m_model;
    const ArchiveCellPainter* m_painter = nullptr;
    int m_rowHeight = kRowHeight;
};

// Pixel widths of a widths text over `columns` columns: numbers are pixels, "*" (and a
// missing entry) takes an equal share of what the fixed columns leave of `available`.
std::vector<int> ColumnWidths(const QString& widths, int columns, int available);
