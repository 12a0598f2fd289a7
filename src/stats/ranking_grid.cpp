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

}  // namespace RankingGrid
