#pragma once

#include <QString>
#include <vector>

// Pixel widths of a widths text over `columns` columns: numbers are pixels, "*" (and a
// missing entry) takes an equal share of what the fixed columns leave of `available`, and
// at least its entry in `least` (its caption's width), so that the columns are wider than
// `available` where the fixed ones leave too little.
std::vector<int> ColumnWidths(const QString& widths, int columns, int available, const std::vector<int>& least = {});
