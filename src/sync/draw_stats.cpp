/*
 * Computes the per-draw statistics of five ascending numbers in one pass: range buckets, even and
 * odd counts, sum, consecutive pairs and the smallest and largest gap.
 */
#include "sync/draw_stats.h"

#include <algorithm>

DrawStats ComputeDrawStats(const std::array<qint64, 5>& numbers)
{
    DrawStats stats;
    // Starts above any gap between numbers 1-55, so the first gap always replaces it.
    stats.distMin = 99;
    for (size_t k = 0; k < numbers.size(); ++k) {
        const qint64 n = numbers[k];
        // (n - 1) / 11 puts 1-11 in bucket 0 and 45-55 in bucket 4, so 34 gives 3; the clamp keeps
        // out-of-range numbers in the end buckets.
        const qint64 range = std::clamp<qint64>((n - 1) / 11, 0, 4);
        ++stats.ranges[static_cast<size_t>(range)];
        if (n % 2 == 0)
            ++stats.pari;
        else
            ++stats.dispari;
        stats.somma += n;
        if (k > 0) {
            const qint64 gap = n - numbers[k - 1];
            if (gap == 1)
                ++stats.consecutivi;
            stats.distMin = std::min(stats.distMin, gap);
            stats.distMax = std::max(stats.distMax, gap);
        }
    }
    // For gaps 1, 11, 15 and 25 this gives (1 + 25) / 2 = 13.
    stats.distMed = (stats.distMin + stats.distMax) / 2;
    return stats;
}
