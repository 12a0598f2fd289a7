/*
 * Rewrites only the column settings of the grid's current content and sets it back, so the rows
 * are kept.
 */
#include "stats/ranking_grid.h"

#include "archive/archive_grid.h"

namespace RankingGrid {

void SetColumns(ArchiveGrid& grid, const QStringList& headings, const QString& columnWidths)
{
    GridContent content = grid.Content();
    content.headings = headings;
    content.columnWidths = columnWidths;
    // Every column starts centred; then the position and count columns are set right-aligned.
    content.alignments = QList<Qt::Alignment>(headings.size(), Qt::AlignHCenter);
    content.alignments.front() = Qt::AlignRight;
    content.alignments.back() = Qt::AlignRight;
    grid.SetContent(std::move(content));
}

}  // namespace RankingGrid
