// Pair, triple and twin frequencies, compared with the statements that match every draw
// against every key.
#include "common/debug_log.h"
#include "db/stats_queries.h"
#include "stats_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The ten ways to take two of the five draw columns, written as column indexes; crossJoin splits
// each entry on ", " to build ES01_NUM1 || '-' || ES01_NUM3 and the like.
const char* const kPairs[] = {"1, 2", "1, 3", "1, 4", "1, 5", "2, 3", "2, 4", "2, 5", "3, 4", "3, 5", "4, 5"};
// The ten ways to take three of the five columns, used in the same way for keys of size 3.
const char* const kTriples[] = {"1, 2, 3", "1, 2, 4", "1, 2, 5", "1, 3, 4", "1, 3, 5",
                                "1, 4, 5", "2, 3, 4", "2, 3, 5", "2, 4, 5", "3, 4, 5"};

// The reference statement: every draw joined with every key row.
QString crossJoin(const QString& table, const QString& column, int size)
{
    // Each draw is joined with every key row, and one count is kept per key value. A key row
    // standing twice therefore counts each matching draw twice.
    QString sql = QStringLiteral("select %1 as Assieme, count(%1) as TotVolte\nfrom ES01_ESTRAZIONI\ninner join %2\n")
                      .arg(column, table);
    QStringList conditions;
    // A single-number key is compared with each of the five columns on its own.
    if (size == 1) {
        for (int i = 1; i <= 5; ++i)
            conditions.append(QStringLiteral("ES01_NUM%1 = %2").arg(i).arg(column));
    } else {
        // The columns are joined with '-' in their stored order and are never sorted. A draw
        // stored as 12, 5 gives "12-5", and columns 1 and 3 of 5, 12, 22 give "5-22".
        for (const char* columns : size == 2 ? kPairs : kTriples) {
            QStringList parts;
            for (const QString& index : QString::fromLatin1(columns).split(QStringLiteral(", ")))
                parts.append(QStringLiteral("ES01_NUM") + index);
            conditions.append(parts.join(QStringLiteral(" || '-' || ")) + QStringLiteral(" = ") + column);
        }
    }
    // The conditions are or-ed within one joined row, so a draw matching a key through several
    // column combinations still adds one to that key.
    sql += QStringLiteral("where ") + conditions.join(QStringLiteral("\nor ")) + QLatin1Char('\n');
    // "order by 2" sorts on the count alone. The order of equal counts is checked apart in
    // expectSameAsCrossJoin.
    return sql + QStringLiteral("group by %1\norder by 2 desc\n").arg(column);
}

using Counts = std::map<QString, qint64>;

// Maps each key text to its count. An empty optional gives an empty map, so a query that returns
// nothing compares equal to an empty reference.
Counts countsOf(std::optional<RecordSet> rs)
{
    Counts counts;
    if (!rs)
        return counts;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        counts[rs->StringValue(QStringLiteral("Assieme"))] = rs->IntegerValue(QStringLiteral("TotVolte"));
    return counts;
}

// The stored type of each row's key and count, by key.
std::map<QString, std::pair<int, int>> typesOf(std::optional<RecordSet> rs)
{
    // Keeps the QVariant type ids of each key and count, so a key read back as a number where the
    // reference gives text is caught.
    std::map<QString, std::pair<int, int>> types;
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        types[rs->StringValue(QStringLiteral("Assieme"))] = {rs->Value(QStringLiteral("Assieme")).typeId(),
                                                             rs->Value(QStringLiteral("TotVolte")).typeId()};
    }
    return types;
}

// A frequency query under test, with the key table, key column and key size (1, 2 or 3 numbers)
// its reference statement needs.
struct Query {
    const char* name;
    std::function<std::optional<RecordSet>(DbSQLite&)> run;
    QString table;
    QString column;
    int size;
};

// The three twin queries use the same key sizes as singles, pairs and triples, but each reads its
// own key table.
const Query kQueries[] = {
    {"Ambi", mDB::GetRs_StatsFreqAmbi, QStringLiteral("TB02_STATS_DOPPIE"), QStringLiteral("TB02_NUMS"), 2},
    {"Terni", mDB::GetRs_StatsFreqTerni, QStringLiteral("TB03_STATS_TRIPLE"), QStringLiteral("TB03_NUMS"), 3},
    {"Gemelli1", mDB::GetRs_StatsFreqGemelli1, QStringLiteral("TB06_STATS_GEMELLI_1"), QStringLiteral("TB06_NUMS"), 1},
    {"Gemelli2", mDB::GetRs_StatsFreqGemelli2, QStringLiteral("TB07_STATS_GEMELLI_2"), QStringLiteral("TB07_NUMS"), 2},
    {"Gemelli3", mDB::GetRs_StatsFreqGemelli3, QStringLiteral("TB08_STATS_GEMELLI_3"), QStringLiteral("TB08_NUMS"), 3},
};

// The same rows and counts as the reference; the most frequent first, equal counts by their numbers.
void expectSameAsCrossJoin(DbSQLite& db)
{
    // For every query this checks the same keys and counts, column names and value types as the
    // reference. It also checks that counts never rise down the rows and that equal counts of
    // two-number keys ascend.
    for (const Query& query : kQueries) {
        SCOPED_TRACE(query.name);
        // A failing reference statement is fatal and ends the helper, since nothing could be
        // compared.
        auto reference = db.SQLSelect(crossJoin(query.table, query.column, query.size));
        ASSERT_TRUE(reference) << db.ErrorMessage().toStdString();
        auto rs = query.run(db);
        // This runs before the null check, so a query giving nothing while the reference has rows
        // fails here. When both are empty, the row checks are skipped.
        EXPECT_EQ(countsOf(rs), countsOf(reference));
        if (!rs)
            continue;
        EXPECT_EQ(rs->ColumnNames(), reference->ColumnNames());
        EXPECT_EQ(typesOf(rs), typesOf(reference));
        // Starting from the largest qint64 lets the first row pass the ordering check without
        // being taken for a tie.
        qint64 previous = std::numeric_limits<qint64>::max();
        QString previousKey;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const qint64 count = rs->IntegerValue(QStringLiteral("TotVolte"));
            EXPECT_GE(count, 1);
            EXPECT_LE(count, previous);
            // Equal counts of pairs of whole numbers come by their numbers.
            const auto a = previousKey.split(QLatin1Char('-'));
            const auto b = rs->StringValue(QStringLiteral("Assieme")).split(QLatin1Char('-'));
            // A tie is checked only when both keys split on '-' into exactly two integers. The
            // first row (empty previous key) and keys such as "5.5-12" or single twins are never
            // checked. For example, "3-40" followed by "5-12" at an equal count needs (3, 40) <
            // (5, 12).
            bool whole = count == previous && a.size() == 2 && b.size() == 2;
            for (const QString& part : a + b) {
                bool ok = false;
                part.toInt(&ok);
                whole = whole && ok;
            }
            if (whole) {
                EXPECT_LT(std::pair(a[0].toInt(), a[1].toInt()), std::pair(b[0].toInt(), b[1].toInt()))
                    << previousKey.toStdString();
            }
            previous = count;
            previousKey = rs->StringValue(QStringLiteral("Assieme"));
        }
    }
}

}  // namespace

TEST(StatsFrequencies, SameRowsAndCountsAsTheCrossJoinOnAFewHundredDraws)
{
    StatsArchive archive;
    archive.AddRandomDraws(300, 7);
    expectSameAsCrossJoin(archive.db());
    auto twins = mDB::GetRs_StatsFreqGemelli1(archive.db());
    ASSERT_TRUE(twins);
    EXPECT_EQ(twins->RecordCount(), 5);

    // A worker runs them on its own read-only connection.
    DbSQLite reader;
    reader.SetDatabaseFile(archive.path());
    reader.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    ASSERT_TRUE(reader.Connect());
    EXPECT_EQ(countsOf(mDB::GetRs_StatsFreqTerni(reader)), countsOf(mDB::GetRs_StatsFreqTerni(archive.db())));
}

TEST(StatsFrequencies, KeysMatchTheDrawsColumnOrderAndItsExactText)
{
    StatsArchive archive;
    archive.AddDraw(QDate(2024, 1, 1), QStringLiteral("20:00:00"), {5, 12, 22, 33, 40});
    archive.AddDraw(QDate(2024, 1, 2), QStringLiteral("20:00:00"), {5, 12, 11, 44, 50});
    // Stored as the draw import never would: 12 before 5, a number twice, an empty column.
    archive.exec(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA, ES01_NUM1, ES01_NUM2"
                                ", ES01_NUM3, ES01_NUM4, ES01_NUM5, ES01_COUNTER) values"
                                " (2024, '2024-01-03', '20:00:00', 12, 5, 5, 22, 22, 3),"
                                " (2024, '2024-01-04', '20:00:00', 11, NULL, 22, 33, 33, 4),"
                                " (2024, '2024-01-05', '20:00:00', 5.5, 12, 33, 70, 99, 5)"));
    // Pair keys in other spellings: reversed, zero-padded, spaced, decimal, and one with a number
    // above 55. Only exact text can match.
    archive.exec(QStringLiteral("insert into TB02_STATS_DOPPIE values ('12-5'), ('05-12'), ('5 - 12'), ('5.5-12'), ('12-70')"));
    // Key tables made by hand: a key standing twice, a twin stored as text.
    archive.exec(QStringLiteral("drop table TB07_STATS_GEMELLI_2; create table TB07_STATS_GEMELLI_2 (TB07_NUMS TEXT);"
                                "insert into TB07_STATS_GEMELLI_2 values ('11-22'), ('22-33'), ('22-33'), ('33-44');"
                                "drop table TB06_STATS_GEMELLI_1; create table TB06_STATS_GEMELLI_1 (TB06_NUMS TEXT);"
                                "insert into TB06_STATS_GEMELLI_1 values ('011'), (22), ('33'), ('44x'), (99.0)"));
    expectSameAsCrossJoin(archive.db());

    const Counts pairs = countsOf(mDB::GetRs_StatsFreqAmbi(archive.db()));
    // Draws 1 and 2 give "5-12". The hand-stored draw with 12 before 5 counts only for "12-5".
    EXPECT_EQ(pairs.at(QStringLiteral("5-12")), 2);
    EXPECT_EQ(pairs.at(QStringLiteral("12-5")), 1);
    EXPECT_EQ(pairs.at(QStringLiteral("5-22")), 2);  // the third draw counts once for two matching column pairs
    // Padded or spaced spellings never equal the joined column text, so they get no row.
    EXPECT_EQ(pairs.count(QStringLiteral("05-12")), 0u);
    EXPECT_EQ(pairs.count(QStringLiteral("5 - 12")), 0u);
    EXPECT_EQ(pairs.count(QStringLiteral("1-2")), 0u);  // never drawn: no row
    // The 5.5 stored in the fifth draw joins as "5.5", matching that key once. Its 12 and 70 match
    // "12-70".
    EXPECT_EQ(pairs.at(QStringLiteral("5.5-12")), 1);
    EXPECT_EQ(pairs.at(QStringLiteral("12-70")), 1);
    const Counts twinPairs = countsOf(mDB::GetRs_StatsFreqGemelli2(archive.db()));
    // Draws 1 and 4 each hold 22 then 33, and the key stands twice, so 2 × 2 = 4.
    EXPECT_EQ(twinPairs.at(QStringLiteral("22-33")), 4);  // drawn twice, keyed twice
    // Draw 4 joins columns 1 and 3 into "11-22". Its NULL in column 2 matters to no other pair.
    EXPECT_EQ(twinPairs.at(QStringLiteral("11-22")), 1);  // the empty column between them takes no part
    const Counts twins = countsOf(mDB::GetRs_StatsFreqGemelli1(archive.db()));
    // The twin keys sit in a TEXT column compared with the draw columns. '011' matches the draws
    // holding 11 (draws 2 and 4), '33' matches draws 1, 4 and 5, and 99.0 matches the 99 of draw
    // 5.
    EXPECT_EQ(twins.at(QStringLiteral("011")), 2);
    EXPECT_EQ(twins.at(QStringLiteral("33")), 3);
    EXPECT_EQ(twins.at(QStringLiteral("99.0")), 1);
}

TEST(StatsFrequencies, EmptyArchiveGivesNothingAndAMissingKeyTableOneLine)
{
    StatsArchive archive;
    {
        DebugLogCapture log;
        for (const Query& query : kQueries)
            EXPECT_FALSE(query.run(archive.db())) << query.name;
        EXPECT_TRUE(log.lines().isEmpty());
    }
    archive.AddDraw(QDate(2024, 1, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5});
    DebugLogCapture log;
    // The only draw, 1 to 5, holds no twin, so the twin query gives nothing, again without
    // logging.
    EXPECT_FALSE(mDB::GetRs_StatsFreqGemelli1(archive.db()));  // no twin drawn
    EXPECT_TRUE(log.lines().isEmpty());
    // With its key table dropped, the triple query fails with exactly one line naming the
    // function. The pair query still works on its own table.
    archive.exec(QStringLiteral("drop table TB03_STATS_TRIPLE"));
    EXPECT_FALSE(mDB::GetRs_StatsFreqTerni(archive.db()));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("mDB.GetRs_StatsFreqTerni - 1 - no such table")))
        << log.lines().first().toStdString();
    EXPECT_TRUE(mDB::GetRs_StatsFreqAmbi(archive.db()));
}
