/*
 * Builds a throw-away archive for the statistics tests. AddDraw writes one draw in a single
 * transaction, together with its ES04 statistics, the recomputed ST01 totals, the finished delays
 * in ST05, the per-number ST03 rows and the synchronisation point. Ranks and delays come from
 * m_numbers, an in-memory record of each number's count and last appearance, so they follow the
 * order of the AddDraw calls; rows inserted through exec are not seen by it. AddRandomDraws feeds
 * AddDraw a reproducible stream of draws from a seed, continuing after the last added day.
 */
#include "stats_fixture.h"

#include "db/seed_databases.h"
#include "db/transaction.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

StatsArchive::StatsArchive()
{
    m_db.SetDatabaseFile(m_folder.file(QStringLiteral("Quintaroll.s3db")));
    EXPECT_TRUE(m_db.CreateDatabaseFile());
    // A throw-away file: no need to wait for the disk.
    exec(QStringLiteral("pragma synchronous = off; pragma journal_mode = memory"));
    // CreateArchive builds the schema; a failure is reported with the database's own message.
    EXPECT_TRUE(SeedDatabases::CreateArchive(m_db)) << m_db.ErrorMessage().toStdString();
    // Leaves exactly one synchronisation row, at counter 0. Each AddDraw then moves it to the
    // newest draw.
    exec(QStringLiteral("delete from UP01_SYNC; insert into UP01_SYNC values (2000, '2000-01-01', '00:00:00', 0)"));
}

void StatsArchive::exec(const QString& sql)
{
    // Shows the first 200 characters of the failing SQL next to the error.
    EXPECT_TRUE(m_db.SQLExecute(sql)) << m_db.ErrorMessage().toStdString() << " in " << sql.left(200).toStdString();
}

// The position in the delay ranking before the draw being added: 1 plus the number of entries
// whose last appearance (date, then time, then number) sorts before this one's; 0 for a number
// never drawn. Dates stored as yyyy-MM-dd and times as HH:mm:ss compare correctly as text.
qint64 StatsArchive::delayRank(int number) const
{
    const auto it = m_numbers.find(number);
    if (it == m_numbers.end())
        return 0;
    qint64 rank = 1;
    for (const auto& [other, state] : m_numbers) {
        const auto& mine = it->second;
        // The number's own entry ties with itself and is not counted, so the first place is 1.
        if (std::tie(state.lastDate, state.lastTime, other) < std::tie(mine.lastDate, mine.lastTime, number))
            ++rank;
    }
    return rank;
}

// The position by count, higher first, with ties going to the smaller number; 0 for a number never
// drawn. With counts 2 for 2 and 3 and 1 for 1, number 3 ranks 2 and number 1 ranks 3.
qint64 StatsArchive::frequencyRank(int number) const
{
    const auto it = m_numbers.find(number);
    if (it == m_numbers.end())
        return 0;
    qint64 rank = 1;
    for (const auto& [other, state] : m_numbers) {
        if (state.count > it->second.count || (state.count == it->second.count && other < number))
            ++rank;
    }
    return rank;
}

void StatsArchive::AddDraw(const QDate& date, const QString& time, std::array<int, 5> numbers,
                           std::array<int, 5> extras)
{
    // Sorted so NUM1 to NUM5 ascend and every gap below is positive.
    std::sort(numbers.begin(), numbers.end());
    std::sort(extras.begin(), extras.end());
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    // The first draw gets counter 1. m_lastDate lets AddRandomDraws continue on the next day.
    const qint64 counter = ++m_counter;
    m_lastDate = date;

    // gapMin starts above any possible gap, so the first gap replaces it.
    int ranges[5] = {};
    int even = 0;
    int consecutive = 0;
    int sum = 0;
    int gapMin = 99;
    int gapMax = 0;
    // For example, {3, 7, 30, 31, 50} gives bands 0, 0, 2, 2, 4, two even numbers, one consecutive
    // pair, sum 121, and gaps 4, 23, 1, 19 (min 1, max 23).
    for (size_t i = 0; i < 5; ++i) {
        // (n - 1) / 11 maps 1 to 11 onto 0, 12 to 22 onto 1, and so on up to 45 to 55 onto 4;
        // larger values are clamped to 4.
        ++ranges[std::min((numbers[i] - 1) / 11, 4)];
        even += numbers[i] % 2 == 0 ? 1 : 0;
        sum += numbers[i];
        if (i > 0) {
            const int gap = numbers[i] - numbers[i - 1];
            consecutive += gap == 1 ? 1 : 0;
            gapMin = std::min(gapMin, gap);
            gapMax = std::max(gapMax, gap);
        }
    }

    // Everything below commits together; a failed ASSERT returns before Commit.
    Transaction transaction(m_db);
    QVariantList draw{date.year(), day, time};
    for (int n : numbers)
        draw.append(n);
    for (int n : extras)
        draw.append(n);
    draw.append(counter);
    ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA"
                                               ", ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5"
                                               ", ES01_NUM1_EXT, ES01_NUM2_EXT, ES01_NUM3_EXT, ES01_NUM4_EXT"
                                               ", ES01_NUM5_EXT, ES01_COUNTER) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                                draw));

    // The odd count is 5 - even. The middle gap is the integer mean of the smallest and largest,
    // (1 + 23) / 2 = 12 in the example.
    QVariantList stats{date.year(), day, time, ranges[0], ranges[1], ranges[2], ranges[3], ranges[4],
                       even,        5 - even, consecutive, sum, gapMin, gapMax, (gapMin + gapMax) / 2};
    // The ranks are taken before m_numbers is updated below, so they describe the archive as it
    // stood before this draw.
    for (int n : numbers) {
        stats.append(delayRank(n));
        stats.append(frequencyRank(n));
    }
    ASSERT_TRUE(m_db.SQLExecute(
        QStringLiteral("insert into ES04_STATS (ES04_ANNO, ES04_DATA, ES04_ORA, ES04_01_11, ES04_12_22, ES04_23_33"
                       ", ES04_34_44, ES04_45_55, ES04_PARI, ES04_DISPARI, ES04_CONSECUTIVI, ES04_SOMMA"
                       ", ES04_DIST_MIN, ES04_DIST_MAX, ES04_DIST_MED"
                       ", ES04_NUM1_RIT_POS, ES04_NUM1_FREQ_POS, ES04_NUM2_RIT_POS, ES04_NUM2_FREQ_POS"
                       ", ES04_NUM3_RIT_POS, ES04_NUM3_FREQ_POS, ES04_NUM4_RIT_POS, ES04_NUM4_FREQ_POS"
                       ", ES04_NUM5_RIT_POS, ES04_NUM5_FREQ_POS)"
                       " values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        stats));

    // insert or ignore keeps a single row with id 1. Its figures are then recomputed over all ES04
    // rows and rounded, so sums of 15, 30, 135 and 121 store an average of 75.
    ASSERT_TRUE(m_db.SQLExecute(
        QStringLiteral("insert or ignore into ST01_TOTAL_STATS (ST01_ID) values (1);"
                       "update ST01_TOTAL_STATS"
                       " set ST01_SOMMA_MIN = Round((Select Min(ES04_SOMMA) from ES04_STATS),0)"
                       ", ST01_SOMMA_MAX = Round((Select Max(ES04_SOMMA) from ES04_STATS),0)"
                       ", ST01_SOMMA_MED = Round((Select avg(ES04_SOMMA) from ES04_STATS),0)"
                       ", ST01_DIST_MIN_MED = Round((Select avg(ES04_DIST_MIN) from ES04_STATS),0)"
                       ", ST01_DIST_MAX_MED = Round((Select avg(ES04_DIST_MAX) from ES04_STATS),0)"
                       ", ST01_DIST_MED = Round((Select avg(ES04_DIST_MED) from ES04_STATS),0)"
                       " where ST01_ID = 1")));

    for (int n : numbers) {
        // first is true on a number's first appearance, which has no finished delay yet.
        auto [it, first] = m_numbers.try_emplace(n);
        NumberState& state = it->second;
        if (!first) {
            // The delay is the number of draws in between: a number drawn at counters 2 and 5
            // missed 5 - 2 - 1 = 2 draws.
            ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (?, ?)"),
                                        {n, counter - state.lastCounter - 1}));
        }
        ++state.count;
        state.lastDate = day;
        state.lastTime = time;
        state.lastCounter = counter;
        // insert or replace keeps one ST03 row per number, holding its latest count and
        // appearance.
        ASSERT_TRUE(m_db.SQLExecute(
            QStringLiteral("insert or replace into ST03_NUMBERS (ST03_NUMBER, ST03_COUNT, ST03_LAST, ST03_LAST_ANNO"
                           ", ST03_LAST_DATA, ST03_LAST_ORA) values (?, ?, ?, ?, ?, ?)"),
            {n, state.count, day, date.year(), day, time}));
    }
    // There is no WHERE, so every synchronisation row, the single one left by the constructor,
    // moves to this draw.
    ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("update UP01_SYNC set UP01_LAST_ANNO = ?, UP01_LAST_DATA = ?"
                                               ", UP01_LAST_ORA = ?, UP01_LAST_COUNTER = ?"),
                                {date.year(), day, time, counter}));
    ASSERT_TRUE(transaction.Commit());
}

void StatsArchive::AddRandomDraws(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    // Continues on the day after the last added draw, or from a fixed first day on an empty
    // archive.
    QDate day = m_lastDate.isValid() ? m_lastDate.addDays(1) : QDate(2019, 12, 20);
    for (int i = 0; i < count;) {
        // About one day in four also gets a 13:00 draw, added before the 20:00 one.
        const bool twoDraws = random.bounded(4) == 0;
        for (const char* time : {"13:00:00", "20:00:00"}) {
            // Stops once count draws have been added, even in the middle of a day.
            if (i == count || (!twoDraws && QByteArray(time) == "13:00:00"))
                continue;
            std::array<int, 5> numbers{};
            // Five distinct numbers from 1 to 55, since bounded's upper bound is exclusive; a
            // repeated number is drawn again.
            for (size_t k = 0; k < 5; ++k) {
                int n = 0;
                do
                    n = static_cast<int>(random.bounded(1, 56));
                while (std::find(numbers.begin(), numbers.begin() + static_cast<long>(k), n) != numbers.begin() + static_cast<long>(k));
                numbers[k] = n;
            }
            // The same seed gives the same draws, so the tests can be repeated.
            AddDraw(day, QString::fromLatin1(time), numbers);
            ++i;
        }
        day = day.addDays(1);
    }
}
