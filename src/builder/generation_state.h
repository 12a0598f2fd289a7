#pragma once

#include "builder/compact_columns.h"
#include "builder/run_conditions.h"

#include <QList>
#include <QtGlobal>
#include <atomic>

// What a generation run works on, read from the builder page on the user-interface thread
// when the run starts. The stages read only this copy, so nothing changed on the page
// during the run reaches it.
struct DatiElaborazione {
    // The board's selected numbers as GetNumeriSelezionati gives them: 0 at index 0, then
    // the picked numbers in ascending order at 1..N.
    QList<qint64> NumeriSelezionati{0};
    // Rebuild the matrix, the integral and the conditioned columns; when false only the
    // reduction is done again, on the lists of the last rebuild.
    bool bSistemaDaRiElaborare = true;
    // A condition was on (IsCondizionato): the reduction then has no starting grid.
    bool bIsCondizionato = false;
    RunConditions Condizioni;
    // The guarantee: 0 integral, 1 G4, 2 G3, 3 G2.
    qint64 iGaranziaRidotto = 0;

    qint64 TotNumSelezionati() const { return NumeriSelezionati.size() - 1; }
};

// The lists, counters and flags that the stages of a run share with the user-interface
// thread. Each stage's worker is the only writer of its output list and counters while it
// runs; the other thread reads only the flags, the counters and the lists' sizes, and takes
// a list itself only once its stage has ended.
struct StatoElaborazione {
    ColonneCompatte Matrice{0};
    ColonneCompatte Integrali{1};
    ColonneCompatte Condizionate{1};
    ColonneCompatte Ridotte{1};
    // The picked numbers in the shuffled order of the last rebuild, at indexes 1..N.
    QList<qint64> NumeriMescolati;

    std::atomic<bool> bFerma{false};
    std::atomic<bool> bFineElabMatrice{false};
    std::atomic<bool> bFineElabIntegrali{false};
    std::atomic<bool> bFineElabCondizionate{false};
    std::atomic<bool> bFineElabRidotte{false};

    // Entries of Matrice, Integrali and Condizionate taken by stages 2, 3 and 4 so far.
    std::atomic<qint64> iCurrIntegr{0};
    std::atomic<qint64> iCurrCond{0};
    std::atomic<qint64> iCurrRid{0};
    // Conditioned and reduced columns kept so far.
    std::atomic<qint64> iTotRowCondizionati{0};
    std::atomic<qint64> iTotRowRidotti{0};
};
