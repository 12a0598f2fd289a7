// Delay statistics of a number and the delay forecast table.
#include "common/debug_log.h"
#include "db/stats_queries.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The forecast statement with a subquery per number and column, as the reference.
QString perNumberForecast(const QString& filter, const QString& order)
{
    // Reference statement. For each number: NUM_USCITE from ST03_NUMBERS; RIT_MASSIMO, the largest
    // of its ST05 delays; RIT_MEDIO, their average truncated by the cast; ROTTURA fixed at 0; and
    // RIT_ATTUALE, the counter of the newest synchronisation row minus the counter of the newest
    // draw holding the number. The filter and order text, either of which may be empty, are
    // appended after FROM.
    return QStringLiteral(
               "select TMAIN.ST03_NUMBER as NUMERO\n"
               ", (Select T1.ST03_COUNT from ST03_NUMBERS As T1 where T1.ST03_NUMBER = TMAIN.ST03_NUMBER) As NUM_USCITE\n"
               ", (Select ST05_RITARDO from ST05_NUM_RITARDI where ST05_NUMBER = TMAIN.ST03_NUMBER order by ST05_RITARDO desc "
               "limit 1) As RIT_MASSIMO\n"
               ", (Select cast(avg(ST05_RITARDO) As Integer) from ST05_NUM_RITARDI where ST05_NUMBER = TMAIN.ST03_NUMBER group by "
               "ST05_NUMBER) As RIT_MEDIO\n"
               ", 0 As ROTTURA\n"
               ", (\n"
               "(select UP01_LAST_COUNTER from UP01_SYNC order by UP01_LAST_ANNO desc, UP01_LAST_DATA desc, UP01_LAST_ORA desc "
               "limit 1) -\n"
               "(select ES01_COUNTER\n"
               "from ES01_ESTRAZIONI\n"
               "where ES01_NUM1 = TMAIN.ST03_NUMBER\n"
               "or ES01_NUM2 = TMAIN.ST03_NUMBER\n"
               "or ES01_NUM3 = TMAIN.ST03_NUMBER\n"
               "or ES01_NUM4 = TMAIN.ST03_NUMBER\n"
               "or ES01_NUM5 = TMAIN.ST03_NUMBER\n"
               "order by ES01_COUNTER desc\n"
               "limit 1)\n"
               ") As RIT_ATTUALE\n"
               "from ST03_NUMBERS As TMAIN\n")
        + filter + QLatin1Char('\n') + order + QLatin1Char('\n');
}

// The columns compared between the function and the reference, in this order.
const char* const kColumns[] = {"NUMERO", "NUM_USCITE", "RIT_MASSIMO", "RIT_MEDIO", "ROTTURA", "RIT_ATTUALE"};

// Row values by number, NULL kept apart from 0.
std::map<qint64, std::vector<QVariant>> rowsOf(std::optional<RecordSet> rs)
{
    // Keyed by number, so row order plays no part in this comparison; the order is checked
    // separately.
    std::map<qint64, std::vector<QVariant>> rows;
    if (!rs)
        return rows;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        std::vector<QVariant> values;
        for (const char* column : kColumns)
            values.push_back(rs->Value(QString::fromLatin1(column)));
        // Two rows with the same number would keep only the later one.
        rows[rs->IntegerValue(QStringLiteral("NUMERO"))] = values;
    }
    return rows;
}

struct Filter {
    mDB::FiltroPronostico value;
    const char* text;
};
// Each filter paired with the WHERE text of the reference. With ROTTURA at 0 there, the first
// filter keeps the numbers whose current delay is known and not negative.
const Filter kFilters[] = {
    {mDB::FiltroPronostico::Nessuno, ""},
    {mDB::FiltroPronostico::RitardoAttualeRottura, "where RIT_ATTUALE >= ROTTURA"},
    {mDB::FiltroPronostico::RitardoAttualeMedio, "where RIT_ATTUALE >= RIT_MEDIO"},
    {mDB::FiltroPronostico::RitardoAttualeMassimo, "where RIT_ATTUALE >= RIT_MASSIMO"},
};

struct Order {
    mDB::OrdinePronostico value;
    const char* text;
    const char* column;
    bool descending;
};
// Each order with its ORDER BY text, plus the column and direction the sort check uses. With no
// order the rows are still expected in ascending number.
const Order kOrders[] = {
    {mDB::OrdinePronostico::Nessuno, "", "NUMERO", false},
    {mDB::OrdinePronostico::Numero, "order by NUMERO asc", "NUMERO", false},
    {mDB::OrdinePronostico::NumUscite, "order by NUM_USCITE desc", "NUM_USCITE", true},
    {mDB::OrdinePronostico::RitMassimo, "order by RIT_MASSIMO desc", "RIT_MASSIMO", true},
    {mDB::OrdinePronostico::RitMedio, "order by RIT_MEDIO desc", "RIT_MEDIO", true},
    {mDB::OrdinePronostico::RitAttuale, "order by RIT_ATTUALE desc", "RIT_ATTUALE", true},
};

// Same rows as the reference for every filter and order, sorted by the order's column
// (NULL first ascending, last descending) and then by number.
void expectSameAsPerNumberForecast(DbSQLite& db)
{
    // 4 filters × 6 orders = 24 combinations.
    for (const Filter& filter : kFilters) {
        for (const Order& order : kOrders) {
            SCOPED_TRACE(testing::Message() << filter.text << " / " << order.text);
            auto reference = db.SQLSelect(perNumberForecast(QString::fromLatin1(filter.text), QString::fromLatin1(order.text)));
            // The reference must run; if it failed, the comparisons would be empty.
            ASSERT_TRUE(reference) << db.ErrorMessage().toStdString();
            auto rs = mDB::GetRsPronosticoRitardi(db, filter.value, order.value);
            // rowsOf also accepts an empty optional, so an empty filtered result must match an
            // empty reference.
            EXPECT_EQ(rowsOf(rs), rowsOf(reference));
            // Nothing to walk when no record set came back.
            if (!rs)
                continue;
            EXPECT_EQ(rs->ColumnNames(), reference->ColumnNames());
            const QString column = QString::fromLatin1(order.column);
            // The first element separates NULLs and the second is the value turned ascending. The
            // start is below every real key.
            std::pair<int, qint64> previous{-1, 0};
            qint64 previousNumber = 0;
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                // Ascending: a NULL gets 0 and a value gets 1, so NULLs come first. Descending: a
                // NULL gets 1, and a value gets 0 with its sign flipped, so a larger value gives a
                // smaller key and NULLs come last.
                const bool null = rs->IsNull(column);
                const qint64 value = rs->IntegerValue(column);
                // Position of the row under the order: NULLs first ascending, last descending.
                std::pair<int, qint64> key{null == order.descending ? 1 : 0, order.descending ? -value : value};
                // All NULLs share one key, so among them only the number order is checked.
                if (null)
                    key.second = 0;
                // Keys never fall, and equal keys need a rising number.
                EXPECT_TRUE(previous < key || (previous == key && previousNumber < rs->IntegerValue(QStringLiteral("NUMERO"))));
                previous = key;
                previousNumber = rs->IntegerValue(QStringLiteral("NUMERO"));
            }
        }
    }
}

}  // namespace

TEST(StatsDelays, DelayFiguresOfANumber)
{
    StatsArchive archive;
    // Finished delays 8, 3 and 10 for 7, and 1 for 9.
    archive.exec(QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (7, 8), (9, 1), (7, 3), (7, 10)"));
    DbSQLite& db = archive.db();
    // TotUscite counts the number's finished delays and MaxValore takes the largest.
    EXPECT_EQ(mDB::GetRs_ST05_TotUscite(db, 7), 3);
    EXPECT_EQ(mDB::GetRs_ST05_MaxValore(db, 7), 10);
    struct Case {
        qint64 minimum;
        qint64 average;
    };
    // The average keeps only delays at least the minimum, truncated. 0 or -5 keep all three (21/3
    // = 7), 7 keeps 8 and 10 (9), and 11 keeps none (0).
    for (const Case c : {Case{0, 7}, Case{7, 9}, Case{11, 0}, Case{-5, 7}})
        EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(db, 7, c.minimum), c.average) << c.minimum;
    auto history = mDB::GetRs_ST05(db, 7);
    ASSERT_TRUE(history);
    std::vector<qint64> delays;
    for (; !history->AfterLastRow(); history->MoveNext())
        delays.push_back(history->IntegerValue(QStringLiteral("ST05_RITARDO")));
    // Rows come back in insertion order.
    EXPECT_EQ(delays, (std::vector<qint64>{8, 3, 10}));

    // A number without finished delays.
    DebugLogCapture log;
    // With no rows, each figure is 0 and the history is an empty optional; none of this is logged.
    EXPECT_EQ(mDB::GetRs_ST05_TotUscite(db, 20), 0);
    EXPECT_EQ(mDB::GetRs_ST05_MaxValore(db, 20), 0);
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(db, 20, 0), 0);
    EXPECT_FALSE(mDB::GetRs_ST05(db, 20));
    EXPECT_TRUE(log.lines().isEmpty());

    // 4, 5 and 7 average 5.33: the fraction is dropped, here and for the breaking point.
    archive.exec(QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (30, 4), (30, 5), (30, 7)"));
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(db, 30, 0), 5);
    // With minimum 5 only 5 and 7 remain, which average 6.
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(db, 30, 5), 6);
    // A number's breaking point is the average of its delays that are at least its own truncated
    // average. So 30 gives 6, 7 gives 9 (average 7 keeps 8 and 10), and 9 gives 1.
    const auto points = mDB::GetRs_ST05_PuntiRottura(db);
    EXPECT_EQ(points.value(30), 6);
    EXPECT_EQ(points.value(7), 9);
    EXPECT_EQ(points.value(9), 1);
    // A number with no delays is absent and reads as 0.
    EXPECT_EQ(points.value(20), 0);

    archive.exec(QStringLiteral("drop table ST05_NUM_RITARDI"));
    // With the table gone, the figures fall back to 0 and the history and the map to empty.
    EXPECT_EQ(mDB::GetRs_ST05_TotUscite(db, 7), 0);
    EXPECT_EQ(mDB::GetRs_ST05_MaxValore(db, 7), 0);
    EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(db, 7, 0), 0);
    EXPECT_FALSE(mDB::GetRs_ST05(db, 7));
    EXPECT_TRUE(mDB::GetRs_ST05_PuntiRottura(db).isEmpty());
    // One line for each failing call, five in all; the earlier calls under this capture wrote
    // none.
    EXPECT_EQ(log.lines().size(), 5);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.startsWith(QStringLiteral("1 - no such table"))) << line.toStdString();
}

TEST(StatsDelays, CurrentDelayCountsFromTheLastSynchronisation)
{
    StatsArchive archive;
    // Counters 1 to 4, and each AddDraw moves the synchronisation row to the newest counter, here
    // 4.
    archive.AddDraw(QDate(2024, 1, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5});
    archive.AddDraw(QDate(2024, 1, 2), QStringLiteral("20:00:00"), {1, 12, 13, 14, 15});
    archive.AddDraw(QDate(2024, 1, 3), QStringLiteral("20:00:00"), {21, 22, 23, 24, 25});
    archive.AddDraw(QDate(2024, 1, 4), QStringLiteral("20:00:00"), {2, 31, 33, 34, 35});
    DbSQLite& db = archive.db();
    struct Case {
        qint64 number;
        qint64 delay;
    };
    // The delay is 4 minus the counter of the number's newest draw: 2 is in draw 4, giving 0; 1 in
    // draw 2, giving 2; 3 in draw 1, giving 3; 21 in draw 3, giving 1. 50 was never drawn, so it
    // gives -1.
    for (const Case c : {Case{2, 0}, Case{1, 2}, Case{3, 3}, Case{21, 1}, Case{50, -1}})
        EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(db, c.number), c.delay) << c.number;

    // The newest synchronisation row holds the counter.
    archive.exec(QStringLiteral("insert into UP01_SYNC values (2023, '2023-12-31', '20:00:00', 900)"));
    // The added row is older, so counter 4 still applies and 900 is ignored.
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(db, 1), 2);
    // Without a synchronisation point, or with one that holds no counter, the delay is unknown.
    archive.exec(QStringLiteral("update UP01_SYNC set UP01_LAST_COUNTER = NULL where UP01_LAST_ANNO = 2024"));
    // The newest row now has no counter, and the older row's 900 is not used instead.
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(db, 1), -1);
    archive.exec(QStringLiteral("delete from UP01_SYNC"));
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(db, 1), -1);
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(db, 50), -1);

    DebugLogCapture log;
    archive.exec(QStringLiteral("drop table ES01_ESTRAZIONI"));
    // A failing query also gives -1 here, and unlike the ST05 figures it writes no log line.
    EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(db, 1), -1);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(StatsDelays, ForecastMatchesThePerNumberStatementForEveryFilterAndOrder)
{
    StatsArchive archive;
    // Seed 3 draws every number from 1 to 55 at least once, as the 56 rows below show.
    archive.AddRandomDraws(300, 3);
    // A number that no draw holds, and one without a finished delay.
    archive.exec(QStringLiteral("insert into ST03_NUMBERS (ST03_NUMBER, ST03_COUNT) values (60, NULL)"));
    archive.exec(QStringLiteral("delete from ST05_NUM_RITARDI where ST05_NUMBER = 17"));
    // Runs all 24 filter and order combinations against the reference.
    expectSameAsPerNumberForecast(archive.db());

    auto rs = mDB::GetRsPronosticoRitardi(archive.db(), mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::RitAttuale);
    ASSERT_TRUE(rs);
    // The 55 drawn numbers plus 60.
    EXPECT_EQ(rs->RecordCount(), 56);
    // The last row: a NULL current delay sorts last when descending.
    rs->MoveTo(55);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("NUMERO")), 60);
    EXPECT_TRUE(rs->IsNull(QStringLiteral("RIT_ATTUALE")));
    // The same filter drops 60, since a NULL delay fails the comparison.
    EXPECT_EQ(mDB::GetRsPronosticoRitardi(archive.db(), mDB::FiltroPronostico::RitardoAttualeRottura,
                                          mDB::OrdinePronostico::Nessuno)
                  ->RecordCount(),
              55);

    // The breaking points of all numbers in one pass equal those asked number by number.
    const auto points = mDB::GetRs_ST05_PuntiRottura(archive.db());
    // Ordered by number, this walks every row of ST03_NUMBERS, including 60.
    for (rs = mDB::GetRsPronosticoRitardi(archive.db(), mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::Numero);
         !rs->AfterLastRow(); rs->MoveNext()) {
        const qint64 number = rs->IntegerValue(QStringLiteral("NUMERO"));
        // The one-pass map must match ValoreMedio called with the number's truncated average as
        // the minimum. Numbers without delays, such as 17 and 60, read 0 on both sides.
        EXPECT_EQ(points.value(number),
                  mDB::GetRs_ST05_ValoreMedio(archive.db(), number, rs->IntegerValue(QStringLiteral("RIT_MEDIO"))))
            << number;
        // Only rows with a known current delay are compared.
        if (!rs->IsNull(QStringLiteral("RIT_ATTUALE"))) {
            EXPECT_EQ(rs->IntegerValue(QStringLiteral("RIT_ATTUALE")), mDB::GetRs_ST05_RitardoAttuale(archive.db(), number))
                << number;
        }
    }

    // Without a synchronisation row no current delay has a value.
    archive.exec(QStringLiteral("delete from UP01_SYNC"));
    // With every RIT_ATTUALE NULL, the reference must still match, filters included.
    expectSameAsPerNumberForecast(archive.db());
    DebugLogCapture log;
    // Every current delay is NULL, so this filter leaves no row: an empty optional, without a log
    // line.
    EXPECT_FALSE(mDB::GetRsPronosticoRitardi(archive.db(), mDB::FiltroPronostico::RitardoAttualeRottura,
                                             mDB::OrdinePronostico::NumUscite));
    EXPECT_TRUE(log.lines().isEmpty());
    archive.exec(QStringLiteral("drop table ST05_NUM_RITARDI"));
    // A missing table, by contrast, writes one line.
    EXPECT_FALSE(mDB::GetRsPronosticoRitardi(archive.db(), mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::Nessuno));
    EXPECT_EQ(log.lines().size(), 1);
}
