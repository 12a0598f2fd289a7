/*
 * Builds a 110,000-line file in memory and times LeggiColonneDaFile on it. The figure counts only
 * if 100,000 columns are kept and 10,000 lines are dropped.
 */
#include "benchmark.h"

#include "matrices/matrix_columns_file.h"

#include <QByteArray>
#include <QElapsedTimer>

// Reading a file of 100,000 matrix columns, one in ten lines not a column.
QUINTAROLL_BENCHMARK(read_matrix_file_s_100000, "s")
{
    QByteArray file;
    for (int line = 0; line < 110000; ++line) {
        // Every eleventh line is a header row, which gives 10,000 of them. The other lines carry
        // stray spaces and a decimal field.
        if (line % 11 == 10)
            file += "N1,N2,N3,N4,N5\r\n";
        else
            file += QByteArray::number(line % 40 + 1) + ", 2.0,3 ,4, 5,  " + QByteArray::number(line % 7 + 6) + "\r\n";
    }
    QElapsedTimer timer;
    timer.start();
    const ColonneDaFile letto = LeggiColonneDaFile(file);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (letto.colonne.size() != 100000 || letto.righeScartate != 10000)
        return std::nullopt;
    return seconds;
}
