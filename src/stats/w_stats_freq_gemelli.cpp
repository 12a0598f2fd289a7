/*
 * Runs three counts of twins at once, for single twins, pairs and triples, each with its own
 * worker, grid, painter and import button kept together in a Ricerca. A click on the search button
 * clears the grids, disables search and close, sets m_inCorso to three and starts every worker.
 * Each result fills its own grid, and the last one to end gives the buttons back. Importing reads
 * the selected row's numbers and hands them to the builder.
 */
#include "stats/w_stats_freq_gemelli.h"

#include "builder/cont_crea_sistema.h"
#include "db/db_sqlite.h"
#include "db/stats_queries.h"
#include "db/background_read.h"
#include "stats/freq_ranking.h"
#include "stats/ranking_grid.h"
#include "ui/cust_button.h"
#include "archive/archive_grid.h"

namespace {

using Query = std::optional<RecordSet> (*)(DbSQLite&);

// Indexed like m_ricerche: entry i runs the search whose rows hold i + 1 twins.
const Query kQueries[] = {mDB::GetRs_StatsFreqGemelli1, mDB::GetRs_StatsFreqGemelli2, mDB::GetRs_StatsFreqGemelli3};

// One twin gives Posizione, Gemello, N.Uscite; three give Posizione, Gemello 1, Gemello 2, Gemello
// 3, N.Uscite.
QStringList headings(int numbers)
{
    QStringList result{QStringLiteral("Posizione")};
    if (numbers == 1)
        result.append(QStringLiteral("Gemello"));
    for (int i = 1; numbers > 1 && i <= numbers; ++i)
        result.append(QStringLiteral("Gemello %1").arg(i));
    result.append(QStringLiteral("N.Uscite"));
    return result;
}

}  // namespace

wStatsFreqGemelli::wStatsFreqGemelli(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent)
    : StatsWindow(QStringLiteral("Frequenze Gemelli"), QSize(960, 560), QStringLiteral("/frequenze-gemelli/"), parent),
      m_builder(builder)
{
    PlaceFrame(QRect(20, 20, 600, 40), QRect(20, 72, 920, 50),
               QStringLiteral("La Frequenza Gemelli è il numero di volte che un gemello, una coppia o una tripla sono "
                              "usciti in tutte le estrazioni.\r\nVerranno ricercate tutte le combinazioni di Gemelli "
                              "possibili e confrontati con tutte le estrazioni dall'inizio ad oggi."),
               QRect(850, 10, 100, 32), QRect(20, 508, 200, 32));
    cmdElabora = AddButton(QStringLiteral("cmdElabora"), QStringLiteral("Ricerca Gemelli"), QRect(740, 508, 200, 32));
    connect(cmdElabora, &CustButton::Action, this, &wStatsFreqGemelli::cmdElabora_Action);

    // One entry per search, in m_ricerche's order; the loop below reads as many entries as
    // m_ricerche has, so both must keep three.
    const struct {
        ArchiveGrid** grid;
        BackgroundRead** search;
        CustButton** importa;
        const char* gridName;
        const char* importaName;
        const char* caption;
        int left;
        int width;
    } places[] = {
        {&grdRis1, &ThrRicerca1, &cmdImporta1, "grdRis1", "cmdImporta1", "Importa gemello nel sistema", 20, 230},
        {&grdRis2, &ThrRicerca2, &cmdImporta2, "grdRis2", "cmdImporta2", "Importa coppia di gemelli nel sistema", 260, 300},
        {&grdRis3, &ThrRicerca3, &cmdImporta3, "grdRis3", "cmdImporta3", "Importa tripla di gemelli nel sistema", 570, 370},
    };
    for (size_t i = 0; i < m_ricerche.size(); ++i) {
        const auto& p = places[i];
        Ricerca& ricerca = m_ricerche[i];
        ricerca.numbers = static_cast<int>(i) + 1;
        ricerca.grid = *p.grid = AddGrid(QLatin1String(p.gridName), QRect(p.left, 134, p.width, 310), 0);
        ricerca.painting = std::make_unique<FreqCellPainting>(*this, *ricerca.grid);
        ricerca.grid->SetCellPainter(ricerca.painting.get());
        // Each search gets its own worker on the archive's database file, so the three can run
        // side by side.
        ricerca.search = *p.search = new BackgroundRead(archivio.DatabaseFile(), this);
        ricerca.importa = *p.importa =
            AddButton(QLatin1String(p.importaName), QString::fromUtf8(p.caption), QRect(p.left, 450, p.width, 32));
        ricerca.importa->setEnabled(false);
        // Capturing the Ricerca by reference holds because m_ricerche is a fixed array inside this
        // window and its elements never move.
        connect(ricerca.importa, &CustButton::Action, this, [this, &ricerca] { cmdImporta_Action(ricerca); });
    }
    SettaGriglia();
}

wStatsFreqGemelli::~wStatsFreqGemelli() = default;

void wStatsFreqGemelli::SettaGriglia()
{
    for (Ricerca& ricerca : m_ricerche)
        RankingGrid::SetColumns(*ricerca.grid, headings(ricerca.numbers), QStringLiteral("70,70,70,70,70,70,70,70,70,70"));
}

void wStatsFreqGemelli::cmdElabora_Action()
{
    SettaGriglia();
    for (Ricerca& ricerca : m_ricerche)
        ricerca.grid->ClearRows();
    cmdElabora->setEnabled(false);
    cmdClose->setEnabled(false);
    // Set before any worker starts, so a result that arrives at once cannot bring the count to
    // zero early.
    m_inCorso = static_cast<int>(m_ricerche.size());
    for (size_t i = 0; i < m_ricerche.size(); ++i) {
        Ricerca& ricerca = m_ricerche[i];
        ricerca.search->Start(kQueries[i], [this, &ricerca](std::optional<RecordSet> result) {
            ricercaFinita(ricerca, std::move(result));
        });
    }
}

void wStatsFreqGemelli::ricercaFinita(Ricerca& ricerca, std::optional<RecordSet> result)
{
    ricerca.grid->AppendRows(FreqRanking::Rows(std::move(result), ricerca.numbers));
    ricerca.grid->SelectRow(0);
    // Only the last search to end goes on; each import button is then judged by its own grid's
    // rows.
    if (--m_inCorso > 0)
        return;
    for (const Ricerca& each : m_ricerche)
        each.importa->setEnabled(each.grid->RowCount() > 0);
    cmdElabora->setEnabled(true);
    cmdClose->setEnabled(true);
}

void wStatsFreqGemelli::cmdImporta_Action(const Ricerca& ricerca)
{
    const int row = ricerca.grid->SelectedRow();
    // With no row selected nothing is imported.
    if (row < 0)
        return;
    m_builder->ImportaNumeri(FreqRanking::RowNumbers(ricerca.grid->Content(), row, ricerca.numbers));
}
