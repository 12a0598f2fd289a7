/*
 * Checks that NumeriCasuali draws distinct numbers from 1 to 55, that any number can come up, and
 * that seeding through mFunz repeats a run.
 */
#include "matrices/random_pick.h"
#include "ui/m_funz.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomPick, DrawsDistinctNumbersOfTheBoard)
{
    const struct {
        qint64 quanti;
        qsizetype attesi;
    } cases[] = {{5, 5}, {1, 1}, {7, 7}, {55, 55}, {0, 55}, {-4, 55}, {56, 55}};
    for (const auto& c : cases) {
        // Fifty runs per count, so that a rare repeat or an out-of-range draw has a chance to show
        // up.
        for (int run = 0; run < 50; ++run) {
            const QList<qint64> numeri = NumeriCasuali(c.quanti);
            ASSERT_EQ(numeri.size(), c.attesi) << c.quanti;
            const std::set<qint64> distinti(numeri.begin(), numeri.end());
            EXPECT_EQ(static_cast<qsizetype>(distinti.size()), c.attesi);
            EXPECT_GE(*distinti.begin(), 1);
            EXPECT_LE(*distinti.rbegin(), 55);
        }
    }
}

TEST(RandomPick, EveryNumberCanBeDrawnAndASeedRepeatsARun)
{
    std::set<qint64> seen;
    // At most 200 draws of five numbers each; the loop stops early once all 55 have been seen.
    for (int run = 0; run < 200 && seen.size() < 55; ++run) {
        const QList<qint64> numeri = NumeriCasuali(5);
        seen.insert(numeri.begin(), numeri.end());
    }
    EXPECT_EQ(seen.size(), 55u);

    // The same seed must give the same ten numbers in the same order.
    mFunz::SeedRandomNumber(42);
    const QList<qint64> first = NumeriCasuali(10);
    mFunz::SeedRandomNumber(42);
    EXPECT_EQ(NumeriCasuali(10), first);
}
