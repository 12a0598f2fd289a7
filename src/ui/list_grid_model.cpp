/*
 * A flat, read-only table model over one GridContent. SetContent swaps everything inside a single
 * reset. Rows and columns exist only under the invalid root index. Only the display and alignment
 * roles are answered, and AlignVCenter is added to each column's horizontal alignment.
 */
#include "ui/list_grid_model.h"

void ListGridModel::SetContent(GridContent content)
{
    // The reset makes views drop their indices, and it triggers ListGrid's width recalculation.
    beginResetModel();
    m_content = std::move(content);
    endResetModel();
}

int ListGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_content.RowCount();
}

int ListGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_content.ColumnCount();
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_content.Cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(m_content.Alignment(index.column()) | Qt::AlignVCenter);
    return QVariant();
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_content.headings.value(section);
    if (role == Qt::TextAlignmentRole)
        return int(m_content.Alignment(section) | Qt::AlignVCenter);
    return QVariant();
}
