/*
 * Turns the two ranking queries into plain vectors and finds a number's rank by a linear search,
 * so the rank lookups never touch the database once GetNumberRankings has filled both vectors.
 */
#include "db/rankings.h"

#include "db/stats_queries.h"

#include <algorithm>

namespace {

qint64 rankOf(const std::vector<qint64>& ranking, qint64 number)
{
    const auto it = std::find(ranking.begin(), ranking.end(), number);
    // Ranks count from 1, so a number at index 2 ranks 3; a missing number gives 0, which no real
    // rank uses.
    return it == ranking.end() ? 0 : static_cast<qint64>(it - ranking.begin()) + 1;
}

std::vector<qint64> numbersOf(std::optional<RecordSet> rs)
{
    std::vector<qint64> numbers;
    if (!rs)
        return numbers;
    numbers.reserve(static_cast<size_t>(rs->RecordCount()));
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        numbers.push_back(rs->IntegerValue(QStringLiteral("ST03_NUMBER")));
    return numbers;
}

}  // namespace

qint64 NumberRankings::PosRitardo(qint64 number) const { return rankOf(ritardatari, number); }

qint64 NumberRankings::PosFrequenza(qint64 number) const { return rankOf(frequenti, number); }

namespace mDB {

NumberRankings GetNumberRankings(DbSQLite& db)
{
    NumberRankings rankings;
    rankings.ritardatari = numbersOf(GetRs_ST03_Ritardatari(db, 0));
    rankings.frequenti = numbersOf(GetRs_ST03_Frequenti(db, 0));
    return rankings;
}

}  // namespace mDB
