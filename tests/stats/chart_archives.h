#pragma once

#include "stats_fixture.h"

// Small archives whose delays and rankings the chart and colour-table tests work out by hand.
namespace ChartArchives {

// 45 daily draws from 1 January 2024. Number 7 comes out in the draws 1, 4, 9, 19 and 41
// (finished delays 2, 4, 9 and 21; current delay 4) and 1 in the other 40; 17 in draw 2
// only; 40 in the draws 3 and 6 (delay 2; current 39); 5 in the others; 2, 3 and 4 in all.
inline void AddDelayHistories(StatsArchive& archive)
{
    QDate day(2024, 1, 1);
    for (int draw = 1; draw <= 45; ++draw) {
        const bool seven = draw == 1 || draw == 4 || draw == 9 || draw == 19 || draw == 41;
        const int last = draw == 2 ? 17 : draw == 3 || draw == 6 ? 40 : 5;
        archive.AddDraw(day, QStringLiteral("20:00:00"), {seven ? 7 : 1, 2, 3, 4, last});
        day = day.addDays(1);
    }
}

// Thirteen daily draws from 5 March 2024: eleven cover the 55 numbers, then {1, 2, 3, 4, 6}
// and {1, 2, 3, 7, 8}. So 1, 2 and 3 were drawn three times, 4, 6, 7 and 8 twice, the others
// once; 5 has been absent longest.
inline void AddEveryNumber(StatsArchive& archive)
{
    QDate day(2024, 3, 5);
    for (int first = 1; first <= 51; first += 5) {
        archive.AddDraw(day, QStringLiteral("20:00:00"), {first, first + 1, first + 2, first + 3, first + 4});
        day = day.addDays(1);
    }
    archive.AddDraw(day, QStringLiteral("20:00:00"), {1, 2, 3, 4, 6});
    archive.AddDraw(day.addDays(1), QStringLiteral("20:00:00"), {1, 2, 3, 7, 8});
}

}  // namespace ChartArchives
