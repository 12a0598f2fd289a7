#pragma once

#include "builder/generation_state.h"

#include <QList>
#include <QtGlobal>

// The seed of the shuffle in every generation benchmark.
inline constexpr quint64 kSemeGenerazione = 20260504;

// A rebuilding run over the given picked numbers (ascending), no condition, with the
// guarantee index (0 integral .. 3 G2).
DatiElaborazione DatiSenzaCondizioni(const QList<qint64>& numeri, qint64 iGaranziaRidotto);
// The numbers 1..n.
QList<qint64> NumeriDaUnoA(qint64 n);
