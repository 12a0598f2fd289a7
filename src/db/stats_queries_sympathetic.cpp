// Sympathetic numbers of a spy number.
#include "db/db_sqlite.h"
#include "db/stats_queries.h"

namespace mDB {

std::array<qint64, 7> GetNumeriSimpatici(DbSQLite& db, qint64 number)
{
    // counts[v]: how often v stood in the draw that followed a draw holding the number.
    std::array<qint64, 56> counts{};
    // The following draws are those whose counter is one above a draw holding the number,
    // found in two scans of the draws rather than in one scan per holding draw.
    auto next = db.Prepare(QStringLiteral("select ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5\n"
                                          "from ES01_ESTRAZIONI\n"
                                          "where ES01_COUNTER in (select ES01_COUNTER + 1\n"
                                          "from ES01_ESTRAZIONI\n"
                                          "where ES01_NUM1 = ?1\n"
                                          "or ES01_NUM2 = ?1\n"
                                          "or ES01_NUM3 = ?1\n"
                                          "or ES01_NUM4 = ?1\n"
                                          "or ES01_NUM5 = ?1)\n"));
    if (next && next->Bind(1, number)) {
        while (next->Next()) {
            for (int i = 0; i < 5; ++i) {
                const qint64 value = next->Integer(i);
                if (value >= 1 && value <= 55)
                    ++counts[static_cast<size_t>(value)];
            }
        }
    }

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
