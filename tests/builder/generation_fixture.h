#pragma once

#include "builder/compact_columns.h"
#include "builder/generation_state.h"
#include "db/records.h"

#include <QList>
#include <array>
#include <vector>

// Small helpers shared by the generation tests.

// A run's snapshot over the given picked numbers (ascending), rebuilding, no condition.
inline DatiElaborazione Dati(const QList<qint64>& picked, qint64 iGaranzia = 0)
{
    DatiElaborazione dati;
    dati.NumeriSelezionati = QList<qint64>{0} + picked;
    dati.iGaranziaRidotto = iGaranzia;
    return dati;
}

// The numbers 1..n.
inline QList<qint64> PrimiNumeri(qint64 n)
{
    QList<qint64> numeri;
    for (qint64 i = 1; i <= n; ++i)
        numeri.append(i);
    return numeri;
}

// Every column of a compact list as records.
inline std::vector<ClsColonna> Record(const ColonneCompatte& colonne)
{
    std::vector<ClsColonna> record;
    for (qint64 i = 0; i < colonne.size(); ++i)
        record.push_back(colonne.At(i));
    return record;
}

inline std::array<qint64, 6> Campi(const ClsColonna& c) { return {c.ID, c.Num1, c.Num2, c.Num3, c.Num4, c.Num5}; }

// Columns as (ID, Num1..Num5), to compare whole lists with readable failures.
inline std::vector<std::array<qint64, 6>> Campi(const std::vector<ClsColonna>& colonne)
{
    std::vector<std::array<qint64, 6>> campi;
    for (const ClsColonna& c : colonne)
        campi.push_back(Campi(c));
    return campi;
}
