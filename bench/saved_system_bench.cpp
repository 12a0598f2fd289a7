#include "benchmark.h"

#include "bench_connections.h"
#include "integral_system.h"
#include "saved/saved_columns_model.h"
#include "saved/saved_tables.h"
#include "saved/system_check.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

namespace {

// The integral system of the 55 numbers in a user database made once for both benchmarks of
// this file, which each connect uDB() to it anew; the system's key.
std::optional<qint64> IntegralSystemKey(ConnessioniBenchmark& connessioni)
{
    static QTemporaryDir folder;
    static const std::optional<qint64> key = [&]() -> std::optional<qint64> {
        qint64 saved = -1;
        if (!connessioni.NuovoUtente(folder) || !SalvaSistemaIntegrale(&saved))
            return std::nullopt;
        return saved;
    }();
    if (!key || !connessioni.Utente(folder))
        return std::nullopt;
    return key;
}

}  // namespace

// Selecting a saved system of 3,478,761 columns: its columns read and the columns grid's
// model built over them.
QUINTAROLL_BENCHMARK(load_system_s_3478761, "s")
{
    ConnessioniBenchmark connessioni;
    const std::optional<qint64> key = IntegralSystemKey(connessioni);
    if (!key)
        return std::nullopt;
    SavedColumnsModel model;
    QElapsedTimer timer;
    timer.start();
    model.Carica(*key, kColonneIntegrale55);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (model.rowCount() != kColonneIntegrale55)
        return std::nullopt;
    return seconds;
}

// Checking that system against a draw once its columns are loaded: the hits of every
// column shown in the grid, the results table and the winnings.
QUINTAROLL_BENCHMARK(check_ms_3478761, "ms")
{
    ConnessioniBenchmark connessioni;
    const std::optional<qint64> key = IntegralSystemKey(connessioni);
    if (!key)
        return std::nullopt;
    SavedColumnsModel model;
    model.Carica(*key, kColonneIntegrale55);
    QElapsedTimer timer;
    timer.start();
    EsitoVerifica esito = VerificaColonne(model.Colonne(), DrawnSet::FromFields({"3", "14", "25", "36", "47"}),
                                          DrawnSet::FromFields({"5", "16", "27", "38", "49"}));
    const GridContent risultati = SavedTables::Risultati(esito);
    const Vincite vincite = CalcolaVincite(esito.colonneNormali, esito.colonneExtra);
    model.MostraEsiti(std::move(esito.esiti));
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // Every column holding all five drawn numbers once: one 5-point column.
    if (risultati.RowCount() != 6 || esito.colonneNormali[5] != 1 || vincite.normali <= 1000000)
        return std::nullopt;
    return ms;
}
