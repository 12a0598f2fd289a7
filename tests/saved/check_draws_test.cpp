/*
 * Checks the two queries behind the draw pickers: the years offered for a given date, and the
 * draws of one year read from an archive filled through DrawArchive. Each draw comes back as a
 * display text plus two arrays of five number strings.
 */
#include "saved_fixture.h"

#include "db/archive_store.h"
#include "saved/check_draws.h"

#include <gtest/gtest.h>

TEST(CheckDraws, TheYearsRunFromTodaysDownTo2018)
{
    // For 1 June 2025 the list has eight entries, 2025 first and 2018 last. A date in 2018 gives
    // just that year, and a date before it gives none.
    EXPECT_EQ(CheckDraws::Anni(QDate(2025, 6, 1)),
              (QStringList{"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}));
    EXPECT_EQ(CheckDraws::Anni(QDate(2018, 1, 1)), QStringList{"2018"});
    EXPECT_TRUE(CheckDraws::Anni(QDate(2017, 12, 31)).isEmpty());
}

TEST(CheckDraws, TheDrawsOfAYearComeNewestFirstEachDrawOfADayOnItsOwn)
{
    DrawArchive archive;
    archive.Add(QStringLiteral("2026-03-04"), QStringLiteral("21:00:00"), {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10});
    archive.Add(QStringLiteral("2026-03-05"), QStringLiteral("13:00:00"), {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20});
    archive.Add(QStringLiteral("2026-03-05"), QStringLiteral("21:00:00"), {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30});
    archive.Add(QStringLiteral("2025-12-31"), QStringLiteral("21:00:00"), {31, 32, 33, 34, 35}, {36, 37, 38, 39, 40});

    // The two draws of 5 March are separate entries, ordered by time with 21:00 before 13:00, and
    // the 2025 draw is left out.
    const auto concorsi = CheckDraws::ConcorsiAnno(mDB::DB(), 2026);
    ASSERT_TRUE(concorsi.has_value());
    ASSERT_EQ(concorsi->size(), 3u);
    EXPECT_EQ((*concorsi)[0].testo, QStringLiteral("05/03/2026 - 21:00:00"));
    EXPECT_EQ((*concorsi)[1].testo, QStringLiteral("05/03/2026 - 13:00:00"));
    EXPECT_EQ((*concorsi)[2].testo, QStringLiteral("04/03/2026 - 21:00:00"));
    EXPECT_EQ((*concorsi)[1].numeri, (std::array<QString, 5>{"11", "12", "13", "14", "15"}));
    EXPECT_EQ((*concorsi)[1].extra, (std::array<QString, 5>{"16", "17", "18", "19", "20"}));

    // A year without draws yields an empty optional rather than an empty list.
    EXPECT_FALSE(CheckDraws::ConcorsiAnno(mDB::DB(), 2019).has_value());
}
