#pragma once

#include "builder/compact_columns.h"

#include <QtGlobal>

// Reads the columns of the saved system idSS01 in ascending SS02_NCOL into `colonne`,
// replacing what it held, each with its stored column number. `expected` (the header's
// SS01_TOT_COLONNE) is only a hint of how many there are: nothing keeps it in step with the
// rows, so room is made for at most as many columns as a system can hold and the rows decide.
// A stored number outside 0..255, which the program never writes, is held as 0 (no number),
// so that the k-th stored column stays the k-th of the list. Columns that do not fit in memory
// (logged here) leave `colonne` empty, as does a system without columns. A read that fails
// (the store logs it) leaves `colonne` empty too, never a part of the system, and gives what
// kept the file from being read, in the words of the start's check; otherwise the result is
// empty.
QString CaricaColonne(qint64 idSS01, ColonneCompatte& colonne, qint64 expected = 0);
