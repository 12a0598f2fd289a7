/*
 * Shows recent draws in one grid and, for the selected draw, the sympathetic numbers of its five
 * numbers in a second grid, each grid with its own painter owned here. Elabora fills the draws and
 * selects the first; a change of draw clears the second grid, resets SimpaticiCaricati and has
 * ElaboraSimpatici compute the new list from the archive. The selected sympathetic row sets the
 * import caption, and the two buttons pass one row's numbers or every row's to the builder.
 */
#include "stats/w_stats_pron_num_spia.h"

#include "builder/cont_crea_sistema.h"
#include "common/debug_log.h"
#include "db/stats_queries.h"
#include "stats/numeri_spia.h"
#include "stats/spia_cell_painting.h"
#include "ui/cust_button.h"

#include <QLabel>

wStatsPronNumSpia::wStatsPronNumSpia(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent)
    : StatsWindow(QStringLiteral("Pronostico numeri Spia e Simpatici"), QSize(1060, 700), QStringLiteral("/numeri-spia/"),
                  parent),
      m_archivio(archivio),
      m_builder(builder)
{
    ColorRisBackSel = QColor(QRgb(0xCCCCCC));
    PlaceFrame(QRect(20, 20, 608, 40), QRect(20, 70, 1020, 65),
               QStringLiteral("I numeri SPIA rappresentano degli indicatori mediante i quali prevedere, dopo "
                              "l'estrazione di un numero (detto spia), l'uscita di uno o più numeri (detti simpatici). "
                              "L'analisi viene effettuata sulla base delle passate estrazioni ricercando per un numero "
                              "SPIA i numeri SIMPATICI più frequenti nell'estrazione successiva.\r\n"
                              "Lo scopo è quello di pronosticare i numeri SIMPATICI che usciranno dopo l'estrazione di "
                              "un numero SPIA."),
               QRect(950, 10, 100, 32), QRect(20, 648, 200, 32));
    grdEstr = AddGrid(QStringLiteral("grdEstr"), QRect(20, 145, 450, 475), 14);
    cmdImporta = AddButton(QStringLiteral("cmdImporta"), QStringLiteral("Importa il [0] nel sistema"),
                           QRect(770, 648, 270, 32));
    cmdImporta->setEnabled(false);
    connect(cmdImporta, &CustButton::Action, this, &wStatsPronNumSpia::cmdImporta_Action);
    cmdImportaTutto = AddButton(QStringLiteral("cmdImportaTutto"), QStringLiteral("Importa tutti i simpatici nel sistema"),
                                QRect(480, 648, 270, 32));
    cmdImportaTutto->setEnabled(false);
    connect(cmdImportaTutto, &CustButton::Action, this, &wStatsPronNumSpia::cmdImportaTutto_Action);
    grdSimp = AddGrid(QStringLiteral("grdSimp"), QRect(480, 235, 560, 385), 14);
    lblDescrSimp = AddLabel(QStringLiteral("lblDescrSimp"),
                            QStringLiteral("In questa griglia vengono visualizzati i numeri SIMPATICI per ciascun numero "
                                           "dell'estrazione selezionata.\r\n"
                                           "I numeri simpatici sono ordinati per frequenza, dal Simp.1 al Simp.5. In "
                                           "realtà sono molti di più ma vengono visualizzati solo i 5 numeri più frequenti."),
                            QRect(480, 145, 560, 80), 14);

    // The draws' painter is given both grids and SimpaticiCaricati; each later change of that flag
    // is followed by a repaint of the draws' viewport.
    m_estrazioniPainting = std::make_unique<SpiaEstrazioniPainting>(*this, *grdEstr, *grdSimp, SimpaticiCaricati);
    grdEstr->SetCellPainter(m_estrazioniPainting.get());
    m_simpaticiPainting = std::make_unique<SpiaSimpaticiPainting>(*this, *grdSimp);
    grdSimp->SetCellPainter(m_simpaticiPainting.get());
    connect(grdEstr, &ArchiveGrid::SelectionChanged, this, &wStatsPronNumSpia::grdEstr_Change);
    connect(grdSimp, &ArchiveGrid::SelectionChanged, this, &wStatsPronNumSpia::grdSimp_Change);

    SettaGriglie();
    Elabora();
}

wStatsPronNumSpia::~wStatsPronNumSpia() = default;

void wStatsPronNumSpia::SettaGriglie()
{
    grdEstr->SetContent(NumeriSpia::EstrazioniLayout());
    grdSimp->SetContent(NumeriSpia::SimpaticiLayout());
}

void wStatsPronNumSpia::Elabora()
{
    DebugLog::Write(QStringLiteral("wStatsPronNumSpia.Elabora"));
    // Cleared together with the sympathetic grid, since both belong to the draw that was selected
    // before.
    SimpaticiCaricati = false;
    grdSimp->ClearRows();
    // The archive query asks for NumeriSpia::kEstrazioni draws, and the result replaces the grid's
    // whole content.
    grdEstr->SetContent(NumeriSpia::Estrazioni(mDB::GetRs_ESXX(m_archivio, NumeriSpia::kEstrazioni)));
    grdEstr->SelectRow(0);
}

void wStatsPronNumSpia::ElaboraSimpatici()
{
    DebugLog::Write(QStringLiteral("wStatsPronNumSpia.ElaboraSimpatici"));
    grdSimp->ClearRows();
    const int estrazione = grdEstr->SelectedRow();
    // Without a selected draw the sympathetic grid stays empty.
    if (estrazione < 0)
        return;
    QList<qint64> numeri;
    // Columns 2 to 6 of a draw row hold its five numbers, each read through LeadingNumber.
    for (int column = 2; column <= 6; ++column)
        numeri.append(LeadingNumber(grdEstr->CellText(estrazione, column)));
    grdSimp->SetContent(NumeriSpia::Simpatici(m_archivio, numeri));
    grdSimp->SelectRow(0);
    // Enabled after every load that had a selected draw.
    cmdImporta->setEnabled(true);
    cmdImportaTutto->setEnabled(true);
    // The flag is set only for a draw below the first row with exactly five sympathetic rows:
    // selecting row 0, or getting four rows, leaves it false.
    if (estrazione > 0 && grdSimp->RowCount() == 5) {
        SimpaticiCaricati = true;
        grdEstr->viewport()->update();
    }
}

// A new draw's sympathetic numbers replace the old ones, and the whole list repaints, so
// that no outline stays on the row above the old selection.
void wStatsPronNumSpia::grdEstr_Change()
{
    // A lost selection leaves the current sympathetic list as it is.
    if (grdEstr->SelectedRow() < 0)
        return;
    grdSimp->ClearRows();
    // The flag is cleared and the list repainted before ElaboraSimpatici, which may set it again
    // and repaint once more.
    SimpaticiCaricati = false;
    grdEstr->viewport()->update();
    ElaboraSimpatici();
}

void wStatsPronNumSpia::grdSimp_Change()
{
    const int row = grdSimp->SelectedRow();
    // With no selection an empty list goes to CaptionImporta.
    cmdImporta->SetCaption(NumeriSpia::CaptionImporta(row < 0 ? QList<qint64>() : NumeriSpia::NumeriDaImportare(grdSimp->Content(), row)));
}

void wStatsPronNumSpia::cmdImporta_Action()
{
    const int row = grdSimp->SelectedRow();
    // Nothing is imported without a selected row.
    if (row < 0)
        return;
    m_builder->ImportaNumeri(NumeriSpia::NumeriDaImportare(grdSimp->Content(), row));
}

void wStatsPronNumSpia::cmdImportaTutto_Action()
{
    // Needs a selected row even though every row is imported.
    if (grdSimp->SelectedRow() < 0)
        return;
    QList<qint64> numeri;
    // Each row's numbers are appended in turn, so a number found in several rows appears once per
    // row in the list handed to the builder.
    for (int row = 0; row < grdSimp->RowCount(); ++row)
        numeri.append(NumeriSpia::NumeriDaImportare(grdSimp->Content(), row));
    m_builder->ImportaNumeri(numeri);
}
