/*
 * Handles the algorithm half of the page. RefreshData reloads the list from the user store,
 * mirrors it into the builder page's popup and selects the first row. grdAlgoritmi_Change turns
 * that selection into filled name and description fields and a rule list. Creating, saving and
 * deleting each write through userDB. A failed write shows a failure dialog; a successful one ends
 * in RefreshData, which puts the selection back on the first algorithm.
 */
#include "algorithms/cont_algoritmi.h"

#include "algorithms/algorithm_rows.h"
#include "archive/archive_grid.h"
#include "builder/algorithm_runner.h"
#include "builder/cont_crea_sistema.h"
#include "db/user_store.h"
#include "ui/cust_button.h"
#include "ui/m_funz.h"
#include "ui/page_host.h"
#include "ui/w_nome_algoritmo.h"
#include "ui/write_failure_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>

void contAlgoritmi::RefreshData()
{
    // The query itself caps the number of rows at kLimiteAlgoritmi.
    const GridContent algoritmi = RigheAlgoritmi::ElencoAlgoritmi(userDB::GetRs_AL01(RigheAlgoritmi::kLimiteAlgoritmi));
    const bool trovati = algoritmi.RowCount() > 0;

    // The builder offers the same algorithms, in the same order, with the same rows; it
    // handles no change of its popup.
    contCreaSistema* builder = ParentWindow ? ParentWindow->PaginaCreaSistema() : nullptr;
    if (builder && builder->cboAlgoritmi) {
        QComboBox* popup = builder->cboAlgoritmi;
        // The blocker keeps the refill from reaching the builder popup's listeners as a change of
        // selection.
        const QSignalBlocker blocker(popup);
        popup->clear();
        for (const QVariantMap& riga : algoritmi.tags)
            popup->addItem(riga.value(QStringLiteral("AL01_NOME")).toString().trimmed(), riga);
        // With no algorithms, index -1 leaves the popup showing no entry.
        popup->setCurrentIndex(trovati ? 0 : -1);
    }

    grdAlgoritmi->SetContent(algoritmi);
    SelezionaRiga(grdAlgoritmi, trovati ? 0 : -1);
    // SelezionaRiga suppresses the grid's signal, so the handler is called here exactly once, even
    // when row 0 was already selected.
    grdAlgoritmi_Change();
    // Nothing is emitted for an empty list.
    if (trovati)
        emit AfterRefreshData();
}

std::optional<AL01_ALGORITMI> contAlgoritmi::AlgoritmoSelezionato() const
{
    const int row = grdAlgoritmi->SelectedRow();
    if (row < 0)
        return std::nullopt;
    // The record is rebuilt from the row's tag, not read again from the store.
    return AlgorithmRunner::AlgoritmoDaTag(grdAlgoritmi->Content().Tag(row));
}

void contAlgoritmi::grdAlgoritmi_Change()
{
    const std::optional<AL01_ALGORITMI> algoritmo = AlgoritmoSelezionato();
    // With no selection the rule list is emptied and the algorithm fields are cleared and
    // disabled.
    if (!algoritmo) {
        RefreshDataRegole(std::nullopt);
        AbilitaCampiAlgoritmo(false);
        AzzeraCampiAlgoritmo();
        cmdNuovaRegola->setEnabled(false);
        return;
    }
    cmdNuovaRegola->setEnabled(true);
    CompilaCampiAlgoritmo(*algoritmo);
    AbilitaCampiAlgoritmo(true);
    RefreshDataRegole(algoritmo);
}

void contAlgoritmi::CompilaCampiAlgoritmo(const AL01_ALGORITMI& algoritmo)
{
    txtNome->setText(algoritmo.AL01_NOME);
    txtDescrizione->setPlainText(algoritmo.AL01_DESCR);
}

void contAlgoritmi::NuovoAlgoritmo()
{
    AL01_ALGORITMI algoritmo;
    algoritmo.AL01_DATA = QDate::currentDate();
    // The proposed name is the value from GetRs_LastAL01 plus one; a reported 12 gives "Algoritmo
    // n.13".
    algoritmo.AL01_NOME = QStringLiteral("Algoritmo n.") + QString::number(userDB::GetRs_LastAL01() + 1);
    algoritmo.AL01_DESCR = QStringLiteral("Algoritmo salvato in data ") +
                           QLocale().toString(*algoritmo.AL01_DATA, QLocale::LongFormat);

    wNomeAlgoritmo dialog;
    dialog.txtNome->setText(algoritmo.AL01_NOME);
    // Set false before the dialog is shown, so nothing is stored unless the dialog sets it true.
    dialog.bDaSalvare = false;
    dialog.ShowModalWithin(ParentWindow ? ParentWindow->HostWindow() : window());
    if (!dialog.bDaSalvare)
        return;

    // Only the name is taken from the dialog; the proposed date and description are stored
    // unchanged.
    algoritmo.AL01_NOME = dialog.NomeAlgoritmo();
    if (!userDB::Insert_AL01(algoritmo)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Nuovo algoritmo"), QStringLiteral("Creazione non riuscita"),
                                          QStringLiteral("L'algoritmo non è stato creato."), userDB::uDB());
        return;
    }
    // After the reload the first row is selected, which may not be the new algorithm.
    RefreshData();
}

void contAlgoritmi::SalvaAlgoritmo()
{
    std::optional<AL01_ALGORITMI> algoritmo = AlgoritmoSelezionato();
    if (!algoritmo)
        return;
    // Key and creation date stay those of the row.
    algoritmo->AL01_NOME = txtNome->text().trimmed();
    algoritmo->AL01_DESCR = txtDescrizione->toPlainText().trimmed();
    if (!userDB::Update_AL01(*algoritmo)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Salva algoritmo"), QStringLiteral("Salvataggio non riuscito"),
                                          QStringLiteral("L'algoritmo non è stato salvato."), userDB::uDB());
        // On failure the fields are refilled from the selected row, which discards the unsaved
        // edits; the selection stays as it was.
        CompilaCampiAlgoritmo(*AlgoritmoSelezionato());
        return;
    }
    RefreshData();
}

void contAlgoritmi::EliminaAlgoritmo()
{
    const QString eol = QStringLiteral("\n");
    if (!mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Algoritmo"), QStringLiteral("Eliminazione Algoritmo"),
                                  QStringLiteral("Stai per eliminare questo algoritmo.") + eol + eol +
                                      QStringLiteral("Se prosegui non potrai più recuperarlo.") + eol + eol +
                                      QStringLiteral("Sicuro di voler cancellare?")))
        return;
    // The selection is read only after the user confirms.
    const std::optional<AL01_ALGORITMI> algoritmo = AlgoritmoSelezionato();
    if (!algoritmo)
        return;

    // The rules and the algorithm go together or not at all.
    if (!userDB::Delete_AL01(*algoritmo)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Elimina Algoritmo"), QStringLiteral("Eliminazione non riuscita"),
                                          QStringLiteral("L'algoritmo non è stato eliminato."), userDB::uDB());
        return;
    }
    mFunz::ShowDialog(QStringLiteral("Algoritmo Eliminato"), QStringLiteral("Eliminazione terminata"),
                      QStringLiteral("L'algoritmo è stato eliminato."), false);
    // The reload runs after the success dialog closes and selects the first remaining algorithm,
    // if there is one.
    RefreshData();
}
