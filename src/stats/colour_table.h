#pragma once

#include <QHash>
#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>

class DbSQLite;

// The colour tables of the 55 numbers: the numbers ranked by frequency or by delay, and a
// grid of 11 by 5 cells of 40 pixels, from the canvas's top-left corner, each coloured by
// its number's rank from green (rank 1) toward red.
namespace ColourTable {

constexpr int kCellSize = 40;
constexpr int kColumns = 11;
constexpr int kRows = 5;

// Per number, keyed by its decimal text ("1".."55"): its rank from 1 in the ranking's order,
// and the text its cell shows under the number.
struct Classifica {
    QHash<QString, qint64> dicPos;
    QHash<QString, QString> dicNumeri;
};

// The most drawn first, each with its count of appearances.
Classifica PerFrequenza(DbSQLite& db);
// The number absent longest first, each with the date of its last appearance as dd/mm/yy
// (empty when it has none).
Classifica PerRitardo(DbSQLite& db);

// The cell of number n (1..55): 1 to 11 on the top row, 45 to 55 on the bottom one.
QRect Cell(qint64 n);

struct Fill {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Fill&) const = default;
};
// The fill of a cell of that rank: red 3 x rank and green 255 less that, both held within
// 0..255 (rank 1 gives 3, 252, 0; rank 85 and beyond pure red). A number without a rank
// gets the neutral fill.
Fill CellFill(const std::optional<qint64>& rank);
constexpr Fill kNeutralFill{0xDD, 0xDD, 0xDD};

// The left end of the baseline of a cell's number, of width w and height h: centred across,
// (H - h) / 2 + 10 above the cell's bottom.
QPointF NumberBaseline(const QRect& cell, double w, double h);
// The left end of the baseline of the text under the number, of width w: ending 4 pixels
// inside the cell's right edge, 4 pixels above its bottom.
QPointF ValueBaseline(const QRect& cell, double w);
// The width that text may take: the cell's less 4 pixels at each side, so that a date never
// runs into the cell on its left.
constexpr int kValueRoom = kCellSize - 2 * 4;

}  // namespace ColourTable
