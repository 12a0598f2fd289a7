// The builder page's generation run: the build, stop, show and save buttons, the four
// stage timers that show the run's counts, times and progress, and the end of a run.
#include "builder/cont_crea_sistema.h"

#include "builder/builder_result_grid.h"
#include "builder/generation_run.h"
#include "builder/run_helpers.h"
#include "builder/system_grid_model.h"
#include "builder/system_saving.h"
#include "common/numeric_text.h"
#include "db/sql_literals.h"
#include "db/user_store.h"
#include "saved/cont_sistemi_salvati.h"
#include "ui/busy_bar.h"
#include "ui/busy_cursor.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/m_funz.h"
#include "ui/numbers55.h"
#include "ui/page_host.h"
#include "ui/w_nome_sistema.h"
#include "ui/write_failure_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

namespace {

// Runs the builder page's generation and then shows or saves its result. The build button checks
// the selection, disables the page and starts ElaborazioneSistema on a snapshot of the panel's
// settings. Each stage's timer then calls tmrFase_Action, which reads one tick, writes counts,
// times and bar values, and on a stage end starts the next stage's timer. The run ends in
// FineElaborazione or FermaElaborazione. m_sistemaPronto and m_impostazioniRidotte then decide
// whether show and save work, and which settings describe a saved system. Saving asks for a name
// through m_nameAsker and writes the columns while user input is held back.
const QString kTitolo = QStringLiteral("Elaborazione sistema");

// The count labels and captions of the four stages, matrix to reduced columns.
std::array<QLabel*, 4> conteggi(const contCreaSistema& p)
{
    return {p.lblColMatriceNum, p.lblColIntegraliNum, p.lblColCondizionateNum, p.lblColRidottoNum};
}

// Same order as conteggi, so index i is stage i in both arrays.
std::array<QLabel*, 4> etichette(const contCreaSistema& p)
{
    return {p.lblColSistMat, p.lblColSistInt, p.lblColSistCond, p.lblColSistRid};
}

// The same numbers, guarantee and conditions.
bool stesseImpostazioni(const ImpostazioniSistema& a, const ImpostazioniSistema& b)
{
    // TotNumSelezionati is not compared, only the three fields named.
    return a.NumeriSelezionati == b.NumeriSelezionati && a.IdxGaranzia == b.IdxGaranzia
           && a.Condizioni == b.Condizioni;
}

// Drops the user's mouse, keyboard and wheel input to every window while it lives: a long
// write on the UI thread leaves no half-changed page to click on.
class InputSospeso : public QObject
{
public:
    // Installed on the application object, the filter sees events for every object, not only this
    // page.
    InputSospeso() { qApp->installEventFilter(this); }
    // Removing the filter here means input comes back as soon as the holding scope ends.
    ~InputSospeso() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Returning true swallows the event; every other type, such as paint or timer events,
            // passes through.
            return true;
        default:
            return false;
        }
    }
};

}  // namespace

void contCreaSistema::CreaElaborazione()
{
    // Parented to the page, so Qt deletes it with the page, and its destructor stops and joins any
    // worker.
    m_elaborazione = new ElaborazioneSistema(this);
    const std::array<QTimer**, 4> timers = {&tmrMatrice, &tmrIntegrali, &tmrCondizionate, &tmrRidotte};
    const char* const nomi[] = {"tmrMatrice", "tmrIntegrali", "tmrCondizionate", "tmrRidotte"};
    for (int fase = 0; fase < 4; ++fase) {
        QTimer* timer = new QTimer(this);
        timer->setObjectName(QLatin1String(nomi[fase]));
        timer->setInterval(300);
        // Each timer's lambda carries its own stage index; tmrFase_Action ignores the tick when
        // that index is not the running stage.
        connect(timer, &QTimer::timeout, this, [this, fase] { tmrFase_Action(fase); });
        *timers[static_cast<size_t>(fase)] = timer;
    }
    // A stage that has ended is taken at once, not at the next tick.
    connect(m_elaborazione, &ElaborazioneSistema::FaseConclusa, this, [this] {
        // The signal is queued, so the run may have been stopped or moved on before it arrives;
        // the check and the current stage keep the handler on the live stage.
        if (m_elaborazione->InCorso())
            tmrFase_Action(static_cast<int>(m_elaborazione->FaseCorrente()));
    });
    // The grid calls this when it needs marks, so it sees the checkboxes as they are then, not as
    // at setup.
    grdSistema->SetMarche([this] { return MarcheAttuali(); });
    connect(cmdElabora, &CustButton::Action, this, &contCreaSistema::cmdElabora_Action);
    // Ferma only sets a flag; the page reacts at the running stage's next tick, or when its worker
    // ends.
    connect(cmdFerma, &CustButton::Action, m_elaborazione, &ElaborazioneSistema::Ferma);
    connect(cmdSalvaSistema, &CustButton::Action, this, &contCreaSistema::cmdSalvaSistema_Action);
    connect(cmdVisualRidotto, &CustButton::Action, this, &contCreaSistema::VisualizzaRidotto);
    // bDaSalvare is cleared before the dialog opens, so the dialog itself must set it for a name
    // to come back; otherwise the save is cancelled.
    m_nameAsker = [this](const QString& proposto) -> std::optional<QString> {
        wNomeSistema dialog(HostWindow());
        dialog.txtNome->setText(proposto);
        dialog.bDaSalvare = false;
        dialog.ShowModalWithin(HostWindow());
        if (!dialog.bDaSalvare)
            return std::nullopt;
        return dialog.NomeSistema();
    };
}

const ColonneCompatte& contCreaSistema::Ridotte() const
{
    return m_elaborazione->Stato().Ridotte;
}

bool contCreaSistema::CaricaRidotte(const ColonneCompatte& colonne)
{
    // Refused during a run, because the workers write the same Ridotte list.
    if (m_elaborazione->InCorso())
        return false;
    m_elaborazione->Ridotte() = colonne;
    // A loaded system is described by the panel's current settings, which SalvaSistema later
    // compares against.
    m_impostazioniRidotte = ImpostazioniPannello();
    MostraSistemaPronto(true);
    return true;
}

void contCreaSistema::MostraSistemaPronto(bool pronto)
{
    m_sistemaPronto = pronto;
    // During a run the buttons stay as AbilitaOggettiPerElaborazione left them; FineElaborazione
    // calls this again to apply the flag.
    if (!m_elaborazioneInCorso) {
        cmdVisualRidotto->setEnabled(pronto);
        cmdSalvaSistema->setEnabled(pronto);
    }
}

MarcheGriglia contCreaSistema::MarcheAttuali() const
{
    MarcheGriglia marche;
    marche.bGemelli = bGemelli;
    marche.bGrpNum = {bGrpNum1, bGrpNum2, bGrpNum3};
    marche.GrpNums = {GrpNums1, GrpNums2, GrpNums3};
    marche.ColorCheck = {chkGrpNum1->ColorCheck, chkGrpNum2->ColorCheck, chkGrpNum3->ColorCheck};
    marche.bUsaFissa1 = bUsaFissa1;
    marche.bUsaFissa2 = bUsaFissa2;
    marche.txtFissa1 = txtFissa1->text();
    marche.txtFissa2 = txtFissa2->text();
    return marche;
}

// --- Starting and stopping a run ---------------------------------------------------------------

void contCreaSistema::ControllaNumeriFissi()
{
    // A field whose value is not above 0 is rewritten as "0" and its box cleared, so no fixed
    // number stays checked with 0 or less.
    for (const auto& [campo, box] : {std::pair{txtFissa1, chkFissa1}, std::pair{txtFissa2, chkFissa2}}) {
        if (NumericValue(campo->text()) > 0)
            continue;
        ScriviTesto(campo, QStringLiteral("0"));
        box->SetValue(false);
    }
}

void contCreaSistema::cmdElabora_Action()
{
    // The count less one must reach 5: 6 entries pass, 5 are refused.
    if (oNumeri->GetNumeriSelezionati().size() - 1 < 5) {
        mFunz::ShowDialog(kTitolo, QStringLiteral("Numeri insufficienti"),
                          QStringLiteral("Seleziona almeno 5 numeri per elaborare un sistema."), false);
        return;
    }
    // -1 is QComboBox's index when nothing is selected.
    if (cboRiduzione->currentIndex() < 0) {
        mFunz::ShowDialog(kTitolo, QStringLiteral("Riduzione non scelta"),
                          QStringLiteral("Scegli la riduzione del sistema prima di elaborarlo."), false);
        return;
    }
    ControllaNumeriFissi();
    // Controls are disabled before the snapshot, so the settings cannot change under the run.
    AbilitaOggettiPerElaborazione(false);
    AvviaProcessoMatrice();
}

void contCreaSistema::AvviaProcessoMatrice()
{
    // What the run works on, read once, now; the system it builds is described by it.
    m_impostazioniElaborazione = ImpostazioniPannello();
    DatiElaborazione dati;
    dati.NumeriSelezionati = m_impostazioniElaborazione.NumeriSelezionati;
    dati.bSistemaDaRiElaborare = bSistemaDaRiElaborare;
    dati.bIsCondizionato = IsCondizionato();
    dati.Condizioni = m_impostazioniElaborazione.Condizioni;
    dati.iGaranziaRidotto = m_impostazioniElaborazione.IdxGaranzia;
    // TotNumSelezionati is derived from the snapshot, not read from the panel.
    m_impostazioniElaborazione.TotNumSelezionati = dati.TotNumSelezionati();
    // The change count at start lets the end of the run clear the rebuild flag only when nothing
    // changed during the run.
    m_modificheAllAvvio = bSistemaDaRiElaborare.Changes();

    // Avvia empties Ridotte, so the grid is cleared to match.
    grdSistema->Modello()->Svuota();
    for (int fase = 0; fase < 4; ++fase) {
        conteggi(*this)[static_cast<size_t>(fase)]->setText(QStringLiteral("0"));
        etichette(*this)[static_cast<size_t>(fase)]->setText(RunHelpers::EtichettaFase(fase, 0));
    }
    // For the whole matrix stage the bar runs without a measure.
    prgMat->setEnabled(true);
    // A 0 to 0 range puts QProgressBar into its busy display.
    prgMat->setRange(0, 0);
    MostraSistemaPronto(false);
    m_elaborazione->Avvia(std::move(dati));
    // Started after Avvia, so the first tick already finds the matrix stage running.
    tmrMatrice->start();
}

void contCreaSistema::tmrFase_Action(int fase)
{
    // Stale ticks, or those of another stage's timer, do nothing.
    if (!m_elaborazione->InCorso() || static_cast<int>(m_elaborazione->FaseCorrente()) != fase)
        return;
    QTimer* const timers[] = {tmrMatrice, tmrIntegrali, tmrCondizionate, tmrRidotte};
    // TickFase may also join the worker and start the next stage.
    const ElaborazioneSistema::Tick tick = m_elaborazione->TickFase();
    if (tick.esito == ElaborazioneSistema::Esito::Fermata) {
        timers[fase]->stop();
        FermaElaborazione();
        return;
    }
    QProgressBar* const barre[] = {prgMat, prgInt, prgCond, prgRid};
    // Rows up to the current stage are rewritten; later rows keep the "0" set at start, so at
    // stage 2 the matrix, integral and conditioned counts change.
    for (size_t riga = 0; riga <= static_cast<size_t>(fase); ++riga)
        conteggi(*this)[riga]->setText(mDB::FormatNumber(static_cast<double>(tick.elementi[riga]), 0));
    etichette(*this)[static_cast<size_t>(fase)]->setText(RunHelpers::EtichettaFase(fase, tick.secondi));
    // The matrix stage has no measure, so its bar keeps the busy display.
    if (fase > 0)
        barre[fase]->setValue(RunHelpers::ValoreBarra(tick.presi, tick.elementiIngresso));
    if (tick.esito == ElaborazioneSistema::Esito::InCorso)
        return;

    // Stopped before any next timer starts, so at most one timer runs.
    timers[fase]->stop();
    if (fase == 0) {
        BarraMatriceARiposo();
        prgInt->setValue(0);
    } else {
        barre[fase]->setValue(0);
    }
    if (tick.esito == ElaborazioneSistema::Esito::Terminata) {
        // The rebuild flag is cleared only if its change count is unchanged since the start.
        bSistemaDaRiElaborare.ClearUnlessChangedSince(m_modificheAllAvvio);
        // The saved system will be described by the settings it was built with, not by the panel's
        // current ones.
        m_impostazioniRidotte = m_impostazioniElaborazione;
        m_sistemaPronto = true;
        FineElaborazione();
        return;
    }
    // Only on the move into the conditioned stage (index 2) do all four bars get a maximum of 100.
    if (fase + 1 == 2) {
        for (QProgressBar* barra : barre)
            barra->setMaximum(100);
    }
    // fase is at most 2 here, because an end at stage 3 returns as Terminata above.
    timers[fase + 1]->start();
}

// Once the matrix stage is over, nothing on the page moves until the next run.
void contCreaSistema::BarraMatriceARiposo()
{
    PutBusyBarAtRest(*prgMat);
    prgMat->setEnabled(false);
}

void contCreaSistema::FineElaborazione()
{
    AbilitaOggettiPerElaborazione(true);
    // Applies the flag set above now that the run no longer disables the buttons.
    MostraSistemaPronto(m_sistemaPronto);
    mFunz::ShowDialog(kTitolo, QStringLiteral("Elaborazione terminata"),
                      QStringLiteral("Il sistema è stato elaborato correttamente."), false);
}

void contCreaSistema::FermaElaborazione()
{
    for (int fase = 0; fase < 4; ++fase) {
        conteggi(*this)[static_cast<size_t>(fase)]->setText(QStringLiteral("0"));
        etichette(*this)[static_cast<size_t>(fase)]->setText(RunHelpers::EtichettaFaseFermata(fase));
    }
    BarraMatriceARiposo();
    for (QProgressBar* barra : {prgInt, prgCond, prgRid})
        barra->setValue(0);
    AbilitaOggettiPerElaborazione(true);
    // What the stopped run left in the lists is no system to show or save.
    MostraSistemaPronto(false);
    mFunz::ShowDialog(kTitolo, QStringLiteral("Elaborazione annullata"),
                      QStringLiteral("Il sistema è annullato durante l'elaborazione."), false);
}

// --- Showing and saving the built system ----------------------------------------------------------

void contCreaSistema::VisualizzaRidotto()
{
    // The grid is left empty during a run or when no system is ready, rather than showing a
    // partial list.
    if (m_elaborazione->InCorso() || !m_sistemaPronto) {
        grdSistema->Modello()->Svuota();
        return;
    }
    grdSistema->Modello()->Riempi(Ridotte());
}

void contCreaSistema::cmdSalvaSistema_Action()
{
    ControllaNumeriFissi();
    SalvaSistema();
}

void contCreaSistema::SalvaSistema()
{
    if (m_elaborazione->InCorso() || !m_sistemaPronto)
        return;
    const QString titolo = QStringLiteral("Salva sistema");
    // Only a warning: the save still goes ahead with the settings of the last build.
    if (!stesseImpostazioni(ImpostazioniPannello(), m_impostazioniRidotte))
        mFunz::ShowDialog(titolo, QStringLiteral("Il sistema salvato sarà quello elaborato per ultimo."),
                          QStringLiteral("Numeri, condizioni o riduzione sono cambiati dopo l'elaborazione: il "
                                         "sistema viene salvato con i numeri, le condizioni e la riduzione con cui è "
                                         "stato elaborato. Per salvare le scelte attuali, elabora di nuovo il sistema."),
                          false);
    // The header takes its settings from the last build, the column count of Ridotte and today's
    // date.
    SS01_SISTEMI intestazione = IntestazioneSistema(m_impostazioniRidotte, Ridotte().size(), QDate::currentDate());

    const std::optional<QString> nome = m_nameAsker(NomeSistemaProposto(intestazione));
    // A cancelled name dialog writes nothing.
    if (!nome)
        return;
    intestazione.SS01_NOME = *nome;
    bool salvato = false;
    {
        // Millions of columns take seconds to write.
        const BusyCursor attesa;
        // Both guards end with this block, so the cursor and input are back before any dialog
        // below.
        const InputSospeso sospeso;
        salvato = SalvaColonneSistema(intestazione, Ridotte());
    }
    if (!salvato) {
        mFunz::ShowDialogScritturaFallita(titolo, QStringLiteral("Il sistema non è stato salvato."),
                                          QStringLiteral("Nessuna parte del sistema è stata scritta."), userDB::uDB());
        return;
    }
    // The saved-systems page is refreshed only when the parent window has one.
    if (ParentWindow && ParentWindow->PaginaSistemiSalvati())
        ParentWindow->PaginaSistemiSalvati()->RefreshData(0);
}
