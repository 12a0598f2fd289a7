// An archive built by the program's own import from a composed page, and every query of the
// archive page and of the statistics windows compared with a reference computed here from
// the list of draws alone.
#include "sync_fixture.h"

#include "db/stats_queries.h"
#include "sync/draw_import.h"
#include "sync/draw_page.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// One draw as the reference expects it stored: counter is its 1-based place in oldest-first order,
// and positions are filled from the rankings as they stood before this draw was counted.
struct Draw {
    QDate date;
    QString ora;                  // "HH:MM:SS"
    std::array<qint64, 5> n{};    // ascending
    std::array<qint64, 5> e{};    // ascending
    qint64 counter = 0;
    // Pairs per number: index 2i holds the delay place and 2i + 1 the frequency place of n[i],
    // each 0 when that number had not been drawn yet, as placeIn returns.
    std::array<qint64, 10> positions{};  // delay then frequency place of each number, before it
};

// Running state of one number while the draws are replayed; lastDate is ISO date text and lastOra
// fixed-width time text, so comparing them as strings orders them in time.
struct NumberState {
    qint64 count = 0;
    QString lastDate;
    QString lastOra;
    // Consecutive entries give the delays in delaysOf, and the last one gives the current delay.
    std::vector<qint64> counters;  // of the draws holding it, oldest first
};

// A few hundred draws from late summer into the next year: one or two a day, at varied
// times, numbers and extras from a fixed seed.
std::vector<ParsedDraw> composedDraws()
{
    // A fixed seed makes the draw list, and so every expected row, the same on each run.
    std::mt19937 random(2024);
    std::vector<ParsedDraw> draws;
    QDate day(2023, 9, 1);
    // The size is checked only after a whole day, so a two-draw day can end the list at 321 draws
    // instead of 320.
    while (draws.size() < 320) {
        // Roughly one day in three gets two draws, at 13 and 20 o'clock; the other days get one
        // draw at an hour from 9 to 20.
        const int today = random() % 3 == 0 ? 2 : 1;
        for (int k = 0; k < today; ++k) {
            const int hour = today == 2 ? (k == 0 ? 13 : 20) : 9 + static_cast<int>(random() % 12);
            const int minute = static_cast<int>(random() % 60);
            draws.push_back(RandomDraw(random, day, hour, minute));
        }
        // The next draw day is one or two days later, so some dates have no draw.
        day = day.addDays(1 + static_cast<int>(random() % 2));
    }
    return draws;
}

// The draw list as stored, with everything the import derives from it.
struct Reference {
    std::vector<Draw> draws;              // oldest first
    std::map<qint64, NumberState> numbers;

    // Replays the draws oldest first, giving each its counter and its places before the number
    // states take it in.
    explicit Reference(const std::vector<ParsedDraw>& parsed)
    {
        for (const ParsedDraw& p : parsed) {
            Draw d;
            d.date = p.date;
            d.ora = p.StoredTime();
            d.n = p.numbers;
            d.e = p.extras;
            d.counter = static_cast<qint64>(draws.size()) + 1;
            // The rankings are taken before the loop below counts this draw, so the stored places
            // describe the archive just before it; for the first draw both rankings are empty and
            // every place is 0.
            const std::vector<qint64> late = ritardatari();
            const std::vector<qint64> frequent = frequenti();
            for (size_t i = 0; i < 5; ++i) {
                d.positions[2 * i] = placeIn(late, d.n[i]);
                d.positions[2 * i + 1] = placeIn(frequent, d.n[i]);
            }
            for (qint64 number : d.n) {
                NumberState& state = numbers[number];
                ++state.count;
                state.lastDate = d.date.toString(Qt::ISODate);
                state.lastOra = d.ora;
                state.counters.push_back(d.counter);
            }
            draws.push_back(d);
        }
    }

    // 1-based place of the number in the ranking, 0 when it is not ranked: for ranking {7, 3, 9}
    // the number 3 gives 2.
    static qint64 placeIn(const std::vector<qint64>& ranking, qint64 number)
    {
        const auto it = std::find(ranking.begin(), ranking.end(), number);
        return it == ranking.end() ? 0 : it - ranking.begin() + 1;
    }

    // The number absent longest first: last date, last time, number.
    std::vector<qint64> ritardatari() const
    {
        // Only numbers drawn so far are ranked; the earliest last appearance comes first, and a
        // tie on date and time falls to the smaller number.
        std::vector<qint64> ranking;
        for (const auto& [number, state] : numbers)
            ranking.push_back(number);
        std::sort(ranking.begin(), ranking.end(), [this](qint64 a, qint64 b) {
            const NumberState& x = numbers.at(a);
            const NumberState& y = numbers.at(b);
            return std::tie(x.lastDate, x.lastOra, a) < std::tie(y.lastDate, y.lastOra, b);
        });
        return ranking;
    }

    // The most drawn number first: count descending, number.
    std::vector<qint64> frequenti() const
    {
        // Ties in count fall to the smaller number, so the order is fully determined.
        std::vector<qint64> ranking;
        for (const auto& [number, state] : numbers)
            ranking.push_back(number);
        std::sort(ranking.begin(), ranking.end(), [this](qint64 a, qint64 b) {
            const qint64 x = numbers.at(a).count;
            const qint64 y = numbers.at(b).count;
            return x != y ? x > y : a < b;
        });
        return ranking;
    }

    // Values derived from one draw's five ascending numbers, in the order of the ES04 columns.
    // distMin starts at 99, above any gap between numbers from 1 to 55, so the first gap replaces
    // it.
    struct Stats {
        std::array<qint64, 5> ranges{};
        qint64 pari = 0;
        qint64 consecutivi = 0;
        qint64 somma = 0;
        qint64 distMin = 99;
        qint64 distMax = 0;
        // Integer mean, truncated: a minimum gap of 1 and a maximum of 8 give 4.
        qint64 distMed() const { return (distMin + distMax) / 2; }
    };

    static Stats statsOf(const Draw& d)
    {
        Stats s;
        for (size_t i = 0; i < 5; ++i) {
            // Groups of eleven: 1 to 11 go to index 0, 12 to 22 to index 1, up to 45 to 55 at
            // index 4; for 23, (23 - 1) / 11 = 2.
            ++s.ranges[static_cast<size_t>((d.n[i] - 1) / 11)];
            s.pari += d.n[i] % 2 == 0 ? 1 : 0;
            s.somma += d.n[i];
            if (i > 0) {
                // Gaps between neighbours rely on the numbers being ascending; five numbers give
                // four gaps, and a gap of 1 counts as a consecutive pair.
                const qint64 gap = d.n[i] - d.n[i - 1];
                s.consecutivi += gap == 1 ? 1 : 0;
                s.distMin = std::min(s.distMin, gap);
                s.distMax = std::max(s.distMax, gap);
            }
        }
        return s;
    }

    // Newest first, as the archive page lists the draws.
    std::vector<Draw> newestFirst() const { return {draws.rbegin(), draws.rend()}; }

    // Number of draws between two appearances of the number: counters 4 and 9 give 4. A number
    // drawn once or never has no delays.
    std::vector<qint64> delaysOf(qint64 number) const
    {
        std::vector<qint64> delays;
        const auto it = numbers.find(number);
        if (it == numbers.end())
            return delays;
        for (size_t i = 1; i < it->second.counters.size(); ++i)
            delays.push_back(it->second.counters[i] - it->second.counters[i - 1] - 1);
        return delays;
    }

    // Keys of k numbers among the given ones, written "a-b(-c)", and how many draws hold each.
    std::map<std::vector<qint64>, qint64> keyCounts(int k, const std::set<qint64>& allowed) const
    {
        // A key keeps the ascending order of the draw, since in is filtered from it in order; an
        // empty allowed set lets every number through.
        std::map<std::vector<qint64>, qint64> counts;
        for (const Draw& d : draws) {
            std::vector<qint64> in;
            for (qint64 number : d.n) {
                if (allowed.empty() || allowed.count(number))
                    in.push_back(number);
            }
            std::vector<bool> pick(in.size(), false);
            // The mask starts with k trues in front, its greatest arrangement, so prev_permutation
            // below visits every k-subset once: five numbers and k = 2 give 10 keys. The min keeps
            // the fill inside the mask when fewer than k numbers are allowed.
            std::fill(pick.begin(), pick.begin() + std::min<size_t>(static_cast<size_t>(k), in.size()), true);
            // A draw with fewer than k allowed numbers adds no key.
            if (in.size() < static_cast<size_t>(k))
                continue;
            do {
                std::vector<qint64> key;
                for (size_t i = 0; i < in.size(); ++i) {
                    if (pick[i])
                        key.push_back(in[i]);
                }
                ++counts[key];
            } while (std::prev_permutation(pick.begin(), pick.end()));
        }
        return counts;
    }
};

// Arithmetic mean as a double; 0 for an empty list.
double average(const std::vector<qint64>& values)
{
    double sum = 0;
    for (qint64 v : values)
        sum += static_cast<double>(v);
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

QString join(const std::vector<qint64>& values, QChar separator = QLatin1Char(' '))
{
    QStringList texts;
    for (qint64 v : values)
        texts.append(QString::number(v));
    return texts.join(separator);
}

// The given columns of every row, "|" between cells, one row a line.
QString rowsOf(const std::optional<RecordSet>& rs, const QStringList& columns)
{
    QStringList rows;
    for (int r = 0; rs && r < rs->RecordCount(); ++r) {
        QStringList cells;
        for (const QString& column : columns)
            cells.append(rs->At(r, rs->ColumnIndex(column)).toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows.join(QLatin1Char('\n'));
}

// The frequency window's rows: key and count, the most frequent first, equal counts by key.
QString keyRows(const std::map<std::vector<qint64>, qint64>& counts)
{
    // The map is already ordered by key, compared number by number; the stable sort by count
    // descending keeps that key order among equal counts. Keys print joined by '-', as 3-17.
    std::vector<std::pair<std::vector<qint64>, qint64>> rows(counts.begin(), counts.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList lines;
    for (const auto& [key, count] : rows)
        lines.append(join(key, QLatin1Char('-')) + QLatin1Char('|') + QString::number(count));
    return lines.join(QLatin1Char('\n'));
}

// Cell order of drawRow: year, date, time, the five numbers and extras, counter, the five group
// counts, even, odd, consecutive, sum, minimum, maximum and middle gap, then the delay and
// frequency place of each number in turn.
const QStringList kDrawColumns = {
    "ES01_ANNO", "ES01_DATA", "ES01_ORA", "ES01_NUM1", "ES01_NUM2", "ES01_NUM3", "ES01_NUM4", "ES01_NUM5",
    "ES01_NUM1_EXT", "ES01_NUM2_EXT", "ES01_NUM3_EXT", "ES01_NUM4_EXT", "ES01_NUM5_EXT", "ES01_COUNTER",
    "ES04_01_11", "ES04_12_22", "ES04_23_33", "ES04_34_44", "ES04_45_55", "ES04_PARI", "ES04_DISPARI",
    "ES04_CONSECUTIVI", "ES04_SOMMA", "ES04_DIST_MIN", "ES04_DIST_MAX", "ES04_DIST_MED",
    "ES04_NUM1_RIT_POS", "ES04_NUM1_FREQ_POS", "ES04_NUM2_RIT_POS", "ES04_NUM2_FREQ_POS", "ES04_NUM3_RIT_POS",
    "ES04_NUM3_FREQ_POS", "ES04_NUM4_RIT_POS", "ES04_NUM4_FREQ_POS", "ES04_NUM5_RIT_POS", "ES04_NUM5_FREQ_POS"};

QString drawRow(const Draw& d)
{
    const Reference::Stats s = Reference::statsOf(d);
    QStringList cells{QString::number(d.date.year()), d.date.toString(Qt::ISODate), d.ora};
    // 5 - pari is the odd count, since every draw has five numbers.
    std::vector<qint64> values = {d.n[0], d.n[1], d.n[2], d.n[3], d.n[4], d.e[0], d.e[1], d.e[2], d.e[3], d.e[4], d.counter,
              s.ranges[0], s.ranges[1], s.ranges[2], s.ranges[3], s.ranges[4], s.pari, 5 - s.pari, s.consecutivi,
              s.somma, s.distMin, s.distMax, s.distMed()};
    values.insert(values.end(), d.positions.begin(), d.positions.end());
    for (qint64 v : values)
        cells.append(QString::number(v));
    return cells.join(QLatin1Char('|'));
}

QString drawRows(const std::vector<Draw>& draws)
{
    QStringList rows;
    for (const Draw& d : draws)
        rows.append(drawRow(d));
    return rows.join(QLatin1Char('\n'));
}

// The composed page: newest first, with a few draws out of place and the numbers of every
// draw shown in another order than ascending.
QString composedPage(const std::vector<ParsedDraw>& draws)
{
    // Disorders the newest-first list: entries 3 and 40 swap, 100 and 101 swap, and the rotate
    // moves entry 200 to place 259, shifting 201 to 259 up by one. This needs at least 260 draws,
    // which composedDraws gives.
    std::vector<ParsedDraw> page = NewestFirst(draws);
    std::swap(page[3], page[40]);
    std::swap(page[100], page[101]);
    std::rotate(page.begin() + 200, page.begin() + 201, page.begin() + 260);
    // A second fixed seed scrambles the numbers and extras of every draw; the reference keeps the
    // unscrambled lists, so the test expects the stored rows to carry ascending numbers and
    // oldest-first counters regardless of page order.
    std::mt19937 random(55);
    for (ParsedDraw& draw : page) {
        std::shuffle(draw.numbers.begin(), draw.numbers.end(), random);
        std::shuffle(draw.extras.begin(), draw.extras.end(), random);
    }
    return DrawPage::Compose(page);
}

void expectDraws(DbSQLite& db, const Reference& ref)
{
    // A limit of 0 is expected to return every draw, newest first; a limit of 25 the newest 25.
    EXPECT_EQ(rowsOf(mDB::GetRs_ESXX(db, 0), kDrawColumns), drawRows(ref.newestFirst()));
    const std::vector<Draw> newest = ref.newestFirst();
    EXPECT_EQ(rowsOf(mDB::GetRs_ESXX(db, 25), kDrawColumns), drawRows({newest.begin(), newest.begin() + 25}));

    for (const int year : {2023, 2024}) {
        std::vector<Draw> ofYear;
        std::copy_if(newest.begin(), newest.end(), std::back_inserter(ofYear), [year](const Draw& d) { return d.date.year() == year; });
        EXPECT_EQ(rowsOf(mDB::GetRs_ESXX_Anno(db, year, true), kDrawColumns), drawRows(ofYear)) << year;
        // Days ascending, the later draw of a day first.
        std::stable_sort(ofYear.begin(), ofYear.end(), [](const Draw& a, const Draw& b) { return a.date < b.date; });
        // The stable sort on the date alone leaves each day's draws in their newest-first order;
        // false is expected to give exactly this order.
        EXPECT_EQ(rowsOf(mDB::GetRs_ESXX_Anno(db, year, false), kDrawColumns), drawRows(ofYear)) << year;
    }
    // The oldest, a middle and the newest draw, each looked up by its date and stored time.
    for (const Draw& d : {ref.draws.front(), ref.draws[157], ref.draws.back()})
        EXPECT_EQ(rowsOf(mDB::GetRs_ESXXbyDateTime(db, d.date, d.ora), kDrawColumns), drawRow(d));
    // No draw is composed before 9 o'clock, so 03:33:00 on a draw date is expected to find
    // nothing.
    EXPECT_FALSE(mDB::GetRs_ESXXbyDateTime(db, ref.draws[10].date, QStringLiteral("03:33:00")).has_value());

    // Numbers at both ends and in the middle of the range; months in which the number is absent
    // have no row, and the month prints with two digits, as 09.
    for (const qint64 number : {1, 22, 55}) {
        for (const int year : {2023, 2024}) {
            std::map<int, int> months;
            for (const Draw& d : ref.draws) {
                if (d.date.year() == year && std::count(d.n.begin(), d.n.end(), number))
                    ++months[d.date.month()];
            }
            QStringList expected;
            for (const auto& [month, count] : months)
                expected.append(QStringLiteral("%1|%2|%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(count));
            EXPECT_EQ(rowsOf(mDB::GetRs_ESXX_SumAnnoMesi(db, year, number), {"ANNO", "MESE", "TOTALI"}),
                      expected.join(QLatin1Char('\n')))
                << number << " in " << year;
        }
    }
}

void expectRankings(DbSQLite& db, const Reference& ref)
{
    const std::vector<qint64> late = ref.ritardatari();
    const std::vector<qint64> frequent = ref.frequenti();
    // Every number from 1 to 55 has to be drawn at least once for the rankings below to hold all
    // of them; otherwise the assert ends this check.
    ASSERT_EQ(late.size(), 55u);
    QStringList lateRows;
    for (qint64 number : late) {
        const NumberState& s = ref.numbers.at(number);
        lateRows.append(QStringLiteral("%1|%2|%3").arg(number).arg(s.lastDate, s.lastOra));
    }
    EXPECT_EQ(rowsOf(mDB::GetRs_ST03_Ritardatari(db, 0), {"ST03_NUMBER", "ST03_LAST", "ST03_LAST_ORA"}),
              lateRows.join(QLatin1Char('\n')));
    QStringList frequentRows;
    for (qint64 number : frequent)
        frequentRows.append(QStringLiteral("%1|%2").arg(number).arg(ref.numbers.at(number).count));
    EXPECT_EQ(rowsOf(mDB::GetRs_ST03_Frequenti(db, 0), {"ST03_NUMBER", "ST03_COUNT"}), frequentRows.join(QLatin1Char('\n')));
    // A limit of 10 keeps the first ten rows of the same order.
    EXPECT_EQ(rowsOf(mDB::GetRs_ST03_Frequenti(db, 10), {"ST03_NUMBER", "ST03_COUNT"}),
              frequentRows.mid(0, 10).join(QLatin1Char('\n')));

    // Both range queries are expected to take places from and to inclusive: 1 to 10 are the first
    // ten, 5 to 12 the eight at indexes 4 to 11.
    EXPECT_EQ(mDB::GetRs_ST03_RitardatariDaA(db, 1, 10), std::vector<qint64>(late.begin(), late.begin() + 10));
    EXPECT_EQ(mDB::GetRs_ST03_FrequentiDaA(db, 5, 12), std::vector<qint64>(frequent.begin() + 4, frequent.begin() + 12));

    const std::vector<Draw> newest = ref.newestFirst();
    std::vector<qint64> latestNumbers;
    for (size_t i = 1; i < 4; ++i)
        latestNumbers.insert(latestNumbers.end(), newest[i].n.begin(), newest[i].n.end());
    // From 2 to 4 means the second to the fourth newest draws: their fifteen numbers one draw
    // after another, each draw's numbers ascending.
    EXPECT_EQ(mDB::GetRs_UltimeEstrazioniDaA(db, 2, 4), latestNumbers);

    // The places stored with the two newest draws, read back in today's rankings.
    for (const bool byDelay : {true, false}) {
        // Repeated places collapse in the set, and a 0 place matches no rank since ranks start at
        // 1; the numbers now at those places come out in ranking order.
        std::set<qint64> places;
        for (size_t i = 0; i < 2; ++i) {
            for (size_t k = 0; k < 5; ++k)
                places.insert(newest[i].positions[2 * k + (byDelay ? 0 : 1)]);
        }
        const std::vector<qint64>& ranking = byDelay ? late : frequent;
        std::vector<qint64> expected;
        for (size_t r = 0; r < ranking.size(); ++r) {
            if (places.count(static_cast<qint64>(r) + 1))
                expected.push_back(ranking[r]);
        }
        EXPECT_EQ(byDelay ? mDB::GetRs_UltimeEstrazioniPosRitardoDaA(db, 1, 2) : mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(db, 1, 2),
                  expected)
            << byDelay;
    }
}

void expectSummaries(DbSQLite& db, const Reference& ref)
{
    std::vector<qint64> sums, mins, maxs, meds, evens;
    std::array<qint64, 5> rangeTotals{};
    std::map<std::array<qint64, 5>, qint64> patterns;
    for (const Draw& d : ref.draws) {
        const Reference::Stats s = Reference::statsOf(d);
        sums.push_back(s.somma);
        mins.push_back(s.distMin);
        maxs.push_back(s.distMax);
        meds.push_back(s.distMed());
        evens.push_back(s.pari);
        ++patterns[s.ranges];
        for (size_t i = 0; i < 5; ++i)
            rangeTotals[i] += s.ranges[i];
    }
    // llround rounds halves away from zero, so a mean of 141.5 prints 142.
    const auto rounded = [](const std::vector<qint64>& values) { return QString::number(std::llround(average(values))); };
    // Sums give their real maximum and minimum with the rounded mean; the distance row below gives
    // instead the rounded means of each draw's maximum, middle and minimum gap.
    EXPECT_EQ(rowsOf(mDB::GetRs_MediaSomme(db), {"TIPO", "VALORE"}),
              QStringLiteral("Max|%1\nMedia|%2\nMin.|%3")
                  .arg(*std::max_element(sums.begin(), sums.end()))
                  .arg(rounded(sums))
                  .arg(*std::min_element(sums.begin(), sums.end())));
    EXPECT_EQ(rowsOf(mDB::GetRs_Distanze(db), {"TIPO", "VALORE"}),
              QStringLiteral("Max|%1\nMedia|%2\nMin.|%3").arg(rounded(maxs), rounded(meds), rounded(mins)));

    const auto evenOdd = mDB::GetRs_PariDispari(db);
    ASSERT_TRUE(evenOdd.has_value());
    // Row 0 holds the odd and row 1 the even average per draw, so the two add up to 5.
    ASSERT_EQ(rowsOf(evenOdd, {"tipo"}), QStringLiteral("Dispari\nPari"));
    EXPECT_NEAR(evenOdd->At(0, 1).toDouble(), 5 - average(evens), 1e-9);
    EXPECT_NEAR(evenOdd->At(1, 1).toDouble(), average(evens), 1e-9);

    // Reverse map order puts the group patterns in descending order; the stable sort by count then
    // keeps that order among equal counts.
    std::vector<std::pair<std::array<qint64, 5>, qint64>> patternRows(patterns.rbegin(), patterns.rend());
    std::stable_sort(patternRows.begin(), patternRows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList expected;
    for (const auto& [ranges, count] : patternRows)
        expected.append(join({ranges.begin(), ranges.end()}, QLatin1Char('|')) + QLatin1Char('|') + QString::number(count));
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi11(db), {"ES04_01_11", "ES04_12_22", "ES04_23_33", "ES04_34_44", "ES04_45_55", "VOLTE"}),
              expected.join(QLatin1Char('\n')));
    // Totals of each group over all draws; together they make five times the number of draws.
    EXPECT_EQ(rowsOf(mDB::GetRs_Gruppi11Tot(db), {"GRP1", "GRP2", "GRP3", "GRP4", "GRP5"}),
              join({rangeTotals.begin(), rangeTotals.end()}, QLatin1Char('|')));
}

void expectKeyFrequencies(DbSQLite& db, const Reference& ref)
{
    const QStringList columns = {"Assieme", "TotVolte"};
    // The multiples of 11, to which the twin queries are limited.
    const std::set<qint64> twins{11, 22, 33, 44, 55};
    EXPECT_EQ(rowsOf(mDB::GetRs_StatsFreqAmbi(db), columns), keyRows(ref.keyCounts(2, {})));
    EXPECT_EQ(rowsOf(mDB::GetRs_StatsFreqTerni(db), columns), keyRows(ref.keyCounts(3, {})));
    EXPECT_EQ(rowsOf(mDB::GetRs_StatsFreqGemelli1(db), columns), keyRows(ref.keyCounts(1, twins)));
    EXPECT_EQ(rowsOf(mDB::GetRs_StatsFreqGemelli2(db), columns), keyRows(ref.keyCounts(2, twins)));
    // No draw need hold three twins: the query then gives none, an empty text here.
    EXPECT_EQ(rowsOf(mDB::GetRs_StatsFreqGemelli3(db), columns), keyRows(ref.keyCounts(3, twins)));
}

void expectDelays(DbSQLite& db, const Reference& ref)
{
    // The counter of the newest draw, from which the current delay is measured.
    const qint64 lastCounter = static_cast<qint64>(ref.draws.size());
    const QHash<qint64, qint64> breakingPoints = mDB::GetRs_ST05_PuntiRottura(db);
    QStringList forecast;
    for (qint64 number = 1; number <= 55; ++number) {
        SCOPED_TRACE(number);
        const std::vector<qint64> delays = ref.delaysOf(number);
        EXPECT_EQ(rowsOf(mDB::GetRs_ST05(db, number), {"ST05_RITARDO"}), join(delays, QLatin1Char('\n')));
        EXPECT_EQ(mDB::GetRs_ST05_TotUscite(db, number), static_cast<qint64>(delays.size()));
        const qint64 longest = delays.empty() ? 0 : *std::max_element(delays.begin(), delays.end());
        EXPECT_EQ(mDB::GetRs_ST05_MaxValore(db, number), longest);
        // Mean delay truncated; the breaking point is the truncated mean of the delays at or above
        // it: delays 3, 4 and 6 give 4, then (4 + 6) / 2 = 5.
        const qint64 mean = static_cast<qint64>(average(delays));
        std::vector<qint64> atLeastMean;
        std::copy_if(delays.begin(), delays.end(), std::back_inserter(atLeastMean), [mean](qint64 v) { return v >= mean; });
        EXPECT_EQ(mDB::GetRs_ST05_ValoreMedio(db, number, mean), static_cast<qint64>(average(atLeastMean)));
        EXPECT_EQ(breakingPoints.value(number, 0), static_cast<qint64>(average(atLeastMean)));
        const auto& counters = ref.numbers.at(number).counters;
        // A number in the newest draw has a current delay of 0.
        EXPECT_EQ(mDB::GetRs_ST05_RitardoAttuale(db, number), lastCounter - counters.back());
        // Under the Nessuno filter the ROTTURA column is expected to be 0 in every row.
        forecast.append(QStringLiteral("%1|%2|%3|%4|0|%5")
                            .arg(number)
                            .arg(ref.numbers.at(number).count)
                            .arg(longest)
                            .arg(mean)
                            .arg(lastCounter - counters.back()));
    }
    const QStringList columns = {"NUMERO", "NUM_USCITE", "RIT_MASSIMO", "RIT_MEDIO", "ROTTURA", "RIT_ATTUALE"};
    EXPECT_EQ(rowsOf(mDB::GetRsPronosticoRitardi(db, mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::Numero), columns),
              forecast.join(QLatin1Char('\n')));
    // For the order by exits, the stable sort by count descending keeps numbers ascending among
    // equal counts.
    std::stable_sort(forecast.begin(), forecast.end(),
                     [](const QString& a, const QString& b) { return a.section('|', 1, 1).toLongLong() > b.section('|', 1, 1).toLongLong(); });
    EXPECT_EQ(rowsOf(mDB::GetRsPronosticoRitardi(db, mDB::FiltroPronostico::Nessuno, mDB::OrdinePronostico::NumUscite), columns),
              forecast.join(QLatin1Char('\n')));
}

void expectSympathetic(DbSQLite& db, const Reference& ref)
{
    for (qint64 spy = 1; spy <= 55; ++spy) {
        std::array<qint64, 56> counts{};
        // Counts the numbers of the draw right after each draw holding the spy; the newest draw
        // has no follower, hence i + 1 < size. Index 0 of counts stays unused.
        for (size_t i = 0; i + 1 < ref.draws.size(); ++i) {
            if (std::count(ref.draws[i].n.begin(), ref.draws[i].n.end(), spy)) {
                for (qint64 number : ref.draws[i + 1].n)
                    ++counts[static_cast<size_t>(number)];
            }
        }
        // The five most frequent, equal counts by number; their counts added up.
        std::vector<qint64> order(55);
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(), [&](qint64 a, qint64 b) { return counts[a] > counts[b]; });
        std::array<qint64, 7> expected{};
        // The loop stops at the first zero count, leaving zeros after it; slot 0 stays 0, slots 1
        // to 5 hold the numbers and slot 6 their total, as counts 9, 7, 7, 6 and 5 give 34.
        for (size_t k = 0; k < 5 && counts[static_cast<size_t>(order[k])] > 0; ++k) {
            expected[k + 1] = order[k];
            expected[6] += counts[static_cast<size_t>(order[k])];
        }
        EXPECT_EQ(mDB::GetNumeriSimpatici(db, spy), expected) << spy;
    }
}

}  // namespace

// The asserts on the totals stop the test before any query runs on an archive with missing or
// skipped draws.
TEST(ImportedArchive, EveryQueryAgreesWithTheDrawListTheArchiveWasImportedFrom)
{
    const std::vector<ParsedDraw> draws = composedDraws();
    SyncArchive archive;
    ArchiveRankings rankings(archive.db);
    DrawImport import(archive.db, rankings);
    import.SetBlocks(*DrawPage::CutIntoBlocks(composedPage(draws)));
    const DrawImport::Totals totals = import.ImportAll();
    ASSERT_EQ(totals.stored, static_cast<int>(draws.size()));
    ASSERT_EQ(totals.skipped, 0);

    // The reference is built from the list in its composed order and number order, not from the
    // disordered page.
    const Reference reference(draws);
    const struct {
        const char* name;
        void (*expect)(DbSQLite&, const Reference&);
    } checks[] = {
        {"draws with their statistics and stored places", expectDraws},
        {"rankings and the rank ranges of the algorithms", expectRankings},
        {"summary tables of the archive page", expectSummaries},
        {"pair, triple and twin frequencies", expectKeyFrequencies},
        {"delays and the forecast table", expectDelays},
        {"sympathetic numbers of every spy number", expectSympathetic},
    };
    // SCOPED_TRACE names the failing group in each message; every group reads the same archive and
    // reference.
    for (const auto& check : checks) {
        SCOPED_TRACE(check.name);
        check.expect(archive.db, reference);
    }
}
