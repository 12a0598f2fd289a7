/*
 * Reads the archive's rankings once per call and interleaves each number's delay and frequency
 * place: numbers[i] fills positions 2i and 2i+1.
 */
#include "sync/draw_rankings.h"

#include "db/rankings.h"

std::array<qint64, 10> ArchiveRankings::Positions(const std::array<qint64, 5>& numbers)
{
    const NumberRankings rankings = mDB::GetNumberRankings(m_db);
    std::array<qint64, 10> positions{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        positions[2 * i] = rankings.PosRitardo(numbers[i]);
        positions[2 * i + 1] = rankings.PosFrequenza(numbers[i]);
    }
    return positions;
}
