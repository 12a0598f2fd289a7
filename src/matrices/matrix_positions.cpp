/*
 * Checks a column's five positions, and clamps a single position, against the total of numbers a
 * matrix is developed on.
 */
#include "matrices/matrix_positions.h"

#include <algorithm>

namespace {

// The first position that an earlier one repeats.
std::optional<qint64> primaRipetuta(const PosizioniColonna& posizioni)
{
    // Each position is compared with those before it, so the one returned is the second of a pair:
    // {4, 2, 4, 2, 1} gives 4.
    for (auto at = posizioni.begin() + 1; at != posizioni.end(); ++at) {
        if (std::find(posizioni.begin(), at, *at) != at)
            return *at;
    }
    return std::nullopt;
}

}  // namespace

qint64 LimitaPosizione(qint64 valore, qint64 totNumeri)
{
    return std::min(totNumeri, std::max<qint64>(1, valore));
}

bool PosizioniRipetute(const PosizioniColonna& posizioni) { return primaRipetuta(posizioni).has_value(); }

std::optional<PosizioneNonValida> ControllaPosizioni(const PosizioniColonna& posizioni, qint64 totNumeri)
{
    for (const qint64 posizione : posizioni) {
        // The range is checked first: {0, 3, 3, 4, 5} reports 0 as out of range, not the repeated
        // 3.
        if (posizione < 1 || posizione > totNumeri)
            return PosizioneNonValida{PosizioneNonValida::Motivo::FuoriIntervallo, posizione};
    }
    if (const std::optional<qint64> ripetuta = primaRipetuta(posizioni))
        return PosizioneNonValida{PosizioneNonValida::Motivo::Ripetuta, *ripetuta};
    return std::nullopt;
}
