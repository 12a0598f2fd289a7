#pragma once

#include <QtGlobal>

#include <vector>

class DbSQLite;

// The numbers that the builder's three picker rows take from the draw archive.
namespace NumberPickers
{

enum class Fonte {
    Ritardatari,  // the n numbers absent for longest
    Frequenti,    // the n numbers drawn most often
    Estrazioni,   // the five numbers of each of the n latest draws, draw by draw
};

// The numbers in the order of their source; n of 0 or below takes every row. Empty when the
// query fails or finds nothing. A number of several latest draws is listed once per draw;
// the extra numbers of a draw are never taken.
std::vector<qint64> Numeri(DbSQLite& archive, Fonte fonte, qint64 n);

}  // namespace NumberPickers
