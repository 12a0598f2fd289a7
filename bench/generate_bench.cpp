#include "benchmark.h"
#include "builder/generation_run.h"
#include "generation_runs.h"
#include "memory_growth.h"
#include "support/literal_generation.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// Milliseconds of a whole run (the four stages, each on its worker) over the numbers 1..n.
std::optional<double> millisecondi(qint64 n, qint64 iGaranziaRidotto)
{
    ElaborazioneSistema run;
    run.SetFonteCasuale(FonteCasualeConSeme(kSemeGenerazione));
    QElapsedTimer timer;
    timer.start();
    if (run.Esegui(DatiSenzaCondizioni(NumeriDaUnoA(n), iGaranziaRidotto)) != ElaborazioneSistema::Esito::Terminata)
        return std::nullopt;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The best of five runs: the machine's other work shows in single runs of a few
// milliseconds as much as the run itself.
std::optional<double> miglioreDiCinque(qint64 n, qint64 iGaranziaRidotto)
{
    std::optional<double> migliore;
    for (int volta = 0; volta < 5; ++volta) {
        const std::optional<double> ms = millisecondi(n, iGaranziaRidotto);
        if (!ms)
            return std::nullopt;
        migliore = migliore ? std::min(*migliore, *ms) : *ms;
    }
    return migliore;
}

}  // namespace

QUINTAROLL_BENCHMARK(generate_ms_55_g4, "ms") { return miglioreDiCinque(55, 1); }
QUINTAROLL_BENCHMARK(generate_ms_55_g3, "ms") { return miglioreDiCinque(55, 2); }
QUINTAROLL_BENCHMARK(generate_ms_55_g2, "ms") { return miglioreDiCinque(55, 3); }
QUINTAROLL_BENCHMARK(generate_ms_55_integral, "ms") { return miglioreDiCinque(55, 0); }
QUINTAROLL_BENCHMARK(generate_ms_30_g4, "ms") { return miglioreDiCinque(30, 1); }

// The same run over 30 numbers, written out step by step with a scan of every kept column.
QUINTAROLL_BENCHMARK(generate_literal_ms_30_g4, "ms")
{
    QElapsedTimer timer;
    timer.start();
    const Letterale::Risultato r =
        Letterale::Genera(DatiSenzaCondizioni(NumeriDaUnoA(30), 1), FonteCasualeConSeme(kSemeGenerazione));
    if (r.Ridotte.empty())
        return std::nullopt;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The most an integral run over the 55 numbers raises the process's memory above what it held
// before the run.
QUINTAROLL_BENCHMARK(generate_peak_mb_55_integral, "MB")
{
    const CrescitaMemoria crescita;
    if (!millisecondi(55, 0))
        return std::nullopt;
    return crescita.PiccoMB();
}
