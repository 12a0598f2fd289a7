#pragma once

#include <QColor>
#include <QTableView>

class QPainter;

// How the cells of a list grid are painted, as the grid's owner decides.
class ListGridPainter {
public:
    // The look of a cell's text when the grid draws it: pen, weight, size in pixels (0: the
    // grid's own font), and whether it is drawn at all.
    struct TextStyle {
        QColor pen;
        bool bold = false;
        int pixelSize = 0;
        bool visible = true;
    };

    virtual ~ListGridPainter() = default;
    // Fills the whole cell; also called for the rows below the last one. The painter's
    // origin is the cell's top-left corner and `size` is the cell's.
    virtual void CellBackgroundPaint(QPainter& g, const QSize& size, int row, int column) const = 0;
    // Paints over the background before the text; true when it drew the text itself, false
    // to let the grid draw it in `style`, placed as the column's alignment says.
    virtual bool CellTextPaint(QPainter& g, const QSize& size, int row, int column, TextStyle& style) const = 0;
};

// A list grid over any table model: single-row selection, no sorting, no editing, fixed row
// height, widths from a widths text ("50,*,40") re-applied on resize, and the cells' colours
// continued below the last row.
class ListGrid : public QTableView {
    Q_OBJECT
public:
    // The room a cell's text keeps from the edge it is aligned to (none when centred).
    static constexpr int kTextMargin = 4;

    ListGrid(int rowHeight, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void SetCellPainter(const ListGridPainter* painter) { m_painter = painter; }
    const ListGridPainter* CellPainter() const { return m_painter; }
    // Widths in column order joined by ",": pixels, or "*" for an equal share of the rest.
    void SetColumnWidths(const QString& widths);
    // The height of every row.
    void SetRowHeight(int height);
    int RowHeight() const { return m_rowHeight; }

    int RowCount() const;
    QString CellText(int row, int column) const;
    // The selected row, -1 when none.
    int SelectedRow() const;
    // Selects the row (none when it is outside the rows) and shows it.
    void SelectRow(int row);

signals:
    // The selection moved (to a row or to none) by the user or by code. A model reset moves
    // it silently.
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColumnWidths();

    const ListGridPainter* m_painter = nullptr;
    QString m_widths = QStringLiteral("*");
    int m_rowHeight;
};
