/*
 * Saves the integral system into a fresh user database, then times streaming all its columns back
 * through the SS02 cursor. Each row whose fifth number is positive is counted.
 */
#include "benchmark.h"

#include "bench_connections.h"
#include "db/user_store.h"
#include "integral_system.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// Reading back every column of the integral system of the 55 numbers, streamed row by row.
QUINTAROLL_BENCHMARK(read_columns_s_3478761, "s")
{
    QTemporaryDir folder;
    ConnessioniBenchmark connessioni;
    qint64 key = -1;
    if (!connessioni.NuovoUtente(folder) || !SalvaSistemaIntegrale(&key))
        return std::nullopt;

    QElapsedTimer timer;
    timer.start();
    qint64 count = 0;
    auto cursor = userDB::GetRs_SS02(key, 0);
    for (; cursor && !cursor->AfterLastRow(); cursor->MoveNext()) {
        if (cursor->Colonna().Num5 > 0)
            ++count;
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // The time counts only if the cursor opened, reported no failure and returned all 3,478,761
    // columns. A cursor that stops early leaves a short count.
    if (!cursor || cursor->Failed() || count != kColonneIntegrale55)
        return std::nullopt;
    return seconds;
}
