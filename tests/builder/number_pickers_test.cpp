/*
 * Checks NumberPickers::Numeri, which takes numbers from the test archive by lateness, by
 * frequency or from the latest draws, for a row count n.
 */
#include "builder/number_pickers.h"
#include "builder_archive.h"
#include "common/numeric_text.h"

#include <gtest/gtest.h>

using NumberPickers::Fonte;

TEST(NumberPickers, EachRowTakesItsNumbersInTheOrderOfItsSource)
{
    BuilderArchive archive;
    // Rankings give one number per row. Draws give five per row, so two draws yield ten numbers.
    EXPECT_EQ(NumberPickers::Numeri(archive.db(), Fonte::Ritardatari, 5), (std::vector<qint64>{2, 3, 4, 5, 6}));
    EXPECT_EQ(NumberPickers::Numeri(archive.db(), Fonte::Frequenti, 6), (std::vector<qint64>{1, 12, 23, 34, 45, 2}));
    // The extra numbers of a draw (50..54 here) are never taken.
    EXPECT_EQ(NumberPickers::Numeri(archive.db(), Fonte::Estrazioni, 2),
              (std::vector<qint64>{1, 12, 23, 34, 45, 51, 52, 53, 54, 55}));
}

TEST(NumberPickers, ACountWithoutAPositiveNumberTakesEveryRow)
{
    BuilderArchive archive;
    const struct {
        const char* text;
        size_t ranking;  // numbers taken from a ranking
        size_t draws;    // numbers taken from the latest draws
    } cases[] = {
        {"2.", 2, 10}, {"99", 55, 60}, {"0", 55, 60}, {"", 55, 60}, {"abc", 55, 60}, {"-3", 55, 60}, {".5", 55, 60},
    };
    // TruncatedValue turns "2." into 2. Zero, negative, empty or non-numeric text, ".5" and counts
    // beyond the archive all take every row: 55 ranked numbers and 60 from the draws.
    for (const auto& c : cases) {
        const qint64 n = TruncatedValue(QString::fromLatin1(c.text));
        EXPECT_EQ(NumberPickers::Numeri(archive.db(), Fonte::Ritardatari, n).size(), c.ranking) << c.text;
        EXPECT_EQ(NumberPickers::Numeri(archive.db(), Fonte::Frequenti, n).size(), c.ranking) << c.text;
        EXPECT_EQ(NumberPickers::Numeri(archive.db(), Fonte::Estrazioni, n).size(), c.draws) << c.text;
    }
}

TEST(NumberPickers, AnEmptyArchiveGivesNoNumber)
{
    StatsArchive archive;
    // With no data, every source returns an empty list.
    for (Fonte fonte : {Fonte::Ritardatari, Fonte::Frequenti, Fonte::Estrazioni})
        EXPECT_TRUE(NumberPickers::Numeri(archive.db(), fonte, 30).empty());
}
