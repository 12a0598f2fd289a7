#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The five positions of a matrix column, in the order the column stores them. Position k
// stands for the k-th smallest of the numbers the matrix is developed on.
using PosizioniColonna = std::array<qint64, 5>;

// A position field held within 1..totNumeri: below 1 it becomes 1, then above totNumeri it
// becomes totNumeri (so a total below 1 gives the total itself).
qint64 LimitaPosizione(qint64 valore, qint64 totNumeri);

// True when two of the five positions are equal.
bool PosizioniRipetute(const PosizioniColonna& posizioni);

// Why a column cannot be developed on totNumeri numbers.
struct PosizioneNonValida {
    enum class Motivo { FuoriIntervallo, Ripetuta };
    Motivo motivo = Motivo::FuoriIntervallo;
    qint64 posizione = 0;
};

// The first position outside 1..totNumeri (0 included), else the first repeated one; none
// when the column can be developed.
std::optional<PosizioneNonValida> ControllaPosizioni(const PosizioniColonna& posizioni, qint64 totNumeri);
