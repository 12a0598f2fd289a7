#include "benchmark.h"

#include "builder/builder_result_grid.h"
#include "builder/system_grid_model.h"
#include "integral_system.h"

#include <QElapsedTimer>

// Showing the integral system of the 55 numbers in the builder's result grid
// ("Visualizza sistema elaborato"): the rows handed to the grid and its "Col." column sized
// to the longest column number.
QUINTAROLL_BENCHMARK(builder_show_ms_3478761, "ms")
{
    ColonneCompatte colonne;
    colonne.Reserve(kColonneIntegrale55);
    for (quint8 a = 1; a <= 51; ++a)
        for (quint8 b = a + 1; b <= 52; ++b)
            for (quint8 c = b + 1; c <= 53; ++c)
                for (quint8 d = c + 1; d <= 54; ++d)
                    for (quint8 e = d + 1; e <= 55; ++e)
                        colonne.Append({a, b, c, d, e});
    GrigliaSistema griglia;
    QElapsedTimer timer;
    timer.start();
    griglia.Modello()->Riempi(colonne);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (griglia.Modello()->rowCount() != kColonneIntegrale55)
        return std::nullopt;
    return ms;
}
