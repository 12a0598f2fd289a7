#pragma once

#include "builder/compact_columns.h"
#include "builder/run_conditions.h"
#include "db/records.h"

#include <QDate>
#include <QList>
#include <QString>

// What the builder panel shows when the user saves a system: the board and every
// setting, read from the controls at that moment.
struct ImpostazioniSistema {
    // The board's GetNumeriSelezionati list (0 at index 0, then the picked numbers).
    QList<qint64> NumeriSelezionati{0};
    // The board's count of picked numbers as it last counted them.
    qint64 TotNumSelezionati = 0;
    // The chosen guarantee (cboRiduzione's index): 0 integral .. 3 G2, -1 none.
    qint64 IdxGaranzia = 0;
    // The condition boxes, their bounds, the fixed numbers and the user groups.
    RunConditions Condizioni;
};

// The header of the saved system: every setting, the date, the column count;
// ConCondizioni when any of the fifteen condition boxes is ticked. No name, no key yet.
SS01_SISTEMI IntestazioneSistema(const ImpostazioniSistema& impostazioni, qint64 totColonne, const QDate& data);

// The name proposed for it: "10N - G3 - C25", with " - Condizionato" when built with
// conditions.
QString NomeSistemaProposto(const SS01_SISTEMI& intestazione);

// Stores the header and every column under the header's own key, in one transaction;
// the header's SS01_ID then holds the key. False when anything failed: nothing is stored.
bool SalvaColonneSistema(SS01_SISTEMI& intestazione, const ColonneCompatte& colonne);
