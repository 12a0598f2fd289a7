#pragma once

#include "builder/compact_columns.h"
#include "db/records.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class ColonneMatrice;

// A matrix developed on the picked numbers: what the development grid shows and what is
// saved as a saved system.
struct SviluppoMatrice {
    // The numbers it was developed on, ascending.
    QList<qint64> numeri;
    // One column per matrix column, in the matrix's order, numbered by its ordinal from 1:
    // the numbers of its five positions in the column's own order (not sorted).
    ColonneCompatte colonne;
};

struct EsitoSviluppo {
    // None when the development was refused.
    std::optional<SviluppoMatrice> sviluppo;
    // Why it was refused, for the user.
    QString spiegazione;
};

// Develops the columns on the picked numbers (ascending): position k becomes the k-th
// smallest number. Refused when the count of numbers differs from the matrix's total as
// typed (a total of 7.5 matches no count), or when a column holds a position outside
// 1..total or repeats one; the explanation names the first such column by its ordinal.
EsitoSviluppo SviluppaMatrice(double totNumeri, const QList<qint64>& numeri, const ColonneMatrice& colonne);

// The header under which a development is saved: its numbers and real column count, the
// guarantee of garanziaDel when it is 2..5 (none otherwise) with garanziaCon winning numbers
// when that lies from garanziaDel up to 5 (0 otherwise: a guarantee the matrix was not stated
// to give is never written), and every builder condition switched off with the builder's
// neutral bounds.
SS01_SISTEMI IntestazioneSviluppo(const SviluppoMatrice& sviluppo, qint64 garanziaDel, qint64 garanziaCon,
                                  const QString& nome, const QDate& data);
