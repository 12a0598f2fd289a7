/*
 * Lists pairs of numbers ranked by how many draws held them, on the shared ranking window, whose
 * layout, texts and query all come from design(). The constructor then adds three buttons that
 * import the listed pairs whose count passes a test.
 */
#include "stats/w_stats_freq_ambi.h"

#include "db/stats_queries.h"

namespace {

// Every place is in window pixels; the four column widths line up with the four headings, so a
// change to one list needs a change to the other.
FreqRankingWindow::Design design()
{
    return {
        .title = QStringLiteral("Frequenze Ambi"),
        .size = QSize(750, 560),
        .helpPath = QStringLiteral("/frequenze-ambi/"),
        .titlePlace = QRect(20, 20, 500, 40),
        .descrPlace = QRect(20, 70, 710, 70),
        .description = QStringLiteral("La Frequenze Ambi è il numero di volte che un ambo è uscito in tutte le estrazioni.\n"
                                      "Verranno ricercate tutte le combinazioni di Ambi possibili e confrontati con tutte "
                                      "le estrazioni dall'inizio ad oggi."),
        .guidaPlace = QRect(641, 10, 100, 32),
        .closePlace = QRect(412, 503, 318, 32),
        .maxRisCaption = QStringLiteral("Ambi più frequenti da mostrare:"),
        .maxRisPlace = QRect(20, 140, 210, 22),
        .cboPlace = QRect(242, 140, 110, 20),
        .gridPlace = QRect(20, 175, 380, 360),
        .columnWidths = QStringLiteral("90,80,80,90"),
        .headings = {QStringLiteral("Posizione"), QStringLiteral("Estratto 1"), QStringLiteral("Estratto 2"),
                     QStringLiteral("N.Uscite")},
        .searchCaption = QStringLiteral("Ricerca Ambi"),
        .searchPlace = QRect(412, 175, 318, 32),
        .importaCaption = QStringLiteral("Importa la coppia di numeri nel sistema"),
        .importaPlace = QRect(412, 270, 318, 32),
        .query = [](DbSQLite& db) { return mDB::GetRs_StatsFreqAmbi(db); },
    };
}

}  // namespace

wStatsFreqAmbi::wStatsFreqAmbi(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent)
    : FreqRankingWindow(design(), archivio, builder, parent)
{
    // The test is strict: a pair drawn exactly 25 times is not imported.
    cmdImporta25 = AddListImport(QStringLiteral("cmdImporta25"), QStringLiteral("Importa le coppie con più di 25 uscite"),
                                 QRect(412, 314, 318, 32), [](qint64 count) { return count > 25; });
    // Again strict: counts 0 to 4 pass, a count of 5 does not.
    cmdImporta5 = AddListImport(QStringLiteral("cmdImporta5"), QStringLiteral("Importa le coppie con meno di 5 uscite"),
                                QRect(412, 358, 318, 32), [](qint64 count) { return count < 5; });
    // Accepts every count, so each listed pair goes; the import buttons stack 44 pixels apart
    // below the single-pair import at 270.
    cmdImportaAll = AddListImport(QStringLiteral("cmdImportaAll"),
                                  QStringLiteral("Importa tutte le coppie di numeri nel sistema"), QRect(412, 402, 318, 32),
                                  [](qint64) { return true; });
}
