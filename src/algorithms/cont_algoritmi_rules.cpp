/*
 * Handles the rule half of the page. RefreshDataRegole reloads the rules of an algorithm and
 * selects one of them by key. grdRegole_Change fills the command and typology popups and the range
 * fields from that rule. RegolaDaiCampi merges those fields back into the stored row when a rule
 * is saved or moved. A failed write through userDB shows a failure dialog. A successful write ends
 * in RefreshDataRegole, passing the written rule where there is one, so that rule stays selected.
 */
#include "algorithms/cont_algoritmi.h"

#include "algorithms/algorithm_rows.h"
#include "algorithms/algorithm_rules.h"
#include "archive/archive_grid.h"
#include "builder/algorithm_runner.h"
#include "db/user_store.h"
#include "ui/cust_button.h"
#include "ui/shortened_popup.h"
#include "ui/write_failure_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace {

// The popup row of a stored code; none (-1) for a code outside the popup.
int RigaDelCodice(const QComboBox* popup, qint64 code)
{
    // For the four-entry command popup, code 2 gives row 2, while 4 or -1 give -1 and leave the
    // popup showing no entry.
    return code >= 0 && code < popup->count() ? static_cast<int>(code) : -1;
}

}  // namespace

void contAlgoritmi::RefreshDataRegole(const std::optional<AL01_ALGORITMI>& algoritmo,
                                      const std::optional<AL02_REGOLE>& regola)
{
    // With no algorithm, ElencoRegole receives nullopt and the list keeps only its headings.
    grdRegole->SetContent(RigheAlgoritmi::ElencoRegole(algoritmo ? userDB::GetRs_AL02(*algoritmo) : std::nullopt));
    const GridContent& regole = grdRegole->Content();

    int row = regole.RowCount() > 0 ? 0 : -1;
    if (regola) {
        // Once a rule is asked for, the first row is no longer the default. A key not in the list
        // leaves no row selected and the rule controls disabled.
        row = -1;
        for (int i = 0; i < regole.RowCount(); ++i) {
            if (RigheAlgoritmi::Regola(regole.Tag(i)).AL02_ID == regola->AL02_ID)
                row = i;
        }
    }
    SelezionaRiga(grdRegole, row);
    // Called by hand because SelezionaRiga suppresses the grid's signal.
    grdRegole_Change();
    if (regole.RowCount() > 0)
        emit AfterRefreshDataRegole();
}

void contAlgoritmi::grdRegole_Change()
{
    const int row = grdRegole->SelectedRow();
    if (row < 0) {
        AbilitaCampiRegole(false);
        return;
    }
    const AL02_REGOLE regola = RigheAlgoritmi::Regola(grdRegole->Content().Tag(row));
    {
        // The blockers keep the programmatic selection from counting as a user change.
        // cboTipologia_Change then runs exactly once, by hand, after both popups are set.
        const QSignalBlocker comando(cboComando);
        const QSignalBlocker tipologia(cboTipologia);
        cboComando->setCurrentIndex(RigaDelCodice(cboComando, regola.AL02_COMANDO));
        cboTipologia->setCurrentIndex(RigaDelCodice(cboTipologia, regola.AL02_TIPO));
    }
    cboTipologia_Change();
    // The fields take two characters: a stored range outside 1..55 shows as saving would store it.
    txtDal->setText(QString::number(RegoleAlgoritmo::CheckNumero(QString::number(regola.AL02_DAL))));
    // A stored 0 shows as 1 and a stored 120 as 55.
    txtAl->setText(QString::number(RegoleAlgoritmo::CheckNumero(QString::number(regola.AL02_AL))));

    AbilitaCampiRegole(true);
    // The first rule cannot move up and the last cannot move down. With three rules and row 2
    // selected, 2 + 1 < 3 is false, so cmdGiu stays off.
    cmdSu->setEnabled(row > 0);
    cmdGiu->setEnabled(row + 1 < grdRegole->RowCount());
}

void contAlgoritmi::cboTipologia_Change()
{
    // A popup showing no entry has index -1, which counts as a typology with a range, so the range
    // fields stay visible.
    const bool intervallo = RegoleAlgoritmo::ConIntervallo(cboTipologia->currentIndex());
    for (QWidget* control : std::initializer_list<QWidget*>{lbl(7), lbl(6), txtDal, txtAl})
        control->setVisible(intervallo);
}

AL02_REGOLE contAlgoritmi::RegolaDaiCampi(int row) const
{
    // Starting from the stored row carries its key, owning algorithm and position into the result
    // unchanged.
    AL02_REGOLE regola = RigheAlgoritmi::Regola(grdRegole->Content().Tag(row));
    // A popup that shows no entry (a stored code outside it) keeps the stored code.
    if (cboComando->currentIndex() >= 0)
        regola.AL02_COMANDO = cboComando->currentIndex();
    if (cboTipologia->currentIndex() >= 0)
        regola.AL02_TIPO = cboTipologia->currentIndex();
    // Saved as leaving the fields would have brought them, whether or not they lost the focus.
    regola.AL02_DAL = RegoleAlgoritmo::CheckNumero(txtDal->text());
    regola.AL02_AL = RegoleAlgoritmo::CheckNumero(txtAl->text());
    return regola;
}

void contAlgoritmi::NuovaRegola()
{
    const std::optional<AL01_ALGORITMI> algoritmo = AlgoritmoSelezionato();
    if (!algoritmo)
        return;
    AL02_REGOLE regola;
    regola.AL02_ID_AL01 = algoritmo->AL01_ID;
    // The fraction of the last position is dropped before adding one, so a reported 4 or 4.7 both
    // give 5.
    regola.AL02_POS = std::trunc(userDB::GetRs_LastPosAL02(algoritmo->AL01_ID)) + 1;
    regola.AL02_COMANDO = qint64(BoardTools::Comando::Seleziona);
    regola.AL02_TIPO = qint64(AlgorithmRunner::Tipologia::NumeriPiuRitardatari);
    regola.AL02_DAL = RegoleAlgoritmo::kDalNuovaRegola;
    regola.AL02_AL = RegoleAlgoritmo::kAlNuovaRegola;
    // The insert writes the new key into regola.AL02_ID, which RefreshDataRegole then uses to
    // select the new rule.
    if (!userDB::Insert_AL02(regola, &regola.AL02_ID)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Nuova regola"), QStringLiteral("Inserimento non riuscito"),
                                          QStringLiteral("La regola non è stata aggiunta."), userDB::uDB());
        return;
    }
    RefreshDataRegole(algoritmo, regola);
}

void contAlgoritmi::SalvaRegola()
{
    const int row = grdRegole->SelectedRow();
    if (row < 0)
        return;
    const AL02_REGOLE regola = RegolaDaiCampi(row);
    if (!userDB::Update_AL02(regola)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Salva regola"), QStringLiteral("Salvataggio non riuscito"),
                                          QStringLiteral("La regola non è stata salvata."), userDB::uDB());
        // The fields show the stored rule again.
        grdRegole_Change();
        return;
    }
    // The rule is selected again by its key, with the values just stored.
    RefreshDataRegole(AlgoritmoSelezionato(), regola);
}

void contAlgoritmi::SpostaRegolaGiu() { SpostaRegola(+1); }

void contAlgoritmi::SpostaRegolaSu() { SpostaRegola(-1); }

void contAlgoritmi::SpostaRegola(int offset)
{
    const int row = grdRegole->SelectedRow();
    const int vicina = row + offset;
    // Does nothing when no rule is selected or when the move would go past either end of the list.
    if (row < 0 || vicina < 0 || vicina >= grdRegole->RowCount())
        return;
    // The rule goes with its pending edits; the neighbour as it is stored.
    const AL02_REGOLE regola = RegolaDaiCampi(row);
    if (!userDB::Update_AL02_Scambia(regola, RigheAlgoritmi::Regola(grdRegole->Content().Tag(vicina)))) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Sposta regola"), QStringLiteral("Spostamento non riuscito"),
                                          QStringLiteral("La regola non è stata spostata."), userDB::uDB());
        grdRegole_Change();
        return;
    }
    // The moved rule is selected again by its key, wherever the new order places it.
    RefreshDataRegole(AlgoritmoSelezionato(), regola);
}

void contAlgoritmi::EliminaRegola()
{
    const int row = grdRegole->SelectedRow();
    if (row < 0)
        return;
    if (!userDB::Delete_AL02(RigheAlgoritmi::Regola(grdRegole->Content().Tag(row)))) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Elimina regola"), QStringLiteral("Eliminazione non riuscita"),
                                          QStringLiteral("La regola non è stata eliminata."), userDB::uDB());
        return;
    }
    // No rule is given, so the selection falls back to the first remaining rule.
    RefreshDataRegole(AlgoritmoSelezionato());
}
