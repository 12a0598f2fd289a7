#include "ui/list_grid.h"

#include "ui/list_grid_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The space between a cell's edge and a text aligned to that edge.
constexpr int kTextMargin = 4;

// Paints a cell by the grid's cell painter: its background, then its text centred.
class ListCellDelegate : public QStyledItemDelegate {
public:
    explicit ListCellDelegate(ListGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ListCellPainter* cellPainter = m_grid->CellPainter();
        if (!cellPainter) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        cellPainter->PaintBackground(*painter, option.rect.size(), index.row(), index.column());
        painter->restore();

        const ListCellPainter::TextStyle style = cellPainter->CellTextStyle(index.row(), index.column());
        if (!style.visible)
            return;
        painter->save();
        QFont font = option.font;
        font.setBold(style.bold);
        painter->setFont(font);
        painter->setPen(style.pen);
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        painter->drawText(option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0), alignment, index.data().toString());
        painter->restore();
    }

private:
    ListGrid* m_grid;
};

}  // namespace

std::vector<int> ColumnWidths(const QString& widths, int columns, int available)
{
    const QStringList entries = widths.split(u',');
    std::vector<int> result(static_cast<size_t>(qMax(columns, 0)), -1);
    int fixed = 0;
    int stars = 0;
    for (int column = 0; column < columns; ++column) {
        bool ok = false;
        const int pixels = entries.value(column).trimmed().toInt(&ok);
        if (ok && pixels >= 0) {
            result[static_cast<size_t>(column)] = pixels;
            fixed += pixels;
        } else {
            ++stars;
        }
    }
    const int left = qMax(available - fixed, 0);
    int given = 0;
    int starIndex = 0;
    for (int& width : result) {
        if (width >= 0)
            continue;
        ++starIndex;
        // The last share takes the rest, so the columns fill the grid exactly.
        width = starIndex == stars ? left - given : left / stars;
        given += width;
    }
    return result;
}

ListGrid::ListGrid(QWidget* parent) : QTableView(parent), m_model(new ListGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new ListCellDelegate(this));
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    viewport()->installEventFilter(this);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListGrid::SelectionChanged);
}

void ListGrid::SetRowHeight(int height)
{
    m_rowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
    viewport()->update();
}

void ListGrid::SetContent(GridContent content)
{
    m_model->SetContent(std::move(content));
    applyColumnWidths();
    viewport()->update();
}

void ListGrid::ClearRows()
{
    GridContent content = Content();
    content.cells.clear();
    content.tags.clear();
    SetContent(std::move(content));
}

void ListGrid::AppendRows(std::vector<QStringList> rows)
{
    GridContent content = Content();
    for (QStringList& row : rows)
        content.AddRow(std::move(row), {});
    SetContent(std::move(content));
}

const GridContent& ListGrid::Content() const
{
    return m_model->Content();
}

int ListGrid::RowCount() const
{
    return m_model->Content().RowCount();
}

QString ListGrid::CellText(int row, int column) const
{
    return m_model->Content().Cell(row, column);
}

int ListGrid::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListGrid::SelectRow(int row)
{
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}

bool ListGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Resize)
        applyColumnWidths();
    return QTableView::eventFilter(watched, event);
}

void ListGrid::applyColumnWidths()
{
    const GridContent& content = m_model->Content();
    const std::vector<int> widths = ColumnWidths(content.columnWidths, content.ColumnCount(), viewport()->width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        setColumnWidth(column, widths[static_cast<size_t>(column)]);
}

void ListGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!m_painter)
        return;

    // The empty area under the last row keeps the rows' colours and dividers.
    const int rows = RowCount();
    int top = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    int row = rows;
    QPainter g(viewport());
    while (top < viewport()->height()) {
        for (int column = 0; column < m_model->columnCount(); ++column) {
            const QRect cell(columnViewportPosition(column), top, columnWidth(column), m_rowHeight);
            g.save();
            g.setClipRect(cell);
            g.translate(cell.topLeft());
            m_painter->PaintBackground(g, cell.size(), row, column);
            g.restore();
        }
        top += m_rowHeight;
        ++row;
    }
}
