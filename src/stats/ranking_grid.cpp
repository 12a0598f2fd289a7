#include "stats/ranking_grid.h"

#include "ui/list_grid.h"

namespace RankingGrid {

void SetColumns(ListGrid& grid, const QStringList& headings, const QString& columnWidths)
{
    GridContent content = grid.Content();
    content.headings = headings;
    content.columnWidths = columnWidths;
    content.alignments.assign(static_cast<size_t>(headings.size()), Qt::AlignCenter);
    content.alignments.front() = Qt::AlignRight;
    content.alignments.back() = Qt::AlignRight;
    grid.SetContent(std::move(content));
}

void ClearRows(ListGrid& grid)
{
    GridContent content = grid.Content();
    content.cells.clear();
    content.tags.clear();
    grid.SetContent(std::move(content));
}

bool Fill(ListGrid& grid, std::vector<QStringList> rows)
{
    GridContent content = grid.Content();
    for (QStringList& row : rows)
        content.AddRow(std::move(row), {});
    grid.SetContent(std::move(content));
    if (grid.RowCount() == 0)
        return false;
    grid.SelectRow(0);
    return true;
}

}  // namespace RankingGrid
