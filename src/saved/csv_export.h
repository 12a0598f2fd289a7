#pragma once

#include "builder/compact_columns.h"

#include <QString>

// Writes the columns to a new file at the path, one line per column in their order: the
// five numbers in decimal joined by ";", every line ended by the platform's line end, no
// header. False when the file could not be written; an existing file is then left as it
// was and no partial file is left behind.
bool EsportaColonneCSV(const ColonneCompatte& colonne, const QString& path);
