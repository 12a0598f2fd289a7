#pragma once

#include <QtGlobal>
#include <vector>

class DbSQLite;

// Today's delay and frequency rankings of the numbers, as the archive page lists them and
// as the draw import stores the positions of a new draw's numbers.
struct NumberRankings {
    std::vector<qint64> ritardatari;  // the number absent longest first
    std::vector<qint64> frequenti;    // the most drawn number first

    // The rank of a number counted from 1; 0 when the ranking does not hold it.
    qint64 PosRitardo(qint64 number) const;
    qint64 PosFrequenza(qint64 number) const;
};

namespace mDB {

// Both rankings read in one go; a ranking that cannot be read is empty.
NumberRankings GetNumberRankings(DbSQLite& db);

}  // namespace mDB
