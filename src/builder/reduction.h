#pragma once

#include "builder/generation_state.h"

#include <QtGlobal>
#include <array>
#include <vector>

// How many numbers a column must share with a kept one to be left out: 5 for the
// integral system (index 0), 4, 3 and 2 for G4, G3 and G2 (indexes 1 to 3).
qint64 SogliaGaranzia(qint64 iGaranziaRidotto);

// The starting grid of a reduction with no condition on: twenty position columns laid
// over the positions 1..25 in a square of five by five (its rows, its columns, its
// diagonals and its counter-diagonals), any two sharing at most one position. Each comes
// with the least count of picked numbers at which it is added.
struct ColonnaGriglia {
    qint64 minimoNumeri;
    std::array<qint64, 5> posizioni;
};
const std::array<ColonnaGriglia, 20>& GrigliaIniziale();

// The k-subsets (k = 2, 3 or 4) of the kept columns, one bit each, addressed by the
// subset's combinatorial rank among the k-subsets of 1..55 (C(55,4) = 341,055 bits for
// k = 4). A column shares k or more numbers with a kept column exactly when one of its own
// k-subsets is marked.
class IndiceSottoinsiemi {
public:
    explicit IndiceSottoinsiemi(int k);

    // Both take a column of five different numbers of 1..55, ascending.
    bool Condivide(const quint8* numeri) const;
    void Aggiungi(const quint8* numeri);

private:
    // Calls azione with the rank of each of the column's k-subsets until it returns true;
    // true when it did.
    template <typename Azione>
    bool PerOgniRango(const quint8* numeri, Azione azione) const;

    int m_k;
    std::vector<quint64> m_bit;
};

// Adds a reduced column: raises iTotRowRidotti and appends the five numbers, ascending, to
// Ridotte under that number.
void AddColToRidotto(StatoElaborazione& stato, std::array<qint64, 5> numeri);

// Stage 4 of every run: reduces Condizionate to the guarantee. Unless a condition is on or
// the guarantee is the integral one, the starting grid goes in first (over the shuffled
// numbers); then each column, in order, is kept unless it shares k or more numbers with a
// column kept before it. Sets bFineElabRidotte as its last act, unless it stopped at bFerma.
void thrRidotte_Run(StatoElaborazione& stato, const DatiElaborazione& dati);
