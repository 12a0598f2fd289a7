// The late-number forecast: the rating bands, the breaking-point filter of the second pass
// and the whole computation over an archive.
#include "db/stats_queries.h"
#include "stats/pronostico_ritardi.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>

namespace {

// Forecast query rows: number, appearances, longest, average and current delay.
RecordSet forecastRows(const std::vector<std::vector<QVariant>>& rows)
{
    // Each five-value row gets a 0 slipped in as the ROTTURA column, so the breaking point must
    // come from the hash passed to Righe.
    std::vector<std::vector<QVariant>> values;
    for (const auto& row : rows)
        values.push_back({row[0], row[1], row[2], row[3], QVariant(qint64(0)), row[4]});
    return RecordSet({QStringLiteral("NUMERO"), QStringLiteral("NUM_USCITE"), QStringLiteral("RIT_MASSIMO"),
                      QStringLiteral("RIT_MEDIO"), QStringLiteral("ROTTURA"), QStringLiteral("RIT_ATTUALE")},
                     std::move(values));
}

}  // namespace

TEST(PronosticoRitardi, RatingBandsFollowTheDistance)
{
    // Pairs sit on both edges of each band: distances 0–5 rate 5, 6–10 rate 4, 11–15 rate 3, 16–20
    // rate 2, 21–30 rate 1, and 31 or more rate 0.
    const std::pair<qint64, int> bands[] = {{0, 5},  {5, 5},  {6, 4},  {10, 4}, {11, 3}, {15, 3},
                                            {16, 2}, {20, 2}, {21, 1}, {30, 1}, {31, 0}, {500, 0}};
    for (const auto& [distance, rating] : bands)
        EXPECT_EQ(PronosticoRitardi::Valutazione(distance), rating) << distance;
}

TEST(PronosticoRitardi, TheBreakingPointFilterLeavesOutNumbersBelowTheirBreakingPoint)
{
    // Breaking point 20 for 7, 8 and 9; none (0) for 10.
    const QHash<qint64, qint64> rottura = {{7, 20}, {8, 20}, {9, 20}, {11, 20}};
    // Number 10 is absent from the hash, and its longest and average delays are null QVariants.
    const RecordSet rs = forecastRows({{7, 40, 60, 12, 16},    // 4 below its breaking point
                                       {8, 41, 61, 13, 20},    // on it
                                       {9, 42, 62, 14, 52},    // 32 above it
                                       {10, 1, QVariant(), QVariant(), 31},
                                       {11, 43, 63, 15, 19}});  // 1 below
    // Output columns: number, appearances, longest, average, breaking point, current delay,
    // rating. Nulls print as empty strings, and the rating comes from the distance between current
    // delay and breaking point, e.g. 9: |52 − 20| = 32 rates 0.
    const struct {
        bool filter;
        QList<QStringList> rows;
    } cases[] = {
        {false,
         {{"7", "40", "60", "12", "20", "16", "5"},
          {"8", "41", "61", "13", "20", "20", "5"},
          {"9", "42", "62", "14", "20", "52", "0"},
          {"10", "1", "", "", "0", "31", "0"},
          {"11", "43", "63", "15", "20", "19", "5"}}},
        {true,
         {{"8", "41", "61", "13", "20", "20", "5"},
          {"9", "42", "62", "14", "20", "52", "0"},
          {"10", "1", "", "", "0", "31", "0"}}},
    };
    // With the filter on, 7 (16 < 20) and 11 (19 < 20) drop out. Number 10 stays because 31 ≥ 0.
    for (const auto& c : cases) {
        const std::vector<QStringList> rows = PronosticoRitardi::Righe(rs, rottura, c.filter);
        EXPECT_EQ(QList<QStringList>(rows.begin(), rows.end()), c.rows) << c.filter;
    }
    // A breaking point of 0: the current delay alone rates the number.
    const auto zero = PronosticoRitardi::Righe(forecastRows({{1, 5, 5, 3, 3}, {2, 5, 5, 3, 31}}), {}, true);
    ASSERT_EQ(zero.size(), 2u);
    EXPECT_EQ(zero[0].value(6), QStringLiteral("5"));
    EXPECT_EQ(zero[1].value(6), QStringLiteral("0"));
    // A missing record set yields no rows rather than failing.
    EXPECT_TRUE(PronosticoRitardi::Righe(std::nullopt, rottura, false).empty());
}

TEST(PronosticoRitardi, OverTheArchiveTheFilterKeepsExactlyTheNumbersAtOrPastTheirBreakingPoint)
{
    StatsArchive archive;
    archive.AddRandomDraws(250, 11);
    DbSQLite& db = archive.db();

    const auto all = PronosticoRitardi::Calcola(db, mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::Numero);
    ASSERT_EQ(all.size(), 55u);
    QList<qint64> expected;
    for (qint64 n = 1; n <= 55; ++n) {
        const QStringList& row = all[static_cast<size_t>(n - 1)];
        // The expected breaking point comes from feeding the first GetRs_ST05_ValoreMedio result
        // back as the third argument of a second call.
        const qint64 rottura = mDB::GetRs_ST05_ValoreMedio(db, n, mDB::GetRs_ST05_ValoreMedio(db, n, 0));
        const qint64 attuale = mDB::GetRs_ST05_RitardoAttuale(db, n);
        EXPECT_EQ(row.value(0), QString::number(n));
        EXPECT_EQ(row.value(4), QString::number(rottura)) << n;
        EXPECT_EQ(row.value(5), QString::number(attuale)) << n;
        EXPECT_EQ(row.value(6), QString::number(PronosticoRitardi::Valutazione(std::abs(attuale - rottura)))) << n;
        // Numbers exactly on their breaking point count as late, as in the hand-made rows.
        if (attuale >= rottura)
            expected.append(n);
    }
    // The random archive must give both kinds of number, otherwise the filter check below would
    // prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_LT(expected.size(), 55);

    const auto late =
        PronosticoRitardi::Calcola(db, mDB::FiltroPronostico::RitardoAttualeRottura, mDB::OrdinePronostico::NumUscite);
    QList<qint64> listed;
    // Ordering by appearances means the counts never rise down the list.
    qint64 previousCount = std::numeric_limits<qint64>::max();
    for (const QStringList& row : late) {
        listed.append(row.value(0).toLongLong());
        EXPECT_LE(row.value(1).toLongLong(), previousCount);
        previousCount = row.value(1).toLongLong();
    }
    // The list comes out in appearance order, so it is sorted before being compared with the
    // number-ordered expectation.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);

    // An archive without draws gives an empty forecast.
    StatsArchive empty;
    EXPECT_TRUE(PronosticoRitardi::Calcola(empty.db(), mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::NumUscite)
                    .empty());
}
