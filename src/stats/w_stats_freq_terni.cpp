/*
 * Lists triples of numbers ranked by how many draws held them, on the shared ranking window
 * configured by design(). The constructor adds two buttons that import the listed triples whose
 * count passes a test.
 */
#include "stats/w_stats_freq_terni.h"

#include "db/stats_queries.h"

namespace {

// Five headings go with five column widths; mDB::GetRs_StatsFreqTerni supplies the grid's rows.
FreqRankingWindow::Design design()
{
    return {
        .title = QStringLiteral("Frequenze Terni"),
        .size = QSize(750, 560),
        .helpPath = QStringLiteral("/frequenze-terni/"),
        .titlePlace = QRect(20, 20, 608, 40),
        .descrPlace = QRect(20, 70, 710, 50),
        .description = QStringLiteral("La Frequenze Terni è il numero di volte che un terno è uscito in tutte le estrazioni.\n"
                                      "Verranno ricercate tutte le combinazioni di Terni possibili e confrontati con tutte "
                                      "le estrazioni dall'inizio ad oggi."),
        .guidaPlace = QRect(640, 10, 100, 32),
        .closePlace = QRect(480, 503, 250, 32),
        .maxRisCaption = QStringLiteral("Terni più frequenti da mostrare:"),
        .maxRisPlace = QRect(20, 130, 210, 22),
        .cboPlace = QRect(232, 130, 110, 20),
        .gridPlace = QRect(20, 170, 450, 365),
        .columnWidths = QStringLiteral("90,80,80,80,90"),
        .headings = {QStringLiteral("Posizione"), QStringLiteral("Estratto 1"), QStringLiteral("Estratto 2"),
                     QStringLiteral("Estratto 3"), QStringLiteral("N.Uscite")},
        .searchCaption = QStringLiteral("Ricerca Terni"),
        .searchPlace = QRect(480, 170, 250, 32),
        .importaCaption = QStringLiteral("Importa la tripla nel sistema"),
        .importaPlace = QRect(480, 290, 250, 32),
        .query = [](DbSQLite& db) { return mDB::GetRs_StatsFreqTerni(db); },
    };
}

}  // namespace

wStatsFreqTerni::wStatsFreqTerni(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent)
    : FreqRankingWindow(design(), archivio, builder, parent)
{
    // Strict test: a triple drawn exactly 5 times is left out, 6 or more go in.
    cmdImportaMag5 = AddListImport(QStringLiteral("cmdImportaMag5"), QStringLiteral("Importa triple > 5 uscite"),
                                   QRect(480, 334, 250, 32), [](qint64 count) { return count > 5; });
    // Passes every count, so each listed triple is imported; it sits 44 pixels under the previous
    // button, the same step as between the import buttons above it.
    cmdImportaAll = AddListImport(QStringLiteral("cmdImportaAll"), QStringLiteral("Importa tutte le nel sistema"),
                                  QRect(480, 378, 250, 32), [](qint64) { return true; });
}
