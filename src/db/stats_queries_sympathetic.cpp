// Sympathetic numbers of a spy number.
#include "db/db_sqlite.h"
#include "db/stats_queries.h"

#include <QSet>

namespace mDB {

namespace {

using Counts = std::array<qint64, 56>;

void countNumbers(const SqlStatement& row, int firstColumn, Counts& counts)
{
    for (int i = firstColumn; i < firstColumn + 5; ++i) {
        const qint64 value = row.Integer(i);
        if (value >= 1 && value <= 55)
            ++counts[static_cast<size_t>(value)];
    }
}

// Counts the numbers of the draw following each draw holding the number: the draw whose
// counter is one above. The draws holding the number are found through the indexes of the
// five number columns (the "or" form lets SQLite use them, the "in" list of columns would not). The draw stored next is that draw whenever the archive was
// written in order, so it is tried first (a key lookup) and taken only when its counter
// is the next one; the draws it does not settle (the newest draw's, which has none, and
// those of draws stored out of order) are looked up by their counter.
Counts followingCounts(DbSQLite& db, qint64 number)
{
    Counts counts{};
    QSet<qint64> unsettled;
    auto holders = db.Prepare(QStringLiteral("select T.ES01_COUNTER, N.ES01_COUNTER"
                                             ", N.ES01_NUM1, N.ES01_NUM2, N.ES01_NUM3, N.ES01_NUM4, N.ES01_NUM5\n"
                                             "from ES01_ESTRAZIONI as T\n"
                                             "left join ES01_ESTRAZIONI as N on N.rowid = T.rowid + 1\n"
                                             "where (T.ES01_NUM1 = ?1 or T.ES01_NUM2 = ?1 or T.ES01_NUM3 = ?1 or T.ES01_NUM4 = ?1 or T.ES01_NUM5 = ?1)\n"
                                             "and T.ES01_COUNTER is not null\n"));
    if (!holders || !holders->Bind(1, number))
        return counts;
    while (holders->Next()) {
        const qint64 next = holders->Integer(0) + 1;
        if (holders->ValueType(1) != QMetaType::UnknownType && holders->Integer(1) == next)
            countNumbers(*holders, 2, counts);
        else
            unsettled.insert(next);
    }
    if (unsettled.isEmpty())
        return counts;
    auto draws = db.Prepare(QStringLiteral("select ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5\n"
                                           "from ES01_ESTRAZIONI\n"
                                           "where ES01_COUNTER = ?1\n"));
    for (const qint64 counter : unsettled) {
        if (!draws)
            break;
        draws->Reset();
        if (!draws->Bind(1, counter))
            break;
        while (draws->Next())
            countNumbers(*draws, 0, counts);
    }
    return counts;
}

}  // namespace

std::array<qint64, 7> GetNumeriSimpatici(DbSQLite& db, qint64 number)
{
    const Counts counts = followingCounts(db, number);
    std::array<qint64, 7> result{};
    for (size_t pass = 1; pass <= 5; ++pass) {
        qint64 best = 0;
        for (qint64 candidate = 1; candidate <= 55; ++candidate) {
            const qint64 count = counts[static_cast<size_t>(candidate)];
            if (count <= best)
                continue;
            bool chosen = false;
            for (size_t earlier = 1; earlier < pass; ++earlier)
                chosen = chosen || result[earlier] == candidate;
            if (!chosen) {
                result[pass] = candidate;
                best = count;
            }
        }
        result[6] += best;
    }
    return result;
}

}  // namespace mDB
