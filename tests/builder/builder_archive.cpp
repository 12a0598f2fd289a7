/*
 * Adds twelve daily draws: eleven blocks of five consecutive numbers covering 1 to 55, then 1, 12,
 * 23, 34, 45.
 */
#include "builder_archive.h"

BuilderArchive::BuilderArchive()
{
    const QDate first(2024, 1, 1);
    for (int k = 0; k < 11; ++k)
        AddDraw(first.addDays(k), QStringLiteral("20:00:00"), {5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5},
                {50, 51, 52, 53, 54});
    AddDraw(first.addDays(11), QStringLiteral("20:00:00"), {1, 12, 23, 34, 45}, {50, 51, 52, 53, 54});
}
