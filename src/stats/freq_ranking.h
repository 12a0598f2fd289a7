#pragma once

#include "db/record_set.h"
#include "ui/grid_content.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The rankings of the pair, triple and twin frequency windows. A row holds the rank, one
// cell per number of the key and the count: "1°", "03", "17", "42".
namespace FreqRanking {

// The rows that the popup "100", "500", "1000", "5000" lets a ranking show, by its index.
int Limit(int popupIndex);

// One row per record of a frequency query (Assieme, TotVolte), in the record set's
// order: the rank from 1 followed by "°", the first `numbers` parts of the key as two
// digits ("00" put in front, the last two characters kept) and the trimmed count. A limit
// above 0 keeps only that many rows. Nothing gives no row.
std::vector<QStringList> Rows(std::optional<RecordSet> rs, int numbers, int limit = 0);

// The numbers of a row's number cells, columns 1 to `numbers`, left to right.
QList<qint64> RowNumbers(const GridContent& grid, int row, int numbers);

// The numbers of every row whose count (the row's last cell) passes the test, row by row.
QList<qint64> ListedNumbers(const GridContent& grid, int numbers, const std::function<bool(qint64)>& countTest);

}  // namespace FreqRanking
