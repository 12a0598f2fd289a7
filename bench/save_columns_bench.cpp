#include "benchmark.h"

#include "bench_connections.h"
#include "integral_system.h"

#include <QTemporaryDir>

// Saving the integral system of the 55 numbers, header and columns, into a fresh user database.
QUINTAROLL_BENCHMARK(save_columns_s_3478761, "s")
{
    QTemporaryDir folder;
    ConnessioniBenchmark connessioni;
    if (!connessioni.NuovoUtente(folder))
        return std::nullopt;
    return SalvaSistemaIntegrale();
}
