// Latest draws, rankings, summary tables and draw lookups.
#include "common/debug_log.h"
#include "db/rankings.h"
#include "db/stats_queries.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Collects one integer column from the record set's current row to its last, so a freshly returned
// set yields every row in order. An empty optional, which the queries return when nothing matches,
// gives an empty vector.
std::vector<qint64> column(std::optional<RecordSet> rs, const QString& name)
{
    std::vector<qint64> values;
    if (!rs)
        return values;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        values.push_back(rs->IntegerValue(name));
    return values;
}

// Same walk as column() for text values, trimmed so the expected labels compare regardless of
// surrounding padding.
std::vector<QString> texts(std::optional<RecordSet> rs, const QString& name)
{
    std::vector<QString> values;
    if (!rs)
        return values;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        values.push_back(rs->StringValue(name).trimmed());
    return values;
}

// Three days; the last holds two draws, the earlier at 13:00.
struct SmallArchive : ::testing::Test {
    // A fresh archive for each test. AddDraw numbers the draws 1 to 4 in insertion order, and
    // these are the ES01_COUNTER values the tests expect.
    StatsArchive archive;
    // The four sums are 15, 30, 135 and 121. Number 7 appears only in the two draws of the last
    // day, and 2, 3, 4 and 7 are the only numbers drawn twice.
    void SetUp() override
    {
        archive.AddDraw(QDate(2024, 3, 4), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5});
        archive.AddDraw(QDate(2024, 3, 5), QStringLiteral("20:00:00"), {2, 4, 6, 8, 10});
        archive.AddDraw(QDate(2024, 6, 1), QStringLiteral("13:00:00"), {7, 11, 22, 40, 55});
        archive.AddDraw(QDate(2024, 6, 1), QStringLiteral("20:00:00"), {3, 7, 30, 31, 50});
    }
};

}  // namespace

TEST_F(SmallArchive, LatestDrawsComeNewestFirstWithTheirStatistics)
{
    // A limit of 0 returns every draw. The calls below show that -1 and 3000 do too, so a negative
    // limit or one past the row count means "all".
    auto all = mDB::GetRs_ESXX(archive.db(), 0);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->RecordCount(), 4);
    // Newest first: on the last day the 20:00 draw (counter 4) comes before the 13:00 one (counter
    // 3).
    EXPECT_EQ(column(mDB::GetRs_ESXX(archive.db(), 0), QStringLiteral("ES01_COUNTER")), (std::vector<qint64>{4, 3, 2, 1}));
    EXPECT_EQ(mDB::GetRs_ESXX(archive.db(), -1)->RecordCount(), 4);
    EXPECT_EQ(mDB::GetRs_ESXX(archive.db(), 3000)->RecordCount(), 4);
    auto latest = mDB::GetRs_ESXX(archive.db(), 1);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->RecordCount(), 1);
    EXPECT_EQ(latest->StringValue(QStringLiteral("ES01_ORA")), QStringLiteral("20:00:00"));
    // Statistics come joined to the draw row: 3+7+30+31+50 = 121.
    EXPECT_EQ(latest->IntegerValue(QStringLiteral("ES04_SOMMA")), 3 + 7 + 30 + 31 + 50);
    // The gaps of 3, 7, 30, 31, 50 are 4, 23, 1 and 19, so the middle value is (1 + 23) / 2 = 12.
    // The lower-case name still finds the column.
    EXPECT_EQ(latest->IntegerValue(QStringLiteral("es04_dist_med")), 12);

    // A draw without a statistics row is still listed, its statistics empty.
    archive.exec(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA, ES01_NUM1, ES01_COUNTER)"
                                " values (2024, '2024-07-01', '20:00:00', 9, 5)"));
    // The hand-inserted row has counter 5, so it is now the newest and comes back with limit 1
    // even though ES04_STATS has no row for it.
    latest = mDB::GetRs_ESXX(archive.db(), 1);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->IntegerValue(QStringLiteral("ES01_NUM1")), 9);
    // The missing statistics read as NULL instead of hiding the draw.
    EXPECT_TRUE(latest->IsNull(QStringLiteral("ES04_SOMMA")));
}

TEST_F(SmallArchive, RankingsBreakTiesByTimeThenNumber)
{
    // 3 and 7 were last drawn in the later draw of 1 June; 11, 22, 40, 55 in the earlier one.
    const auto delay = column(mDB::GetRs_ST03_Ritardatari(archive.db(), 0), QStringLiteral("ST03_NUMBER"));
    // Oldest last appearance first: 1 and 5 were last seen on the first day; 2, 4, 6, 8 and 10 on
    // the second; then the last day's 13:00 numbers and then its 20:00 ones. Equal date and time
    // fall back to ascending number.
    EXPECT_EQ(delay, (std::vector<qint64>{1, 5, 2, 4, 6, 8, 10, 11, 22, 40, 55, 3, 7, 30, 31, 50}));
    // As with the draw list, a negative limit and a limit past the 16 distinct numbers both return
    // the whole ranking.
    EXPECT_EQ(column(mDB::GetRs_ST03_Ritardatari(archive.db(), -3), QStringLiteral("ST03_NUMBER")), delay);
    EXPECT_EQ(mDB::GetRs_ST03_Ritardatari(archive.db(), 999)->RecordCount(), 16);
    EXPECT_EQ(column(mDB::GetRs_ST03_Ritardatari(archive.db(), 5), QStringLiteral("ST03_NUMBER")),
              (std::vector<qint64>{1, 5, 2, 4, 6}));

    // Counts: 2, 3, 4, 7 twice; everything else once.
    const auto frequent = column(mDB::GetRs_ST03_Frequenti(archive.db(), 0), QStringLiteral("ST03_NUMBER"));
    // Higher count first, then ascending number within a count.
    EXPECT_EQ(frequent, (std::vector<qint64>{2, 3, 4, 7, 1, 5, 6, 8, 10, 11, 22, 30, 31, 40, 50, 55}));
    // A limit of 2 keeps the first two rows, 2 and 3, both counted twice.
    EXPECT_EQ(column(mDB::GetRs_ST03_Frequenti(archive.db(), 2), QStringLiteral("ST03_COUNT")), (std::vector<qint64>{2, 2}));

    // Holds the same two orderings as plain vectors, with positions looked up from them.
    const NumberRankings rankings = mDB::GetNumberRankings(archive.db());
    EXPECT_EQ(rankings.ritardatari, delay);
    EXPECT_EQ(rankings.frequenti, frequent);
    // Positions are 1-based: 1 is first in the delay ranking, and 50 is the last of 16.
    EXPECT_EQ(rankings.PosRitardo(1), 1);
    EXPECT_EQ(rankings.PosRitardo(50), 16);
    // 7 is fourth among the numbers counted twice (2, 3, 4, 7).
    EXPECT_EQ(rankings.PosFrequenza(7), 4);
    EXPECT_EQ(rankings.PosFrequenza(9), 0);  // never drawn
}

TEST_F(SmallArchive, NumberWithoutLastDateIsTheMostDelayed)
{
    // A row with count 0 and no last date: the NULL date sorts before every real date, so 9 heads
    // the delay ranking.
    archive.exec(QStringLiteral("insert into ST03_NUMBERS (ST03_NUMBER, ST03_COUNT) values (9, 0)"));
    EXPECT_EQ(column(mDB::GetRs_ST03_Ritardatari(archive.db(), 1), QStringLiteral("ST03_NUMBER")), (std::vector<qint64>{9}));
}

TEST(StatsArchiveQueries, EmptyArchiveGivesNothingAndNoLogLine)
{
    // No AddDraw call, so the archive holds only the seeded schema and the synchronisation row set
    // by the fixture constructor.
    StatsArchive archive;
    // Its lines are checked at the end: an empty result must not write a log line.
    DebugLogCapture log;
    // When nothing matches, the row-returning queries give an empty optional, not an empty record
    // set.
    EXPECT_FALSE(mDB::GetRs_ESXX(archive.db(), 0));
    EXPECT_FALSE(mDB::GetRs_ST03_Ritardatari(archive.db(), 0));
    EXPECT_FALSE(mDB::GetRs_ST03_Frequenti(archive.db(), 0));
    EXPECT_FALSE(mDB::GetRs_Gruppi11(archive.db()));
    EXPECT_FALSE(mDB::GetRs_MediaSomme(archive.db()));
    EXPECT_FALSE(mDB::GetRs_ESXX_Anno(archive.db(), 2024, true));
    EXPECT_FALSE(mDB::GetRs_ESXX_SumAnnoMesi(archive.db(), 2024, 7));
    EXPECT_FALSE(mDB::GetRs_ESXX_SumAnnoMesiNumeri(archive.db(), 2024));
    EXPECT_TRUE(mDB::GetNumberRankings(archive.db()).ritardatari.empty());

    // Aggregates without grouping still give their rows, with empty values.
    auto totals = mDB::GetRs_Gruppi11Tot(archive.db());
    // GetRs_Gruppi11Tot still returns its single row; each sum over no draws is NULL.
    ASSERT_TRUE(totals);
    EXPECT_TRUE(totals->IsNull(QStringLiteral("GRP1")));
    auto evenOdd = mDB::GetRs_PariDispari(archive.db());
    ASSERT_TRUE(evenOdd);
    // One row for each label, Dispari and Pari, each with a NULL average.
    EXPECT_EQ(evenOdd->RecordCount(), 2);
    EXPECT_TRUE(evenOdd->IsNull(QStringLiteral("VALORE")));
    auto gaps = mDB::GetRs_Distanze(archive.db());
    ASSERT_TRUE(gaps);
    // Three rows, the same count as on a filled archive, each holding a NULL value.
    EXPECT_EQ(gaps->RecordCount(), 3);
    EXPECT_TRUE(gaps->IsNull(QStringLiteral("VALORE")));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(StatsArchiveQueries, MissingTableWritesOneLineWithTheErrorCode)
{
    StatsArchive archive;
    // Dropping these three tables makes every query below fail with a "no such table" error.
    archive.exec(QStringLiteral("drop table ES04_STATS; drop table ST03_NUMBERS; drop table ES01_ESTRAZIONI"));
    // Each case has a label for failure messages, a call that reports whether a record set came
    // back, and the expected start of the log line.
    struct Case {
        const char* name;
        std::function<bool()> run;
        QString prefix;
    };
    DbSQLite& db = archive.db();
    // The leading 1 is SQLite's generic error code. GetRs_PariDispari is the one query that puts
    // its own name before it.
    const Case cases[] = {
        {"ESXX", [&] { return mDB::GetRs_ESXX(db, 0).has_value(); }, QStringLiteral("1 - ")},
        {"Ritardatari", [&] { return mDB::GetRs_ST03_Ritardatari(db, 0).has_value(); }, QStringLiteral("1 - ")},
        {"Frequenti", [&] { return mDB::GetRs_ST03_Frequenti(db, 0).has_value(); }, QStringLiteral("1 - ")},
        {"Gruppi11", [&] { return mDB::GetRs_Gruppi11(db).has_value(); }, QStringLiteral("1 - ")},
        {"PariDispari", [&] { return mDB::GetRs_PariDispari(db).has_value(); }, QStringLiteral("GetRs_PariDispari(): 1 - ")},
        {"Anno", [&] { return mDB::GetRs_ESXX_Anno(db, 2024, true).has_value(); }, QStringLiteral("1 - ")},
        {"DateTime", [&] { return mDB::GetRs_ESXXbyDateTime(db, QDate(2024, 1, 1), QStringLiteral("20:00:00")).has_value(); },
         QStringLiteral("1 - ")},
        {"SumAnnoMesiNumeri", [&] { return mDB::GetRs_ESXX_SumAnnoMesiNumeri(db, 2024).has_value(); }, QStringLiteral("1 - ")},
    };
    // A new capture for each case, so each query is held to exactly one line of its own.
    for (const Case& c : cases) {
        DebugLogCapture log;
        EXPECT_FALSE(c.run()) << c.name;
        // A fatal check, because first() below needs a line to exist.
        ASSERT_EQ(log.lines().size(), 1) << c.name;
        EXPECT_TRUE(log.lines().first().startsWith(c.prefix)) << c.name << ": " << log.lines().first().toStdString();
        EXPECT_TRUE(log.lines().first().contains(QStringLiteral("no such table"))) << c.name;
    }
}

TEST_F(SmallArchive, SummaryTablesOfTheArchivePage)
{
    // Sums 15, 30, 135, 121: min 15, max 135, average 75.25.
    auto sums = mDB::GetRs_MediaSomme(archive.db());
    // The three labelled rows come in the order Max, Media, Min.
    EXPECT_EQ(texts(sums, QStringLiteral("TIPO")), (std::vector<QString>{"Max", "Media", "Min."}));
    // Fetched again so the reading starts on the first row. The average 75.25 comes back rounded
    // to 75.
    EXPECT_EQ(column(mDB::GetRs_MediaSomme(archive.db()), QStringLiteral("VALORE")), (std::vector<qint64>{135, 75, 15}));

    // Even counts 2, 5, 2, 2 of the four draws.
    auto evenOdd = mDB::GetRs_PariDispari(archive.db());
    // The odd counts are 3, 0, 3 and 3, so Dispari, the first row, averages 9/4 = 2.25 and Pari
    // 11/4 = 2.75.
    ASSERT_TRUE(evenOdd);
    EXPECT_EQ(evenOdd->StringValue(QStringLiteral("TIPO")).trimmed(), QStringLiteral("Dispari"));
    EXPECT_DOUBLE_EQ(evenOdd->DoubleValue(QStringLiteral("VALORE")), 9.0 / 4);
    evenOdd->MoveNext();
    EXPECT_EQ(evenOdd->StringValue(QStringLiteral("TIPO")).trimmed(), QStringLiteral("Pari"));
    EXPECT_DOUBLE_EQ(evenOdd->DoubleValue(QStringLiteral("VALORE")), 11.0 / 4);

    // Smallest gaps 1, 2, 4, 1; largest 1, 2, 18, 23; middle 1, 2, 11, 12 (6.5 rounds to 7).
    auto gaps = mDB::GetRs_Distanze(archive.db());
    EXPECT_EQ(texts(gaps, QStringLiteral("TIPO")), (std::vector<QString>{"Max", "Media", "Min."}));
    // A fresh set again, so the value loop below starts on the first row.
    gaps = mDB::GetRs_Distanze(archive.db());
    std::vector<double> values;
    for (; !gaps->AfterLastRow(); gaps->MoveNext())
        values.push_back(gaps->DoubleValue(QStringLiteral("VALORE")));
    // Average smallest gap (1+2+4+1)/4 = 2, average largest (1+2+18+23)/4 = 11, average middle
    // 26/4 = 6.5. All three read back as doubles.
    EXPECT_EQ(values, (std::vector<double>{11.0, 7.0, 2.0}));

    // Each draw counts once, the two draws of one day apart; the most frequent pattern first.
    auto patterns = mDB::GetRs_Gruppi11(archive.db());
    ASSERT_TRUE(patterns);
    // The band counts are (5,0,0,0,0) for both draws of the first two days, (2,1,0,1,1) for the
    // 13:00 draw and (2,0,2,0,1) for the 20:00 one, which makes three patterns.
    EXPECT_EQ(patterns->RecordCount(), 3);
    // The first row is the pattern two draws share, with all five numbers in 1 to 11.
    EXPECT_EQ(patterns->IntegerValue(QStringLiteral("ES04_01_11")), 5);
    EXPECT_EQ(patterns->IntegerValue(QStringLiteral("VOLTE")), 2);
    // Summing VOLTE over every row must give back the four draws.
    qint64 draws = 0;
    for (; !patterns->AfterLastRow(); patterns->MoveNext())
        draws += patterns->IntegerValue(QStringLiteral("VOLTE"));
    EXPECT_EQ(draws, 4);
    auto totals = mDB::GetRs_Gruppi11Tot(archive.db());
    ASSERT_TRUE(totals);
    // The totals add up each band over all draws. The third band holds only 30 and 31 of the last
    // draw.
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("GRP1")), 5 + 5 + 2 + 2);
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("GRP3")), 2);
    // Each draw puts each of its five numbers in exactly one band, so the five totals add up to 4
    // × 5 = 20.
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("GRP1")) + totals->IntegerValue(QStringLiteral("GRP2"))
                  + totals->IntegerValue(QStringLiteral("GRP3")) + totals->IntegerValue(QStringLiteral("GRP4"))
                  + totals->IntegerValue(QStringLiteral("GRP5")),
              20);
}

TEST(StatsArchiveQueries, EvenAndOddAveragesOfTheWorkedExample)
{
    StatsArchive archive;
    // Odd counts 3 and 0, even counts 2 and 5: the averages are 1.5 and 3.5, with the Dispari row
    // first.
    archive.AddDraw(QDate(2024, 1, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5});
    archive.AddDraw(QDate(2024, 1, 2), QStringLiteral("20:00:00"), {2, 4, 6, 8, 10});
    auto rs = mDB::GetRs_PariDispari(archive.db());
    ASSERT_TRUE(rs);
    EXPECT_DOUBLE_EQ(rs->DoubleValue(QStringLiteral("VALORE")), 1.5);  // Dispari
    rs->MoveNext();
    EXPECT_DOUBLE_EQ(rs->DoubleValue(QStringLiteral("VALORE")), 3.5);  // Pari
}

TEST_F(SmallArchive, DrawsOfAYearAndOneDrawByDateAndTime)
{
    // A draw of the next year (counter 5), which the queries for this year must leave out.
    archive.AddDraw(QDate(2025, 1, 2), QStringLiteral("20:00:00"), {9, 18, 27, 36, 45});
    // true gives newest first, as GetRs_ESXX does.
    EXPECT_EQ(column(mDB::GetRs_ESXX_Anno(archive.db(), 2024, true), QStringLiteral("ES01_COUNTER")),
              (std::vector<qint64>{4, 3, 2, 1}));
    // Days oldest first, yet the later draw of a day first.
    EXPECT_EQ(column(mDB::GetRs_ESXX_Anno(archive.db(), 2024, false), QStringLiteral("ES01_COUNTER")),
              (std::vector<qint64>{1, 2, 4, 3}));
    // A year without draws gives an empty optional.
    EXPECT_FALSE(mDB::GetRs_ESXX_Anno(archive.db(), 2023, true));

    // The exact date and time pick the last day's 13:00 draw, stored sorted as 7, 11, 22, 40, 55.
    auto draw = mDB::GetRs_ESXXbyDateTime(archive.db(), QDate(2024, 6, 1), QStringLiteral("13:00:00"));
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->RecordCount(), 1);
    EXPECT_EQ(draw->IntegerValue(QStringLiteral("ES01_NUM2")), 11);
    // 55 is the one number of that draw in the 45 to 55 band.
    EXPECT_EQ(draw->IntegerValue(QStringLiteral("ES04_45_55")), 1);

    DebugLogCapture log;
    // The time is matched as stored text, so "13:00" finds nothing instead of the 13:00:00 draw.
    EXPECT_FALSE(mDB::GetRs_ESXXbyDateTime(archive.db(), QDate(2024, 6, 1), QStringLiteral("13:00")));
    // An invalid date also finds nothing.
    EXPECT_FALSE(mDB::GetRs_ESXXbyDateTime(archive.db(), QDate(), QStringLiteral("13:00:00")));
    // Quotes in the time count as part of the value: no row matches and, as checked below, nothing
    // is logged.
    EXPECT_FALSE(mDB::GetRs_ESXXbyDateTime(archive.db(), QDate(2024, 6, 1), QStringLiteral("13:00:00' or '1'='1")));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(StatsArchiveQueries, MonthlyAppearancesCountDrawsHoldingTheNumber)
{
    StatsArchive archive;
    archive.AddDraw(QDate(2024, 3, 10), QStringLiteral("20:00:00"), {7, 8, 9, 10, 12});
    archive.AddDraw(QDate(2024, 4, 10), QStringLiteral("20:00:00"), {1, 8, 9, 10, 12}, {7, 20, 30, 40, 50});
    archive.AddDraw(QDate(2024, 6, 10), QStringLiteral("13:00:00"), {7, 18, 19, 20, 22});
    archive.AddDraw(QDate(2024, 6, 10), QStringLiteral("20:00:00"), {2, 7, 29, 30, 32});
    archive.AddDraw(QDate(2025, 6, 10), QStringLiteral("20:00:00"), {2, 7, 29, 30, 32});

    // For 7 in that year: once in March; not at all in April, where 7 is only among the extra
    // numbers; twice in June from its two draws. The draw of the following year is left out.
    auto rs = mDB::GetRs_ESXX_SumAnnoMesi(archive.db(), 2024, 7);
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2);
    // MESE comes as two-digit text; IntegerValue reads it as a number, as the check on 6 below
    // shows.
    EXPECT_EQ(rs->StringValue(QStringLiteral("MESE")), QStringLiteral("03"));
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("TOTALI")), 1);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ANNO")), 2024);
    rs->MoveNext();
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("MESE")), 6);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("TOTALI")), 2);
    // 55 is in no draw, so there is no row and the optional is empty.
    EXPECT_FALSE(mDB::GetRs_ESXX_SumAnnoMesi(archive.db(), 2024, 55));
}

TEST(StatsArchiveQueries, MonthlyAppearancesOfAllNumbersMatchTheQueryOfEachNumber)
{
    StatsArchive archive;
    // 300 seeded draws running from the end of 2019 into 2020, so both years have months to
    // compare.
    archive.AddRandomDraws(300, 11);
    // A stored draw that holds one number twice still counts once.
    archive.exec(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA, ES01_NUM1, ES01_NUM2"
                                ", ES01_NUM3, ES01_NUM4, ES01_NUM5) values (2020, '2020-02-29', '22:00:00', 9, 9, 10, 11, 12)"));
    // For each year, the all-numbers query must equal the merged results of 55 single-number
    // queries.
    for (const qint64 year : {2019, 2020}) {
        std::map<std::pair<qint64, qint64>, qint64> grouped;
        auto all = mDB::GetRs_ESXX_SumAnnoMesiNumeri(archive.db(), year);
        ASSERT_TRUE(all) << year;
        EXPECT_EQ(all->ColumnNames(), (QStringList{"NUMERO", "MESE", "TOTALI"}));
        std::pair<qint64, qint64> previous{0, 0};
        for (; !all->AfterLastRow(); all->MoveNext()) {
            const std::pair<qint64, qint64> key{all->IntegerValue(QStringLiteral("NUMERO")),
                                                all->IntegerValue(QStringLiteral("MESE"))};
            // The pairs strictly rise, so rows are ordered by number and then month and no
            // (number, month) pair repeats. The starting (0, 0) is below every real key.
            EXPECT_LT(previous, key);
            previous = key;
            grouped[key] = all->IntegerValue(QStringLiteral("TOTALI"));
        }
        std::map<std::pair<qint64, qint64>, qint64> single;
        for (qint64 number = 1; number <= 55; ++number) {
            auto rs = mDB::GetRs_ESXX_SumAnnoMesi(archive.db(), year, number);
            // A number with no draw in the year returns an empty optional and adds nothing.
            for (; rs && !rs->AfterLastRow(); rs->MoveNext())
                single[{number, rs->IntegerValue(QStringLiteral("MESE"))}] = rs->IntegerValue(QStringLiteral("TOTALI"));
        }
        EXPECT_EQ(grouped, single) << year;
    }
    // A year without draws gives nothing.
    EXPECT_FALSE(mDB::GetRs_ESXX_SumAnnoMesiNumeri(archive.db(), 2030));
}

namespace {

QStringList tableColumns(DbSQLite& db, const QString& table)
{
    QStringList names;
    auto rs = db.SQLSelect(QStringLiteral("select name from pragma_table_info(?) order by cid"), {table});
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        names.append(rs->StringValue(QStringLiteral("name")));
    return names;
}

}  // namespace

TEST_F(SmallArchive, ResultColumnsComeInTheirOrderWithTheirTypes)
{
    DbSQLite& db = archive.db();
    // The draw queries return the ES01_ESTRAZIONI columns followed by the ES04_STATS ones.
    const QStringList drawWithStats = tableColumns(db, QStringLiteral("ES01_ESTRAZIONI"))
                                      + tableColumns(db, QStringLiteral("ES04_STATS"));
    // Makes sure both tables were actually read before the list serves as the expected columns.
    ASSERT_GT(drawWithStats.size(), 20);
    const auto byDateTime = mDB::GetRs_ESXXbyDateTime(db, QDate(2024, 6, 1), QStringLiteral("20:00:00"));
    struct Case {
        const char* name;
        std::optional<RecordSet> rs;
        QStringList columns;
    };
    // Each query gets arguments that give rows on this archive: 3000 and 999 return every row, and
    // 7 appears in that year.
    const Case cases[] = {
        {"GetRs_ESXX", mDB::GetRs_ESXX(db, 3000), drawWithStats},
        {"GetRs_ESXX_Anno", mDB::GetRs_ESXX_Anno(db, 2024, true), drawWithStats},
        {"GetRs_ESXXbyDateTime", byDateTime, drawWithStats},
        {"GetRs_ST03_Ritardatari", mDB::GetRs_ST03_Ritardatari(db, 999), {"ST03_NUMBER", "ST03_LAST", "ST03_LAST_ORA"}},
        {"GetRs_ST03_Frequenti", mDB::GetRs_ST03_Frequenti(db, 999), {"ST03_NUMBER", "ST03_COUNT"}},
        {"GetRs_Gruppi11", mDB::GetRs_Gruppi11(db),
         {"ES04_01_11", "ES04_12_22", "ES04_23_33", "ES04_34_44", "ES04_45_55", "VOLTE"}},
        {"GetRs_Gruppi11Tot", mDB::GetRs_Gruppi11Tot(db), {"GRP1", "GRP2", "GRP3", "GRP4", "GRP5"}},
        {"GetRs_MediaSomme", mDB::GetRs_MediaSomme(db), {"TIPO", "VALORE"}},
        {"GetRs_PariDispari", mDB::GetRs_PariDispari(db), {"tipo", "VALORE"}},
        {"GetRs_Distanze", mDB::GetRs_Distanze(db), {"TIPO", "VALORE"}},
        {"GetRs_ESXX_SumAnnoMesi", mDB::GetRs_ESXX_SumAnnoMesi(db, 2024, 7), {"ANNO", "MESE", "TOTALI"}},
        {"GetRs_ESXX_SumAnnoMesiNumeri", mDB::GetRs_ESXX_SumAnnoMesiNumeri(db, 2024), {"NUMERO", "MESE", "TOTALI"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.rs) << c.name;
        // The names must match exactly and in order, so the lower-case "tipo" of GetRs_PariDispari
        // is part of what is checked.
        EXPECT_EQ(c.rs->ColumnNames(), c.columns) << c.name;
    }

    // The whole-number columns are integers, the averages real numbers, the month text.
    const auto months = mDB::GetRs_ESXX_SumAnnoMesi(db, 2024, 7);
    // 7 appears only in the last day's two draws, so the single row is month "06". The month stays
    // text while the counts come as 64-bit integers.
    EXPECT_EQ(months->Value(QStringLiteral("ANNO")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(months->Value(QStringLiteral("MESE")), QVariant(QStringLiteral("06")));
    EXPECT_EQ(months->Value(QStringLiteral("TOTALI")).typeId(), QMetaType::LongLong);
    const auto patterns = mDB::GetRs_Gruppi11(db);
    EXPECT_EQ(patterns->Value(QStringLiteral("VOLTE")).typeId(), QMetaType::LongLong);
    // The even/odd average is a double.
    EXPECT_EQ(mDB::GetRs_PariDispari(db)->Value(QStringLiteral("VALORE")).typeId(), QMetaType::Double);
    const auto gaps = mDB::GetRs_Distanze(db);
    // Column 1 is VALORE. Every Distanze row holds a double, including the whole values 11 and 7.
    for (int row = 0; row < gaps->RecordCount(); ++row)
        EXPECT_EQ(gaps->At(row, 1).typeId(), QMetaType::Double) << row;
}
