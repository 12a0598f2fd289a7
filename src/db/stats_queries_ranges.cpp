// Rank ranges of the algorithm rules: a range of ranks or of latest draws into numbers.
#include "db/db_sqlite.h"
#include "db/stats_queries.h"
#include "db/stats_query_run.h"

#include <algorithm>
#include <set>

namespace mDB {

namespace {

// The window becomes the two binds of a select, count as ?1 (limit) and offset as ?2, in that
// order in columnValues.
struct RowWindow {
    qint64 offset = 0;
    qint64 count = 0;
};

// Ranks from..to counted from 1; a start below 1 counts as 1, an end below the start selects nothing.
std::optional<RowWindow> windowOf(qint64 from, qint64 to)
{
    from = std::max<qint64>(from, 1);
    if (to < from)
        return std::nullopt;
    // Worked numbers: from 5 and to 7 give offset 4 and count 3, so rows 5, 6 and 7. From 0 and to
    // 3 become 1 to 3, giving offset 0 and count 3.
    return RowWindow{from - 1, to - from + 1};
}

// Flattens the selected rows into one list, row by row, with each row's named columns in the order
// given. A failed query and an empty result both give an empty list, because SelectStatsRows folds
// both into none.
std::vector<qint64> columnValues(DbSQLite& db, const QString& sql, const RowWindow& window,
                                 const QStringList& columns)
{
    std::vector<qint64> values;
    auto rs = SelectStatsRows(db, sql, {window.count, window.offset});
    if (!rs)
        return values;
    // Draws read through five columns add five values per row. For example, draws 1 to 2 give ten
    // numbers, newest draw first.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        for (const QString& column : columns)
            values.push_back(rs->IntegerValue(column));
    }
    return values;
}

// For example, "ES01_NUM%1" gives ES01_NUM1 to ES01_NUM5, in that order.
QStringList numberedColumns(const QString& pattern)
{
    QStringList columns;
    for (int i = 1; i <= 5; ++i)
        columns.append(pattern.arg(i));
    return columns;
}

// The numbers of today's ranking whose ranks are among the positions, in ranking order, each once.
std::vector<qint64> numbersAtPositions(std::optional<RecordSet> ranking, const std::vector<qint64>& positions)
{
    std::vector<qint64> numbers;
    if (!ranking || positions.empty())
        return numbers;
    // The set drops repeated positions. Positions {3, 1, 3} pick the numbers at ranks 1 and 3, in
    // ranking order, not in the order the positions were given.
    const std::set<qint64> wanted(positions.begin(), positions.end());
    // Ranks count from 1 on the ranking's first row, matching the 1-based ranks that windowOf
    // takes.
    qint64 rank = 0;
    for (; !ranking->AfterLastRow(); ranking->MoveNext()) {
        ++rank;
        if (!wanted.count(rank))
            continue;
        const qint64 number = ranking->IntegerValue(QStringLiteral("ST03_NUMBER"));
        // A number standing twice in the ranking is kept only once, at its first rank.
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    return numbers;
}

// This is the shared tail of the two position queries: the latest stats rows, newest by year, then
// date, then time. The ?1 limit and ?2 offset match the binds that columnValues passes.
const QString kLatestStats = QStringLiteral("from ES04_STATS\n"
                                            "order by ES04_ANNO desc, ES04_DATA desc, ES04_ORA desc\n"
                                            "limit ?1 offset ?2;\n");

}  // namespace

std::vector<qint64> GetRs_ST03_RitardatariDaA(DbSQLite& db, qint64 from, qint64 to)
{
    const auto window = windowOf(from, to);
    if (!window)
        return {};
    // Ties on ST03_LAST and ST03_LAST_ORA fall to the lower number, so a window always cuts the
    // same ranking.
    return columnValues(db,
                        QStringLiteral("select ST03_NUMBER as NUMERO\n"
                                       "from ST03_NUMBERS\n"
                                       "order by ST03_LAST asc, ST03_LAST_ORA asc, ST03_NUMBER asc\n"
                                       "limit ?1 offset ?2;\n"),
                        *window, {QStringLiteral("NUMERO")});
}

std::vector<qint64> GetRs_ST03_FrequentiDaA(DbSQLite& db, qint64 from, qint64 to)
{
    const auto window = windowOf(from, to);
    if (!window)
        return {};
    return columnValues(db,
                        QStringLiteral("select ST03_NUMBER as NUMERO\n"
                                       "from ST03_NUMBERS\n"
                                       "order by ST03_COUNT desc, ST03_NUMBER asc\n"
                                       "limit ?1 offset ?2;\n"),
                        *window, {QStringLiteral("NUMERO")});
}

std::vector<qint64> GetRs_UltimeEstrazioniDaA(DbSQLite& db, qint64 from, qint64 to)
{
    const auto window = windowOf(from, to);
    if (!window)
        return {};
    return columnValues(db,
                        QStringLiteral("select ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5\n"
                                       "from ES01_ESTRAZIONI\n"
                                       "order by ES01_ANNO desc, ES01_DATA desc, ES01_ORA desc\n"
                                       "limit ?1 offset ?2;\n"),
                        *window, numberedColumns(QStringLiteral("ES01_NUM%1")));
}

std::vector<qint64> GetRs_UltimeEstrazioniPosRitardoDaA(DbSQLite& db, qint64 from, qint64 to)
{
    const auto window = windowOf(from, to);
    if (!window)
        return {};
    const QStringList columns = numberedColumns(QStringLiteral("ES04_NUM%1_RIT_POS"));
    // Each stats row gives five positions, and all the windowed rows' positions are pooled before
    // being turned into numbers.
    const auto positions = columnValues(db, QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + '\n' + kLatestStats,
                                        *window, columns);
    if (positions.empty())
        return {};
    // The stored positions are read against the ranking as it stands now. If that ranking gives
    // none, the result is empty.
    return numbersAtPositions(GetRs_ST03_Ritardatari(db, 0), positions);
}

std::vector<qint64> GetRs_UltimeEstrazioniPosFrequenzaDaA(DbSQLite& db, qint64 from, qint64 to)
{
    const auto window = windowOf(from, to);
    if (!window)
        return {};
    const QStringList columns = numberedColumns(QStringLiteral("ES04_NUM%1_FREQ_POS"));
    const auto positions = columnValues(db, QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + '\n' + kLatestStats,
                                        *window, columns);
    if (positions.empty())
        return {};
    // Same path as the delay positions, but read against the frequency ranking.
    return numbersAtPositions(GetRs_ST03_Frequenti(db, 0), positions);
}

}  // namespace mDB
