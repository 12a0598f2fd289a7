#pragma once

#include "db/records.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

// The columns read from a text file of matrix columns.
struct ColonneDaFile {
    // One per accepted line, in file order: Num1..Num5 are the line's first five fields as
    // written (not sorted), ID its ordinal among the accepted lines from 1.
    std::vector<ClsColonna> colonne;
    // Lines that held text but no column.
    qint64 righeScartate = 0;
};

// Reads a file of matrix columns, one column per line. A leading byte-order mark is
// dropped (the encoding follows it; UTF-8 without one), and lines end at CR LF, LF or CR.
// Each line is trimmed; a blank line is passed over and not counted. A line's separator is
// the first of "," ";" "-" and a blank that it holds, and it is cut at every occurrence.
// A line is skipped when it has no separator, fewer than five fields, or one of its first
// five fields is not a decimal number (blanks around it allowed; an empty field is none);
// fields after the fifth are ignored, and a fraction is cut off toward zero ("2.9" is 2).
// Positions are not checked against any matrix.
ColonneDaFile LeggiColonneDaFile(QByteArrayView contenuto);
