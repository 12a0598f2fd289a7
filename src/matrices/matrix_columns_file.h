#pragma once

#include "db/records.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

// The most columns a file gives: as many as all the columns of the 55 numbers. A matrix
// needs no more; a file that holds more is refused.
inline constexpr qint64 kColonneMassimeDaFile = 3478761;
// The largest file of columns read: far above any file of at most kColonneMassimeDaFile
// lines of a column each, so that a wrong choice is not read whole into memory.
inline constexpr qint64 kBytesMassimiFileColonne = 128LL * 1024 * 1024;

// The columns read from a text file of matrix columns.
struct ColonneDaFile {
    // One per accepted line, in file order: Num1..Num5 are the line's first five fields as
    // written (not sorted), ID its ordinal among the accepted lines from 1.
    std::vector<ClsColonna> colonne;
    // Lines that held text but no column.
    qint64 righeScartate = 0;
    // True when the file holds more columns than the most asked for: reading stopped there.
    bool troppe = false;
};

// Reads a file of matrix columns, one column per line. A leading byte-order mark is
// dropped (the encoding follows it; UTF-8 without one), and lines end at CR LF, LF or CR.
// Each line is trimmed; a blank line is passed over and not counted. A line's separator is
// the first of "," ";" "-" and a blank that it holds, and it is cut at every occurrence.
// A line is skipped when it has no separator, fewer than five fields, or one of its first
// five fields is not a decimal number (blanks around it allowed; an empty field is none);
// fields after the fifth are ignored, and a fraction is cut off toward zero ("2.9" is 2).
// Positions are not checked against any matrix. Reading stops once the file has given more
// than `massimo` columns.
ColonneDaFile LeggiColonneDaFile(QByteArrayView contenuto, qint64 massimo = kColonneMassimeDaFile);
