#pragma once

#include "db/record_set.h"
#include "ui/grid_content.h"

#include <QList>
#include <QString>
#include <optional>

class DbSQLite;

// The spy numbers: the newest draws, and for the five numbers of one of them the five
// numbers drawn most often in the draw that follows a draw holding it (its sympathetic
// numbers), with the total of their counts.
namespace NumeriSpia {

// How many of the newest draws the list holds.
inline constexpr qint64 kEstrazioni = 3000;

// The draw list's columns: "Estrazione", "Ora", "N.1" to "N.5", every one centred.
GridContent EstrazioniLayout();
// One row per draw of the record set, in its order: the date as dd/MM/yyyy, the stored
// time, the five numbers as plain digits; the draw's record as the row's tag.
GridContent Estrazioni(std::optional<RecordSet> rs);

// The sympathetic grid's columns: "Tipo", "Numero", "Simp.1" to "Simp.5", "Valutazione".
GridContent SimpaticiLayout();
// Five rows, one per number of a draw in its order: "N.1" to "N.5", the number, its five
// sympathetic numbers (0 where none was counted) and the total of their counts.
GridContent Simpatici(DbSQLite& db, const QList<qint64>& numeri);

// The stars of a row's total: none below 90, then one more every ten, five from 130.
int Stelle(qint64 totale);

// The sympathetic numbers of a row that are on the board (1 to 55), in column order.
QList<qint64> NumeriDaImportare(const GridContent& simpatici, int row);

// The import button's caption for those numbers: "Importa [7-12-33] nel sistema", or
// "Importa simpatici nel sistema" when there is none.
QString CaptionImporta(const QList<qint64>& numeri);

}  // namespace NumeriSpia
