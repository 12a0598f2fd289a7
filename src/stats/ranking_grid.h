#pragma once

#include <QStringList>
#include <vector>

class ListGrid;

// The grids of the frequency rankings: the position column first and the count column
// last, both right-aligned, the number columns between them centred.
namespace RankingGrid {

// Sets the headings, the widths text and the alignments; the rows stay.
void SetColumns(ListGrid& grid, const QStringList& headings, const QString& columnWidths);

// Removes every row; the columns stay.
void ClearRows(ListGrid& grid);

// Adds the rows and selects the first one; true when the grid then holds rows.
bool Fill(ListGrid& grid, std::vector<QStringList> rows);

}  // namespace RankingGrid
