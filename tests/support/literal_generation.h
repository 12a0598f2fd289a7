#pragma once

#include "builder/generation_state.h"
#include "builder/position_combinations.h"
#include "db/records.h"

#include <QList>
#include <vector>

// The generation run written out step by step, one column record per column and a scan
// of every kept column per candidate: the reference that the program's compact stages
// must match column for column. Tests and the benchmarks of quintaroll-bench use it.
namespace Letterale {

using Colonne = std::vector<ClsColonna>;

// Every combination of five of the positions 1..n, in lexicographic order, from ID 0.
Colonne Matrice(qint64 n);
// The position columns turned into the shuffled numbers at those positions, ascending,
// from ID 1.
Colonne Integrali(const Colonne& matrice, const QList<qint64>& numeriMescolati);
// The integral columns that pass every condition that is on, from ID 1.
Colonne Condizionate(const Colonne& integrali, const RunConditions& condizioni);
// The greedy pass, with the starting grid when no condition is on and k < 5.
Colonne Ridotte(const Colonne& condizionate, const QList<qint64>& numeriMescolati, qint64 totNumSelezionati,
                bool isCondizionato, qint64 iGaranziaRidotto);

struct Risultato {
    QList<qint64> NumeriMescolati;
    Colonne Matrice, Integrali, Condizionate, Ridotte;
};
// A whole rebuilding run, the picked numbers shuffled by the program's own shuffle.
Risultato Genera(const DatiElaborazione& dati, const FonteCasuale& caso);

}  // namespace Letterale
