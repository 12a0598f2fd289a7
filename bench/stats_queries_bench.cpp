/*
 * Times the statistics queries over synthetic archives of 2,000 or 20,000 draws. SyntheticArchive
 * writes each file once: store draws the pseudo-random numbers and hands each draw to storeDraw,
 * which writes its rows and updates the per-number tallies; storeNumbers then writes the number
 * and synchronisation rows from those tallies. archiveOf keeps one archive per draw count for the
 * whole process and opens a new read-only connection on each call. queryMs and literalMs open that
 * connection outside the timing and hand the work to bestMs, which keeps the fastest run.
 */
#include "benchmark.h"

#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/row_editor.h"
#include "db/seed_databases.h"
#include "db/stats_queries.h"
#include "db/transaction.h"
#include "stats/delay_history.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace {

// A synthetic archive of pseudo-random draws stored through the archive store: the draws
// and their statistics rows, the finished delays, the number rows and the synchronisation
// point (the totals rows, which no query timed here reads, are left out). The file is closed
// once written.
class SyntheticArchive {
public:
    explicit SyntheticArchive(int draws)
    {
        m_db.SetDatabaseFile(m_folder.filePath(QStringLiteral("Quintaroll.s3db")));
        // The steps run left to right and stop at the first failure, so store is only reached on a
        // seeded archive; the file is closed either way.
        m_ok = m_folder.isValid() && m_db.CreateDatabaseFile() && SeedDatabases::CreateArchive(m_db) && store(draws);
        m_db.Close();
    }

    // The archive's file; empty when it could not be made.
    QString File() const { return m_ok ? m_db.DatabaseFile() : QString(); }

private:
    // A number's tally over the draws stored so far: how many held it, and the date, time and
    // counter of the latest one.
    struct NumberState {
        qint64 count = 0;
        QDate lastDate;
        QString lastTime;
        qint64 lastCounter = 0;
    };

    // Works inside one transaction with debug output silenced. Two of every three counters move to
    // the next day at 20:00, and every third stays on that day at 13:00. For example, counters 1,
    // 2 and 3 fall on 2, 3 and 3 January 1990.
    bool store(int draws)
    {
        // SetSink returns the sink it replaces, which is put back at the end.
        const DebugLog::Sink previous = DebugLog::SetSink([](const QString&) {});
        Transaction transaction(m_db);
        // The fixed seed makes every run of the benchmarks build the same draws.
        QRandomGenerator random(20000);
        QDate day(1990, 1, 1);
        bool ok = true;
        // The loop stops at the first draw that fails to store.
        for (qint64 counter = 1; ok && counter <= draws; ++counter) {
            const QString time = counter % 3 == 0 ? QStringLiteral("13:00:00") : QStringLiteral("20:00:00");
            if (counter % 3 != 0)
                day = day.addDays(1);
            std::array<qint64, 5> numbers{};
            // bounded's upper limit is exclusive, so each number is in 1..55; a value already
            // among the first k is drawn again, giving five distinct numbers.
            for (size_t k = 0; k < 5; ++k) {
                do
                    numbers[k] = random.bounded(1, 56);
                while (std::find(numbers.begin(), numbers.begin() + static_cast<long>(k), numbers[k]) != numbers.begin() + static_cast<long>(k));
            }
            // Ascending order makes every gap between neighbours positive and n[0] the smallest.
            std::sort(numbers.begin(), numbers.end());
            ok = storeDraw(day, time, numbers, counter);
        }
        // The counter of the last draw equals the draw count, since counters run from 1.
        ok = ok && storeNumbers(draws);
        ok = ok && transaction.Commit();
        DebugLog::SetSink(previous);
        return ok;
    }

    // Derives the statistics row of one draw and keeps the tallies. For 3, 14, 25, 36, 47, the
    // ranges of 11 numbers each give one number per range, even is 2, consecutive is 0, the sum is
    // 125, and every gap is 11.
    bool storeDraw(const QDate& day, const QString& time, const std::array<qint64, 5>& n, qint64 counter)
    {
        qint64 ranges[5] = {};
        qint64 even = 0;
        qint64 consecutive = 0;
        qint64 gapMin = 99;
        qint64 gapMax = 0;
        std::array<qint64, 10> positions{};
        for (size_t i = 0; i < 5; ++i) {
            // (n - 1) / 11 maps 1..11 to 0 and 45..55 to 4; for 23 it is 22 / 11 = 2.
            ++ranges[std::min<qint64>((n[i] - 1) / 11, 4)];
            even += n[i] % 2 == 0 ? 1 : 0;
            if (i > 0) {
                consecutive += n[i] - n[i - 1] == 1 ? 1 : 0;
                gapMin = std::min(gapMin, n[i] - n[i - 1]);
                gapMax = std::max(gapMax, n[i] - n[i - 1]);
            }
            // The ranks read m_numbers before this draw updates it, so a number drawn for the
            // first time ranks 0.
            positions[2 * i] = delayRank(n[i]);
            positions[2 * i + 1] = frequencyRank(n[i]);
        }
        // The extras are always 1 to 5; the middle gap is the integer mean of the smallest and
        // largest gap.
        bool ok = mDB::Insert_ES01(m_db, day.year(), day, time, n[0], n[1], n[2], n[3], n[4], 1, 2, 3, 4, 5, counter)
                  && mDB::Insert_ES04(m_db, day.year(), day, time, ranges[0], ranges[1], ranges[2], ranges[3], ranges[4],
                                      even, 5 - even, consecutive, n[0] + n[1] + n[2] + n[3] + n[4], gapMin, gapMax,
                                      (gapMin + gapMax) / 2, positions[0], positions[1], positions[2], positions[3],
                                      positions[4], positions[5], positions[6], positions[7], positions[8], positions[9]);
        // A finished delay is the number of draws between two draws holding the number: last seen
        // at counter 10 and drawn again at 14 gives 3. Its first draw writes no delay.
        for (qint64 number : n) {
            NumberState& state = m_numbers[number];
            if (state.count > 0)
                ok = ok && mDB::Insert_ST05(m_db, number, counter - state.lastCounter - 1);
            ++state.count;
            state.lastDate = day;
            state.lastTime = time;
            state.lastCounter = counter;
        }
        // The newest draw's day and time, written later to the synchronisation row.
        m_lastDate = day;
        m_lastTime = time;
        return ok;
    }

    // Numbers are visited in ascending order; a number never drawn gets no row. Each row is
    // inserted with its count, then read back so that its last-draw fields can be set.
    bool storeNumbers(qint64 lastCounter)
    {
        for (const auto& [number, state] : m_numbers) {
            if (!mDB::Insert_ST03(m_db, number, state.count))
                return false;
            const auto row = mDB::GetRs_ST03(m_db, number);
            if (!row)
                return false;
            mDB::RowEditor editor(m_db, QStringLiteral("ST03_NUMBERS"), *row);
            editor.SetDate(QStringLiteral("ST03_LAST"), state.lastDate);
            editor.SetDate(QStringLiteral("ST03_LAST_DATA"), state.lastDate);
            editor.SetInteger(QStringLiteral("ST03_LAST_ANNO"), state.lastDate.year());
            editor.SetString(QStringLiteral("ST03_LAST_ORA"), state.lastTime);
            if (!editor.Update())
                return false;
        }
        // The synchronisation row must already exist from seeding; when it is missing, storing
        // fails.
        const auto sync = mDB::GetRs_UP01(m_db);
        if (!sync)
            return false;
        mDB::RowEditor editor(m_db, QStringLiteral("UP01_SYNC"), *sync);
        editor.SetInteger(QStringLiteral("UP01_LAST_ANNO"), m_lastDate.year());
        // This date is stored as yyyy-MM-dd text, while the number rows take it through SetDate.
        editor.SetString(QStringLiteral("UP01_LAST_DATA"), m_lastDate.toString(QStringLiteral("yyyy-MM-dd")));
        editor.SetString(QStringLiteral("UP01_LAST_ORA"), m_lastTime);
        editor.SetInteger(QStringLiteral("UP01_LAST_COUNTER"), lastCounter);
        return editor.Update();
    }

    // Rank 1 goes to the drawn number whose latest draw is the oldest, ties broken by the lower
    // number; numbers not yet drawn are not counted.
    qint64 delayRank(qint64 number) const
    {
        const auto it = m_numbers.find(number);
        if (it == m_numbers.end())
            return 0;
        return 1 + std::count_if(m_numbers.begin(), m_numbers.end(), [&](const auto& other) {
                   return std::tie(other.second.lastCounter, other.first) < std::tie(it->second.lastCounter, number);
               });
    }

    // Rank 1 goes to the most drawn number, and among equal counts to the lower number.
    qint64 frequencyRank(qint64 number) const
    {
        const auto it = m_numbers.find(number);
        if (it == m_numbers.end())
            return 0;
        return 1 + std::count_if(m_numbers.begin(), m_numbers.end(), [&](const auto& other) {
                   return other.second.count > it->second.count
                          || (other.second.count == it->second.count && other.first < number);
               });
    }

    QTemporaryDir m_folder;
    DbSQLite m_db;
    bool m_ok = false;
    // Holds only the numbers drawn so far, which the ranks and the number rows depend on.
    std::map<qint64, NumberState> m_numbers;
    QDate m_lastDate;
    QString m_lastTime;
};

// A connection of the benchmark's own, read-only (every query timed here only reads), to the
// synthetic archive of that many draws, which is made once for every benchmark that reads
// it; none when the archive could not be made.
std::unique_ptr<DbSQLite> archiveOf(int draws)
{
    // An archive that failed to build stays here too, so every later call gets the same empty file
    // name.
    static std::map<int, std::unique_ptr<SyntheticArchive>> archives;
    auto& archive = archives[draws];
    if (!archive)
        archive = std::make_unique<SyntheticArchive>(draws);
    // Every call opens its own connection, which closes when the returned pointer is released.
    auto db = std::make_unique<DbSQLite>();
    db->SetDatabaseFile(archive->File());
    db->SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    if (!db->Connect())
        return nullptr;
    return db;
}

// The best of a few runs, in milliseconds; none when a run gave no result.
template <typename Work>
std::optional<double> bestMs(int runs, Work work)
{
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // One failed run discards all the timings.
        if (!work())
            return std::nullopt;
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

// The pair and triple counts as one statement matching every draw against every key.
QString crossJoinStatement(const QString& table, const QString& column, bool triples)
{
    // The ten ways to choose two, and the ten ways to choose three, of a draw's five number
    // columns.
    static const char* const pairs[] = {"1, 2", "1, 3", "1, 4", "1, 5", "2, 3", "2, 4", "2, 5", "3, 4", "3, 5", "4, 5"};
    static const char* const threes[] = {"1, 2, 3", "1, 2, 4", "1, 2, 5", "1, 3, 4", "1, 3, 5",
                                         "1, 4, 5", "2, 3, 4", "2, 3, 5", "2, 4, 5", "3, 4, 5"};
    QStringList conditions;
    for (const char* columns : triples ? threes : pairs) {
        QStringList parts;
        // For "1, 3" this builds ES01_NUM1 || '-' || ES01_NUM3 = column, comparing the key text
        // with the dash-joined numbers of the draw.
        for (const QString& index : QString::fromLatin1(columns).split(QStringLiteral(", ")))
            parts.append(QStringLiteral("ES01_NUM") + index);
        conditions.append(parts.join(QStringLiteral(" || '-' || ")) + QStringLiteral(" = ") + column);
    }
    // The join has no condition of its own, so the where clause tests every draw against every key
    // row. The counts are grouped by key, largest first.
    return QStringLiteral("select %1 as Assieme, count(%1) as TotVolte\nfrom ES01_ESTRAZIONI\ninner join %2\nwhere ")
               .arg(column, table)
           + conditions.join(QStringLiteral("\nor ")) + QStringLiteral("\ngroup by %1\norder by 2 desc\n").arg(column);
}

// A single timed run of the statement built by hand, for comparison with the library query over
// the same table.
std::optional<double> literalMs(int draws, const QString& table, const QString& column, bool triples)
{
    const std::unique_ptr<DbSQLite> db = archiveOf(draws);
    if (!db)
        return std::nullopt;
    const QString sql = crossJoinStatement(table, column, triples);
    return bestMs(1, [&] { return db->SQLSelect(sql).has_value(); });
}

// The connection is opened before timing starts, so only the query is measured.
template <typename Query>
std::optional<double> queryMs(int draws, int runs, Query query)
{
    const std::unique_ptr<DbSQLite> db = archiveOf(draws);
    if (!db)
        return std::nullopt;
    return bestMs(runs, [&] { return query(*db); });
}

}  // namespace

QUINTAROLL_BENCHMARK(pairs_ms_20000, "ms")
{
    return queryMs(20000, 5, [](DbSQLite& db) { return mDB::GetRs_StatsFreqAmbi(db).has_value(); });
}

QUINTAROLL_BENCHMARK(triples_ms_20000, "ms")
{
    return queryMs(20000, 5, [](DbSQLite& db) { return mDB::GetRs_StatsFreqTerni(db).has_value(); });
}

// The three twin counts of the twin window together.
QUINTAROLL_BENCHMARK(twins_ms_20000, "ms")
{
    return queryMs(20000, 5, [](DbSQLite& db) {
        return mDB::GetRs_StatsFreqGemelli1(db).has_value() && mDB::GetRs_StatsFreqGemelli2(db).has_value()
               && mDB::GetRs_StatsFreqGemelli3(db).has_value();
    });
}

// One spy number, averaged over the 55.
QUINTAROLL_BENCHMARK(sympathetic_ms_20000, "ms")
{
    // Each run asks all 55 numbers; the run counts as failed unless the summed seventh values are
    // positive.
    const auto all = queryMs(20000, 3, [](DbSQLite& db) {
        qint64 total = 0;
        for (qint64 n = 1; n <= 55; ++n)
            total += mDB::GetNumeriSimpatici(db, n)[6];
        return total > 0;
    });
    // The fastest whole run divided by 55 gives the time for one number.
    return all ? std::optional<double>(*all / 55) : std::nullopt;
}

// One spy number, averaged over the five numbers of the newest draw: the first numbers
// the spy window asks for, and the ones that no draw follows yet.
QUINTAROLL_BENCHMARK(sympathetic_newest_ms_20000, "ms")
{
    const std::unique_ptr<DbSQLite> db = archiveOf(20000);
    if (!db)
        return std::nullopt;
    const auto newest = mDB::GetRs_ESXX(*db, 1);
    if (!newest)
        return std::nullopt;
    std::array<qint64, 5> numbers{};
    for (int i = 0; i < 5; ++i)
        numbers[static_cast<size_t>(i)] = newest->IntegerValue(QStringLiteral("ES01_NUM%1").arg(i + 1));
    // The best of five runs, each asking the five numbers read above, divided by 5.
    const auto all = bestMs(5, [&] {
        qint64 total = 0;
        for (qint64 n : numbers)
            total += mDB::GetNumeriSimpatici(*db, n)[6];
        return total > 0;
    });
    return all ? std::optional<double>(*all / 5) : std::nullopt;
}

// The forecast table and the breaking points of its 55 numbers.
QUINTAROLL_BENCHMARK(forecast_ms_20000, "ms")
{
    return queryMs(20000, 5, [](DbSQLite& db) {
        // Both results must cover all 55 numbers for the run to count.
        const auto table = mDB::GetRsPronosticoRitardi(db, mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::NumUscite);
        return table && table->RecordCount() == 55 && mDB::GetRs_ST05_PuntiRottura(db).size() == 55;
    });
}

QUINTAROLL_BENCHMARK(pairs_ms_2000, "ms")
{
    return queryMs(2000, 5, [](DbSQLite& db) { return mDB::GetRs_StatsFreqAmbi(db).has_value(); });
}

QUINTAROLL_BENCHMARK(pairs_literal_ms_2000, "ms")
{
    return literalMs(2000, QStringLiteral("TB02_STATS_DOPPIE"), QStringLiteral("TB02_NUMS"), false);
}

QUINTAROLL_BENCHMARK(triples_ms_2000, "ms")
{
    return queryMs(2000, 5, [](DbSQLite& db) { return mDB::GetRs_StatsFreqTerni(db).has_value(); });
}

QUINTAROLL_BENCHMARK(triples_literal_ms_2000, "ms")
{
    return literalMs(2000, QStringLiteral("TB03_STATS_TRIPLE"), QStringLiteral("TB03_NUMS"), true);
}

// The monthly trend window's counts of one year for all 55 numbers, in one grouped query...
QUINTAROLL_BENCHMARK(monthly_year_ms_20000, "ms")
{
    return queryMs(20000, 5, [](DbSQLite& db) { return mDB::GetRs_ESXX_SumAnnoMesiNumeri(db, 2000).has_value(); });
}

// ... and the same counts asked number by number.
QUINTAROLL_BENCHMARK(monthly_year_per_number_ms_20000, "ms")
{
    return queryMs(20000, 5, [](DbSQLite& db) {
        bool any = false;
        // any comes after the call so that every number's query still runs once one has succeeded.
        for (qint64 n = 1; n <= 55; ++n)
            any = mDB::GetRs_ESXX_SumAnnoMesi(db, 2000, n).has_value() || any;
        return any;
    });
}

// What the delay trend window reads when a number is picked: the five values and the delays.
QUINTAROLL_BENCHMARK(delay_history_ms_20000, "ms")
{
    return queryMs(20000, 5, [](DbSQLite& db) {
        const DelayHistory::RitardiNumero values = DelayHistory::Valori(db, 17);
        // The run counts only when the number was drawn and one delay is returned for each of its
        // draws.
        return values.NumUscite > 0 && DelayHistory::Ritardi(db, 17).size() == values.NumUscite;
    });
}
