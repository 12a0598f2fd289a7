#pragma once

#include <QStringList>

class ArchiveGrid;

// The grids of the frequency rankings: the position column first and the count column
// last, both right-aligned, the number columns between them centred.
namespace RankingGrid {

// Sets the headings, the widths text and the alignments; the rows stay.
void SetColumns(ArchiveGrid& grid, const QStringList& headings, const QString& columnWidths);

}  // namespace RankingGrid
