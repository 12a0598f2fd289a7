// The rows of the frequency rankings and the numbers their import buttons send.
#include "stats/freq_ranking.h"

#include <gtest/gtest.h>

namespace {

// Builds a two-column RecordSet named Assieme and TotVolte, in that order, with one row per pair
// and the key in the first cell and the count in the second, in the order given.
RecordSet frequencies(const std::vector<std::pair<QVariant, QVariant>>& rows)
{
    std::vector<std::vector<QVariant>> values;
    for (const auto& [key, count] : rows)
        values.push_back({key, count});
    return RecordSet({QStringLiteral("Assieme"), QStringLiteral("TotVolte")}, std::move(values));
}

// Builds grid content from ready-made cell texts, as a filled ranking would hold them, so the
// import helpers can be tested without a search.
GridContent grid(const std::vector<QStringList>& rows)
{
    GridContent content;
    // There is one empty heading per cell of the first row, so the column count matches the rows;
    // an empty list still gets four headings.
    content.headings = QStringList(rows.empty() ? 4 : rows.front().size(), QString());
    for (const QStringList& row : rows)
        content.AddRow(row, {});
    return content;
}

}  // namespace

// Each key is split on "-" and each part is shown with two digits, so "3-17" gives "03" and "17".
// The padded " 5-123 " gives "05" and "23", and the count " 7 " comes out as "7".
TEST(FreqRanking, RowsHoldRankTwoDigitNumbersAndCount)
{
    const RecordSet rs = frequencies({{QStringLiteral("3-17"), 42},
                                      {QStringLiteral(" 5-123 "), QStringLiteral(" 7 ")},
                                      {QStringLiteral("11-22-33"), 3},
                                      {QVariant(44), QVariant()}});
    // The second argument is how many numbers each row shows. With 2, the third part of "11-22-33"
    // is dropped.
    const std::vector<QStringList> pairs = FreqRanking::Rows(rs, 2);
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0], (QStringList{QStringLiteral("1\u00B0"), "03", "17", "42"}));
    EXPECT_EQ(pairs[1], (QStringList{QStringLiteral("2\u00B0"), "05", "23", "7"}));
    EXPECT_EQ(pairs[2], (QStringList{QStringLiteral("3\u00B0"), "11", "22", "3"}));
    // A one-number key from an integer column, and a NULL count.
    EXPECT_EQ(pairs[3], (QStringList{QStringLiteral("4\u00B0"), "44", "00", ""}));
    // With three numbers per row, "33" is kept and the count moves to the fifth column.
    EXPECT_EQ(FreqRanking::Rows(rs, 3)[2], (QStringList{QStringLiteral("3\u00B0"), "11", "22", "33", "3"}));
    // With one number per row, the "00" filler for the missing second part disappears.
    EXPECT_EQ(FreqRanking::Rows(rs, 1)[3], (QStringList{QStringLiteral("4\u00B0"), "44", ""}));
    EXPECT_TRUE(FreqRanking::Rows(std::nullopt, 2).empty());
}

// Row i has key (i/55+1)-(i%55+1) and count 1200-i, so the counts fall strictly. For example, i =
// 56 gives "2-2" with 1144.
TEST(FreqRanking, TheLimitKeepsTheTopRows)
{
    std::vector<std::pair<QVariant, QVariant>> many;
    for (int i = 0; i < 1200; ++i)
        many.push_back({QStringLiteral("%1-%2").arg(i / 55 + 1).arg(i % 55 + 1), 1200 - i});
    const RecordSet rs = frequencies(many);
    const struct {
        int popup;
        int limit;
    } cases[] = {{0, 100}, {1, 500}, {2, 1000}, {3, 5000}};
    for (const auto& c : cases) {
        EXPECT_EQ(FreqRanking::Limit(c.popup), c.limit);
        const auto rows = FreqRanking::Rows(rs, 2, c.limit);
        // A limit above the row count keeps all rows, so the 5000 case yields 1200.
        ASSERT_EQ(rows.size(), size_t(std::min(c.limit, 1200))) << c.limit;
        // Ranks run unbroken from 1, so the last rank equals the number of rows kept, for example
        // "100°".
        EXPECT_EQ(rows.back().first(), QString::number(rows.size()) + QStringLiteral("\u00B0"));
    }
    EXPECT_EQ(FreqRanking::Rows(rs, 2).size(), 1200u);
}

// The ranking mirrors the pair data with counts 26, 25, 5 and 4, so each test shows which side of
// a boundary count falls.
TEST(FreqRanking, ListedNumbersFollowTheStrictCountTests)
{
    const GridContent pairs = grid({{"1°", "01", "02", "26"},
                                    {"2°", "03", "04", "25"},
                                    {"3°", "05", "06", "5"},
                                    {"4°", "07", "08", "4"}});
    const struct {
        std::function<bool(qint64)> test;
        QList<qint64> numbers;
    } cases[] = {
        {[](qint64 n) { return n > 25; }, {1, 2}},
        {[](qint64 n) { return n < 5; }, {7, 8}},
        {[](qint64 n) { return n > 5; }, {1, 2, 3, 4}},
        {[](qint64) { return true; }, {1, 2, 3, 4, 5, 6, 7, 8}},
        {[](qint64 n) { return n > 26; }, {}},
    };
    // Numbers come back in row order, two per passing row. "> 25" keeps only the row with 26, and
    // "> 26" keeps nothing, which gives an empty list.
    for (const auto& c : cases)
        EXPECT_EQ(FreqRanking::ListedNumbers(pairs, 2, c.test), c.numbers);
    // Row index 2 is the third row, so its two number cells "05" and "06" become 5 and 6.
    EXPECT_EQ(FreqRanking::RowNumbers(pairs, 2, 2), (QList<qint64>{5, 6}));
    // With three numbers per row, the count cell "2" is not read as a number.
    EXPECT_EQ(FreqRanking::RowNumbers(grid({{"1°", "11", "33", "55", "2"}}), 0, 3), (QList<qint64>{11, 33, 55}));
}
