#pragma once

#include <QString>
#include <vector>

// Pixel widths of a widths text over `columns` columns: numbers are pixels, "*" (and a
// missing entry) takes an equal share of what the fixed columns leave of `available`.
std::vector<int> ColumnWidths(const QString& widths, int columns, int available);
