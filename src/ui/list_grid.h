#pragma once

#include "ui/grid_content.h"

#include <QColor>
#include <QTableView>

class ListGridModel;
class QPainter;

// How a grid's cells are painted: the background fills the whole cell (rows past the
// last one included), the text style gives the pen and the weight of the cell's text, or
// hides it.
class ListCellPainter {
public:
    struct TextStyle {
        QColor pen;
        bool bold = false;
        bool visible = true;
    };

    virtual ~ListCellPainter() = default;
    // The painter's origin is the cell's top-left corner; `size` is the cell's.
    virtual void PaintBackground(QPainter& g, const QSize& size, int row, int column) const = 0;
    virtual TextStyle CellTextStyle(int row, int column) const = 0;
};

// A list grid: one model of in-memory rows, single-row selection, no sorting, no editing;
// widths from a widths text ("80,60,*"), re-applied on resize; the alternating rows
// continue below the last row.
class ListGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kDefaultRowHeight = 22;

    explicit ListGrid(QWidget* parent = nullptr);

    int RowHeight() const { return m_rowHeight; }
    void SetRowHeight(int height);

    void SetContent(GridContent content);
    const GridContent& Content() const;
    // Removes every row, or adds rows without tags at the end; headings and widths stay.
    void ClearRows();
    void AppendRows(std::vector<QStringList> rows);
    void SetCellPainter(const ListCellPainter* painter) { m_painter = painter; }
    const ListCellPainter* CellPainter() const { return m_painter; }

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

    ListGridModel* m_model;
    const ListCellPainter* m_painter = nullptr;
    int m_rowHeight = kDefaultRowHeight;
};

// Pixel widths of a widths text over `columns` columns: numbers are pixels, "*" (and a
// missing entry) takes an equal share of what the fixed columns leave of `available`.
std::vector<int> ColumnWidths(const QString& widths, int columns, int available);
