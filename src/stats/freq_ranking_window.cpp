/*
 * Builds one frequency ranking window from a Design and runs its count on a worker. The
 * constructor lays out the controls, leaves every import button disabled and creates the worker.
 * The search button clears the grid, locks search and close, and starts the query; ricercaFinita
 * then fills the grid, re-enables search and close, and switches all import buttons on or off by
 * whether rows came back. The import handlers read the grid's current content and pass numbers to
 * the builder. numbers() is the heading count minus the position and count columns, so it follows
 * the Design's headings.
 */
#include "stats/freq_ranking_window.h"

#include "builder/cont_crea_sistema.h"
#include "db/db_sqlite.h"
#include "db/background_read.h"
#include "stats/freq_ranking.h"
#include "stats/ranking_grid.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "archive/archive_grid.h"

#include <QComboBox>

FreqRankingWindow::FreqRankingWindow(const Design& design, DbSQLite& archivio, contCreaSistema* builder,
                                     QWidget* parent)
    : StatsWindow(design.title, design.size, design.helpPath, parent),
      m_builder(builder),
      m_headings(design.headings),
      m_columnWidths(design.columnWidths),
      m_query(design.query)
{
    PlaceFrame(design.titlePlace, design.descrPlace, design.description, design.guidaPlace, design.closePlace);
    lblMaxRis = AddLabel(QStringLiteral("lblMaxRis"), design.maxRisCaption, design.maxRisPlace, 14);
    cboMaxRis = new QComboBox(this);
    cboMaxRis->setObjectName(QStringLiteral("cboMaxRis"));
    cboMaxRis->setGeometry(design.cboPlace);
    cboMaxRis->setFont(ControlStyle::Font(QStringLiteral("System"), 0, false));
    cboMaxRis->addItems({QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("5000")});
    grdRis = AddGrid(QStringLiteral("grdRis"), design.gridPlace, 14);
    // m_painting owns the painter for the window's life; the grid is handed only its address.
    m_painting = std::make_unique<FreqCellPainting>(*this, *grdRis);
    grdRis->SetCellPainter(m_painting.get());
    cmdElabora = AddButton(QStringLiteral("cmdElabora"), design.searchCaption, design.searchPlace);
    connect(cmdElabora, &CustButton::Action, this, &FreqRankingWindow::cmdElabora_Action);
    cmdImporta = AddButton(QStringLiteral("cmdImporta"), design.importaCaption, design.importaPlace);
    // ricercaFinita enables it once a search lists rows.
    cmdImporta->setEnabled(false);
    connect(cmdImporta, &CustButton::Action, this, &FreqRankingWindow::cmdImporta_Action);
    // Kept with the list-import buttons so ricercaFinita can switch them all together.
    m_importButtons.append(cmdImporta);
    // The worker is given the archive's file path, not the open connection.
    ThrRicerca = new BackgroundRead(archivio.DatabaseFile(), this);
    // Shows the headings before any search has run.
    SettaGriglia();
}

FreqRankingWindow::~FreqRankingWindow() = default;

CustButton* FreqRankingWindow::AddListImport(const QString& name, const QString& caption, const QRect& place,
                                             std::function<bool(qint64)> countTest)
{
    CustButton* button = AddButton(name, caption, place);
    button->setEnabled(false);
    // Each list button keeps its own copy of its count test.
    connect(button, &CustButton::Action, this, [this, countTest = std::move(countTest)] { importaElenco(countTest); });
    m_importButtons.append(button);
    return button;
}

void FreqRankingWindow::SettaGriglia() { RankingGrid::SetColumns(*grdRis, m_headings, m_columnWidths); }

void FreqRankingWindow::cmdElabora_Action()
{
    SettaGriglia();
    grdRis->ClearRows();
    // Search and close stay disabled until ricercaFinita runs, which re-enables both whatever the
    // result.
    cmdElabora->setEnabled(false);
    cmdClose->setEnabled(false);
    ThrRicerca->Start(m_query, [this](std::optional<RecordSet> result) { ricercaFinita(std::move(result)); });
}

// The limit is read now, so a choice made while the search ran applies to it.
void FreqRankingWindow::ricercaFinita(std::optional<RecordSet> result)
{
    // numbers() counts the number columns: pair headings of position, two numbers and count give 4
    // - 2 = 2.
    grdRis->AppendRows(FreqRanking::Rows(std::move(result), numbers(), FreqRanking::Limit(cboMaxRis->currentIndex())));
    grdRis->SelectRow(0);
    // All import buttons share one state: enabled only when at least one row was listed.
    const bool rows = grdRis->RowCount() > 0;
    for (CustButton* button : m_importButtons)
        button->setEnabled(rows);
    cmdElabora->setEnabled(true);
    cmdClose->setEnabled(true);
}

void FreqRankingWindow::cmdImporta_Action()
{
    const int row = grdRis->SelectedRow();
    // With no row selected nothing is sent to the builder.
    if (row < 0)
        return;
    m_builder->ImportaNumeri(FreqRanking::RowNumbers(grdRis->Content(), row, numbers()));
}

void FreqRankingWindow::importaElenco(const std::function<bool(qint64)>& countTest)
{
    // With an empty grid nothing is sent to the builder.
    if (grdRis->RowCount() == 0)
        return;
    m_builder->ImportaNumeri(FreqRanking::ListedNumbers(grdRis->Content(), numbers(), countTest));
}
