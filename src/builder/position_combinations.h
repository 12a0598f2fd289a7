#pragma once

#include "builder/generation_state.h"

#include <QList>
#include <QtGlobal>
#include <functional>

// The random source of a run: a whole number drawn from low..high, both included.
// mFunz::RandomNumber in the program; a seeded generator in tests and benchmarks.
using FonteCasuale = std::function<qint64(qint64 low, qint64 high)>;

// A random source of its own, repeatable from its seed.
FonteCasuale FonteCasualeConSeme(quint64 seme);

// The picked numbers in a random order, in place: the list (0 at index 0, the picked
// numbers at 1..N) is shuffled whole, index 0 included, a drawn number of times from 1 to
// 99; when the placeholder 0 has left index 0, the first entry holding 0 takes the value
// that stands there. Indexes 1..N then hold each picked number once. Returns the list.
QList<qint64>& MescolaNumeriSelezionati(QList<qint64>& numeri, const FonteCasuale& caso);

// Stage 1 of a rebuilding run: every combination of five of the positions 1..N into
// Matrice, in lexicographic order, numbered from 0; nothing with fewer than five numbers.
// Sets bFineElabMatrice as its last act, unless it stopped at bFerma.
void thrMatrice_Run(StatoElaborazione& stato, const DatiElaborazione& dati);

// Stage 2 of a rebuilding run: shuffles the picked numbers into NumeriMescolati and turns
// every position combination of Matrice into the numbers at those positions, ascending,
// numbered from 1, into Integrali. Sets bFineElabIntegrali as its last act, unless it
// stopped at bFerma.
void thrIntegrali_Run(StatoElaborazione& stato, const DatiElaborazione& dati, const FonteCasuale& caso);
