#include "archive/archive_grid.h"

#include "archive/archive_grid_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kTextMargin = 4;

// Paints a cell by the grid's cell painter: its background, then its text on one line, in
// its column's alignment (a text against an edge keeps a small margin from it).
class ArchiveCellDelegate : public QStyledItemDelegate {
public:
    explicit ArchiveCellDelegate(ArchiveGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ArchiveCellPainter* cellPainter = m_grid->CellPainter();
        if (!cellPainter) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        cellPainter->PaintBackground(*painter, option.rect.size(), index.row(), index.column());
        painter->restore();

        const ArchiveCellPainter::TextStyle style = cellPainter->CellTextStyle(index.row(), index.column());
        if (!style.visible)
            return;
        painter->save();
        QFont font = option.font;
        font.setBold(style.bold);
        if (style.pixelSize > 0)
            font.setPixelSize(style.pixelSize);
        painter->setFont(font);
        painter->setPen(style.pen);
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const int margin = alignment & Qt::AlignHCenter ? 0 : kTextMargin;
        painter->drawText(option.rect.adjusted(margin, 0, -margin, 0), int(alignment) | Qt::TextSingleLine,
                          index.data().toString());
        painter->restore();
    }

private:
    ArchiveGrid* m_grid;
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

ArchiveGrid::ArchiveGrid(QWidget* parent) : QTableView(parent), m_model(new ArchiveGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new ArchiveCellDelegate(this));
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
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    viewport()->installEventFilter(this);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ArchiveGrid::SelectionChanged);
}

void ArchiveGrid::SetRowHeight(int height)
{
    m_rowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
    viewport()->update();
}

void ArchiveGrid::SetContent(GridContent content)
{
    m_model->SetContent(std::move(content));
    applyColumnWidths();
    viewport()->update();
}

void ArchiveGrid::ClearRows()
{
    GridContent content = Content();
    content.cells.clear();
    content.tags.clear();
    SetContent(std::move(content));
}

void ArchiveGrid::AppendRows(std::vector<QStringList> rows)
{
    GridContent content = Content();
    for (QStringList& row : rows)
        content.AddRow(std::move(row), {});
    SetContent(std::move(content));
}

const GridContent& ArchiveGrid::Content() const
{
    return m_model->Content();
}

int ArchiveGrid::RowCount() const
{
    return m_model->Content().RowCount();
}

QString ArchiveGrid::CellText(int row, int column) const
{
    return m_model->Content().Cell(row, column);
}

int ArchiveGrid::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ArchiveGrid::SelectRow(int row)
{
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}

bool ArchiveGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Resize)
        applyColumnWidths();
    return QTableView::eventFilter(watched, event);
}

void ArchiveGrid::applyColumnWidths()
{
    const GridContent& content = m_model->Content();
    const std::vector<int> widths = ColumnWidths(content.columnWidths, content.ColumnCount(), viewport()->width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        setColumnWidth(column, widths[static_cast<size_t>(column)]);
}

void ArchiveGrid::paintEvent(QPaintEvent* event)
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
