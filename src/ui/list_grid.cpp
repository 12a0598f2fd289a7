/*
 * A read-only, single-row-selection QTableView. Its delegate sends cell painting to an optional
 * ListGridPainter and falls back to standard drawing when none is set. Column widths come from
 * ColumnWidths, using the widths text, the viewport width and each column's caption width plus
 * header margins. They are applied again on setModel, on every model reset and on every viewport
 * resize. After the table paints, paintEvent continues the painter's row backgrounds below the
 * last row. SetCellPainter only stores the pointer, so it shows at the next repaint.
 */
#include "ui/list_grid.h"

#include "ui/column_widths.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// Paints a cell by the grid's painter: its background, then what goes under the text and
// the text in the painter's style, placed by the model's alignment.
class ListCellDelegate : public QStyledItemDelegate {
public:
    explicit ListCellDelegate(ListGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // With no painter set, cells are drawn the standard Qt way.
        const ListGridPainter* cellPainter = m_grid->CellPainter();
        if (!cellPainter) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QSize size = option.rect.size();
        // Save, clip and translate give the painter a cell-local origin and keep it from drawing
        // outside the cell; restore undoes all three.
        painter->save();
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        painter->setFont(option.font);
        cellPainter->CellBackgroundPaint(*painter, size, index.row(), index.column());
        // The pen starts as the palette's text colour; CellTextPaint may change any field before
        // the grid uses it.
        ListGridPainter::TextStyle style{m_grid->palette().color(QPalette::Text)};
        // The grid draws the text only when the painter did not draw it and left it visible.
        if (!cellPainter->CellTextPaint(*painter, size, index.row(), index.column(), style) && style.visible) {
            QFont font = option.font;
            if (style.pixelSize > 0)
                font.setPixelSize(style.pixelSize);
            font.setBold(style.bold);
            painter->setFont(font);
            painter->setPen(style.pen);
            // A text against an edge keeps a small margin from it.
            const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
            // The model always reports a horizontal flag. A centred text gets no margin; a left or
            // right one gets 4 px on both sides, so in a 100 px cell it is placed within 4..96.
            const int margin = alignment & Qt::AlignHCenter ? 0 : ListGrid::kTextMargin;
            painter->drawText(QRect(QPoint(0, 0), size).adjusted(margin, 0, -margin, 0),
                              int(alignment) | Qt::TextSingleLine, index.data().toString());
        }
        painter->restore();
    }

private:
    ListGrid* m_grid;
};

}  // namespace

ListGrid::ListGrid(int rowHeight, QWidget* parent) : QTableView(parent), m_rowHeight(rowHeight)
{
    // The delegate is parented to the grid, so it is deleted with it.
    setItemDelegate(new ListCellDelegate(this));
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    // Columns wider than the grid (a window narrower than designed) scroll rather than hide.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    // Rows are fixed at the default section size; a minimum of 1 lets small row heights take
    // effect.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Header clicks are off, so columns never sort.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSortIndicatorShown(false);
    // Without stretch, extra room goes only where the widths text gives it.
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The filter catches viewport resizes (see eventFilter).
    viewport()->installEventFilter(this);
}

void ListGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // A new model brings a new selection model, so the signal is connected again on each setModel.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListGrid::SelectionChanged);
    // A reset can change the columns and headings, and both feed the widths.
    connect(model, &QAbstractItemModel::modelReset, this, &ListGrid::applyColumnWidths);
    applyColumnWidths();
}

void ListGrid::SetColumnWidths(const QString& widths)
{
    m_widths = widths;
    applyColumnWidths();
}

void ListGrid::SetRowHeight(int height)
{
    m_rowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
    viewport()->update();
}

int ListGrid::RowCount() const { return model() ? model()->rowCount() : 0; }

QString ListGrid::CellText(int row, int column) const
{
    if (!model() || row < 0 || row >= RowCount())
        return QString();
    return model()->index(row, column).data().toString();
}

int ListGrid::SelectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListGrid::SelectRow(int row)
{
    // -1 or any row past the end clears the selection.
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
    scrollTo(model()->index(row, 0));
}

bool ListGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport narrows when the scroll bar shows: the star columns follow it.
    if (watched == viewport() && event->type() == QEvent::Resize)
        applyColumnWidths();
    return QTableView::eventFilter(watched, event);
}

void ListGrid::applyColumnWidths()
{
    if (!model())
        return;
    // A shared column is never narrower than its caption.
    const QFontMetrics metrics(horizontalHeader()->font());
    // The margin applies on both sides of the caption.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    std::vector<int> least;
    for (int column = 0; column < model()->columnCount(); ++column)
        least.push_back(metrics.horizontalAdvance(model()->headerData(column, Qt::Horizontal).toString()) + padding);
    // The viewport width excludes a visible vertical scroll bar.
    const std::vector<int> widths = ColumnWidths(m_widths, model()->columnCount(), viewport()->width(), least);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        setColumnWidth(column, widths[static_cast<size_t>(column)]);
}

void ListGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!m_painter || !model())
        return;

    // The empty area under the last row keeps the rows' colours and dividers.
    const int rows = RowCount();
    // top is the bottom edge of the last row in viewport coordinates, or 0 with no rows; with 3
    // rows of 20 px in a 100 px viewport it is 60.
    int top = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    // A negative top means there is no area to fill.
    if (top < 0)
        return;
    // Row numbers go on past the last row (3, 4… in the example), so parity-based colours keep
    // alternating.
    int row = rows;
    QPainter g(viewport());
    while (top < viewport()->height()) {
        for (int column = 0; column < model()->columnCount(); ++column) {
            // Filler rows use m_rowHeight, the same height as the real rows.
            const QRect cell(columnViewportPosition(column), top, columnWidth(column), m_rowHeight);
            g.save();
            g.setClipRect(cell);
            g.translate(cell.topLeft());
            m_painter->CellBackgroundPaint(g, cell.size(), row, column);
            g.restore();
        }
        top += m_rowHeight;
        ++row;
    }
}
