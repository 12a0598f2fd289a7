// Delay statistics of a number and the delay forecast table.
#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/stats_queries.h"
#include "db/stats_query_run.h"

#include <algorithm>
#include <limits>
#include <map>

namespace mDB {

namespace {

// Runs the query and reads the named column of its first row. It returns 0 when the query gives
// none, so a failure and an empty result look the same to callers.
qint64 firstInteger(DbSQLite& db, const QString& sql, const QVariantList& binds, const QString& column)
{
    const auto rs = SelectStatsRows(db, sql, binds);
    return rs ? rs->IntegerValue(column) : 0;
}

std::optional<RecordSet> failed(DbSQLite& db)
{
    // Runs db.TakeErrorState() and LogStatsError(db), then yields none, so callers can write
    // return failed(db).
    db.TakeErrorState();
    LogStatsError(db);
    return std::nullopt;
}

std::optional<qint64> optionalInteger(const SqlStatement& row, int column)
{
    // UnknownType is how ValueType reports SQL NULL; it is kept as none rather than the 0 that
    // Integer would give.
    if (row.ValueType(column) == QMetaType::UnknownType)
        return std::nullopt;
    return row.Integer(column);
}

// The finished delays of every number, oldest first; none (after the debug line) when
// they cannot be read. Empty delays take no part, as in SQL's aggregates.
std::optional<std::map<qint64, std::vector<qint64>>> finishedDelays(DbSQLite& db)
{
    std::map<qint64, std::vector<qint64>> delays;
    // Ordering by ST05_ID keeps each number's delays in table order, while the map keeps the
    // numbers ascending.
    auto rows = db.Prepare(QStringLiteral("select ST05_NUMBER, ST05_RITARDO from ST05_NUM_RITARDI"
                                          " where ST05_NUMBER is not null order by ST05_ID"));
    while (rows && rows->Next()) {
        // operator[] creates the entry, so a number whose delays are all NULL still appears, with
        // an empty list.
        std::vector<qint64>& values = delays[rows->Integer(0)];
        if (rows->ValueType(1) != QMetaType::UnknownType)
            values.push_back(rows->Integer(1));
    }
    // Next also returns false on an error, so Failed tells a complete read apart from a broken
    // one.
    if (!rows || rows->Failed()) {
        failed(db);
        return std::nullopt;
    }
    return delays;
}

// The average of the values not below the minimum, fraction dropped; none when no value is.
std::optional<qint64> averageOf(const std::vector<qint64>& values, qint64 minimum)
{
    qint64 sum = 0;
    qint64 count = 0;
    for (const qint64 value : values) {
        if (value >= minimum) {
            sum += value;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    // Integer division drops the fraction: {3, 5, 10} with minimum 4 gives (5 + 10) / 2 = 7.
    return sum / count;
}

// One line of the forecast; the optional fields keep a SQL NULL apart from 0.
struct ForecastRow {
    qint64 numero = 0;
    std::optional<qint64> uscite;
    std::optional<qint64> massimo;
    std::optional<qint64> medio;
    std::optional<qint64> attuale;
};

// A comparison as SQL makes it: false when either side is NULL.
bool atLeast(const std::optional<qint64>& a, const std::optional<qint64>& b) { return a && b && *a >= *b; }

bool kept(const ForecastRow& row, FiltroPronostico filter)
{
    switch (filter) {
    case FiltroPronostico::Nessuno:
        return true;
    case FiltroPronostico::RitardoAttualeRottura:
        // ROTTURA is 0 in every row, so this keeps the rows whose current delay is known and not
        // negative.
        return atLeast(row.attuale, 0);
    case FiltroPronostico::RitardoAttualeMedio:
        return atLeast(row.attuale, row.medio);
    case FiltroPronostico::RitardoAttualeMassimo:
        return atLeast(row.attuale, row.massimo);
    }
    return true;
}

// The column an order sorts on, descending or not; the number always breaks ties.
std::optional<qint64> ForecastRow::*sortColumn(OrdinePronostico order)
{
    switch (order) {
    case OrdinePronostico::Nessuno:
    case OrdinePronostico::Numero:
        break;
    case OrdinePronostico::NumUscite:
        return &ForecastRow::uscite;
    case OrdinePronostico::RitMassimo:
        return &ForecastRow::massimo;
    case OrdinePronostico::RitMedio:
        return &ForecastRow::medio;
    case OrdinePronostico::RitAttuale:
        return &ForecastRow::attuale;
    }
    // With no column, the rows keep the order they came in, the numbers ascending.
    return nullptr;
}

QVariant variantOf(const std::optional<qint64>& value) { return value ? QVariant(*value) : QVariant(); }

std::optional<RecordSet> forecastRecordSet(std::vector<ForecastRow> rows, FiltroPronostico filter, OrdinePronostico order)
{
    // A result left empty by the filter is none, as for a query with no row.
    std::erase_if(rows, [filter](const ForecastRow& row) { return !kept(row, filter); });
    if (rows.empty())
        return std::nullopt;
    // Descending, as every order but the number's is; a NULL sorts last there.
    if (const auto column = sortColumn(order)) {
        std::stable_sort(rows.begin(), rows.end(), [column](const ForecastRow& a, const ForecastRow& b) {
            const auto& x = a.*column;
            const auto& y = b.*column;
            // A row with a value sorts before one without, so NULLs go last.
            if (x.has_value() != y.has_value())
                return x.has_value();
            // Equal values, or two NULLs, fall back to the number ascending. Example: attuale 12
            // for 5, 12 for 3 and NULL for 1 give the order 3, 5, 1.
            return x && *x != *y ? *x > *y : a.numero < b.numero;
        });
    }
    std::vector<std::vector<QVariant>> values;
    values.reserve(rows.size());
    for (const ForecastRow& row : rows) {
        // The fifth column, ROTTURA, holds the constant 0 in every row.
        values.push_back({QVariant(row.numero), variantOf(row.uscite), variantOf(row.massimo), variantOf(row.medio),
                          QVariant(qint64(0)), variantOf(row.attuale)});
    }
    return RecordSet({QStringLiteral("NUMERO"), QStringLiteral("NUM_USCITE"), QStringLiteral("RIT_MASSIMO"),
                      QStringLiteral("RIT_MEDIO"), QStringLiteral("ROTTURA"), QStringLiteral("RIT_ATTUALE")},
                     std::move(values));
}

}  // namespace

std::optional<RecordSet> GetRs_ST05(DbSQLite& db, qint64 number)
{
    return SelectStatsRows(db,
                           QStringLiteral("select *\n"
                                          "from ST05_NUM_RITARDI\n"
                                          "where ST05_NUMBER = ? order by ST05_ID asc\n"),
                           {number});
}

qint64 GetRs_ST05_TotUscite(DbSQLite& db, qint64 number)
{
    // count(ST05_NUMBER) counts every delay row of the number, including one with a NULL delay.
    return firstInteger(db,
                        QStringLiteral("select count(ST05_NUMBER) as TOTUSCITE\n"
                                       "from ST05_NUM_RITARDI\n"
                                       "where ST05_NUMBER = ?\n"),
                        {number}, QStringLiteral("TOTUSCITE"));
}

qint64 GetRs_ST05_MaxValore(DbSQLite& db, qint64 number)
{
    // SQLite sorts NULL lowest, so the descending order puts a non-NULL largest delay first.
    return firstInteger(db,
                        QStringLiteral("select ST05_RITARDO\n"
                                       "from ST05_NUM_RITARDI\n"
                                       "where ST05_NUMBER = ?\n"
                                       "order by ST05_RITARDO desc\n"
                                       "limit 1;\n"),
                        {number}, QStringLiteral("ST05_RITARDO"));
}

qint64 GetRs_ST05_ValoreMedio(DbSQLite& db, qint64 number, qint64 minimum)
{
    // The group by yields no row when no delay reaches the minimum, so firstInteger returns 0.
    return firstInteger(db,
                        QStringLiteral("select avg(ST05_RITARDO) as VALMEDIO\n"
                                       "from ST05_NUM_RITARDI\n"
                                       "where ST05_NUMBER = ?\n"
                                       "and ST05_RITARDO >= ?\n"
                                       "group by ST05_NUMBER;\n"),
                        {number, minimum}, QStringLiteral("VALMEDIO"));
}

QHash<qint64, qint64> GetRs_ST05_PuntiRottura(DbSQLite& db)
{
    QHash<qint64, qint64> points;
    const auto delays = finishedDelays(db);
    if (!delays)
        return points;
    for (const auto& [number, values] : *delays) {
        // The smallest qint64 as minimum takes every value, giving the plain average. Example {2,
        // 4, 9}: the average is 5, and the values from 5 up, {9}, give the breaking point 9. An
        // empty list gives average 0 and then no point, so the number stays out of the hash.
        const qint64 average = averageOf(values, std::numeric_limits<qint64>::min()).value_or(0);
        if (const auto point = averageOf(values, average))
            points.insert(number, *point);
    }
    return points;
}

qint64 GetRs_ST05_RitardoAttuale(DbSQLite& db, qint64 number)
{
    // Without a synchronisation point the delay is unknown, as it is for a number never drawn.
    const auto sync = GetRs_UP01(db);
    // A missing synchronisation row, a failed read or a NULL counter all give -1.
    if (!sync || sync->IsNull(QStringLiteral("UP01_LAST_COUNTER")))
        return -1;
    const qint64 lastCounter = sync->IntegerValue(QStringLiteral("UP01_LAST_COUNTER"));
    const auto rs = db.SQLSelect(QStringLiteral("select ES01_COUNTER\n"
                                                "from ES01_ESTRAZIONI\n"
                                                "where ES01_NUM1 = ?1\n"
                                                "or ES01_NUM2 = ?1\n"
                                                "or ES01_NUM3 = ?1\n"
                                                "or ES01_NUM4 = ?1\n"
                                                "or ES01_NUM5 = ?1\n"
                                                "order by ES01_COUNTER desc\n"
                                                "limit 1\n"
                                                ";\n"),
                                 {number});
    // A number in no draw, or a failed query, gives -1.
    if (!rs || rs->RecordCount() < 1)
        return -1;
    // Example: a last counter of 1500 and a newest draw holding the number at 1488 give a delay of
    // 12.
    return lastCounter - rs->IntegerValue(QStringLiteral("ES01_COUNTER"));
}

// One pass over the numbers, one over the finished delays and one over the draws, in
// place of subqueries over both tables for every number.
std::optional<RecordSet> GetRsPronosticoRitardi(DbSQLite& db, FiltroPronostico filter, OrdinePronostico order)
{
    std::vector<ForecastRow> rows;
    // Rows come in number order, which is the order kept when no sort column applies.
    auto numbers = db.Prepare(QStringLiteral("select ST03_NUMBER, ST03_COUNT from ST03_NUMBERS order by ST03_NUMBER"));
    while (numbers && numbers->Next())
        rows.push_back({numbers->Integer(0), optionalInteger(*numbers, 1), {}, {}, {}});
    if (!numbers || numbers->Failed())
        return failed(db);

    const auto sync = GetRs_UP01(db);
    // Only a connection error stops here. A missing synchronisation row just leaves lastCounter
    // empty, so every current delay stays NULL.
    if (db.Error())
        return std::nullopt;
    std::optional<qint64> lastCounter;
    if (sync && !sync->IsNull(QStringLiteral("UP01_LAST_COUNTER")))
        lastCounter = sync->IntegerValue(QStringLiteral("UP01_LAST_COUNTER"));

    std::map<qint64, qint64> newestCounter;
    auto draws = db.Prepare(QStringLiteral("select ES01_COUNTER, ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5"
                                           " from ES01_ESTRAZIONI where ES01_COUNTER is not null"));
    while (draws && draws->Next()) {
        const qint64 counter = draws->Integer(0);
        for (int i = 1; i <= 5; ++i) {
            // A NULL number column is skipped rather than read as 0.
            if (draws->ValueType(i) == QMetaType::UnknownType)
                continue;
            // The first counter seen for a number is inserted, and later ones keep the larger, so
            // each number maps to the newest draw holding it.
            auto [it, added] = newestCounter.try_emplace(draws->Integer(i), counter);
            if (!added)
                it->second = std::max(it->second, counter);
        }
    }
    if (!draws || draws->Failed())
        return failed(db);

    const auto delays = finishedDelays(db);
    if (!delays)
        return std::nullopt;

    for (ForecastRow& row : rows) {
        // With no finished delays, massimo and medio stay NULL, as SQL's max and avg give over no
        // rows.
        if (const auto it = delays->find(row.numero); it != delays->end() && !it->second.empty()) {
            row.massimo = *std::max_element(it->second.begin(), it->second.end());
            row.medio = averageOf(it->second, std::numeric_limits<qint64>::min());
        }
        // The current delay needs both a draw holding the number and a synchronisation counter.
        if (const auto it = newestCounter.find(row.numero); it != newestCounter.end() && lastCounter)
            row.attuale = *lastCounter - it->second;
    }
    return forecastRecordSet(std::move(rows), filter, order);
}

}  // namespace mDB
