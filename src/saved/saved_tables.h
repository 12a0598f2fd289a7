#pragma once

#include "saved/system_check.h"
#include "ui/grid_content.h"

#include <QStringList>

// What the list grids of the saved-systems page show, built from the user database and
// from a check.
namespace SavedTables {

// How many saved systems the list shows at most.
inline constexpr qint64 kMaxSistemi = 3000;

// The list of saved systems with its headings, widths and alignments: "ID" (hidden, right),
// "Data", "Nome" (left), "Tot.Numeri", "Garanzia del", "con X numeri", "Tot.Colonne", the
// latest save day first and by key within a day, each row tagged with every column of its
// SS01_SISTEMI row. No rows when the user database holds none or the query failed.
GridContent Sistemi();
// The list's headings, widths and alignments, no rows.
GridContent SistemiVuoti();

// The results table of a check: the rows "0".."5" with the columns counted by normal and by
// extra hits.
GridContent Risultati(const EsitoVerifica& esito);
// The results table before any check: its headings, no rows.
GridContent RisultatiVuoti();

// The one row of the played numbers, a column of 25 pixels each.
GridContent NumeriGiocatiRiga(const QStringList& giocati);

}  // namespace SavedTables
