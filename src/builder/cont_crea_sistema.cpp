/*
 * Builds the system builder page and routes board edits through one pattern. The handler copies
 * the states in oNumeri->Numeri, changes the copy with a BoardTools, NumberPickers or
 * AlgorithmRunner call, and writes back only the numbers that differ through MostraStati. It then
 * refreshes the counters and sets the re-elaboration mark. Numbers sent by another window or read
 * from a file take the same path through SelezionaNumeri. The constructor binds events and creates
 * the run, then installs the default file chooser that SetFileChooser may replace.
 */
#include "builder/cont_crea_sistema.h"

#include "builder/algorithm_runner.h"
#include "builder/numbers_file.h"
#include "common/numeric_text.h"
#include "db/archive_store.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/m_funz.h"
#include "ui/numbers55.h"
#include "ui/page_host.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

contCreaSistema::contCreaSistema(QWidget* parent) : PageContainer(parent)
{
    setObjectName(QStringLiteral("contCreaSistema"));
    resize(kDesignSize);
    CreateControls();
    BindEvents();
    CreaElaborazione();
    // The dialog's parent is the main window once ParentWindow is set, otherwise this page's
    // window. A cancel yields an empty path, which ImportaNumeriCSV treats as no import.
    m_fileChooser = [this] {
        QFileDialog dialog(HostWindow(), QStringLiteral("Importa numeri da CSV"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(
            {QStringLiteral("All File (*)"), QStringLiteral("CSV File (*.csv)"), QStringLiteral("TXT File (*.txt)")});
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Importa da CSV"));
        // selectedFiles().value(0) gives an empty string if the list is empty.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

void contCreaSistema::BindEvents()
{
    connect(oNumeri, &Numbers55::Action, this, &contCreaSistema::oNumeri_Action);
    // Each tool button maps to one BoardTools operation; cmdSelAbilitati and cmdSelTutti both run
    // SelTutti.
    const struct {
        CustButton* button;
        BoardTools::Strumento strumento;
    } tools[] = {
        {cmdAzzera, BoardTools::Strumento::Azzera},         {cmdSelTutti, BoardTools::Strumento::SelTutti},
        {cmdSelAbilitati, BoardTools::Strumento::SelTutti}, {cmdDeselAbilitati, BoardTools::Strumento::DeselAbilitati},
        {cmdInvertiSel, BoardTools::Strumento::InvertiSel}, {cmdAbilitaTutti, BoardTools::Strumento::AbilitaTutti},
        {cmdDisabSel, BoardTools::Strumento::DisabSel},     {cmdSelGemelli, BoardTools::Strumento::SelGemelli},
    };
    for (const auto& tool : tools) {
        // The operation is captured by value because the table lives only during this call.
        const BoardTools::Strumento strumento = tool.strumento;
        connect(tool.button, &CustButton::Action, this, [this, strumento] { ApplicaStrumento(strumento); });
    }
    connect(cmdNumeriCasuali, &CustButton::Action, this, &contCreaSistema::cmdNumeriCasuali_Action);
    connect(cmdRitardatari, &CustButton::Action, this,
            [this] { ApplicaPicker(NumberPickers::Fonte::Ritardatari, txtRitardatari, cboRitardatari); });
    connect(cmdFrequenti, &CustButton::Action, this,
            [this] { ApplicaPicker(NumberPickers::Fonte::Frequenti, txtFrequenti, cboFrequenti); });
    connect(cmdEstrazioni, &CustButton::Action, this,
            [this] { ApplicaPicker(NumberPickers::Fonte::Estrazioni, txtEstrazioni, cboEstrazioni); });
    connect(cmdEseguiAlgoritmo, &CustButton::Action, this, &contCreaSistema::cmdEseguiAlgoritmo_Action);
    BindConditionEvents();
}

QWidget* contCreaSistema::HostWindow() const
{
    // Before the main window is set, dialogs fall back to this page's own top-level window.
    return ParentWindow ? ParentWindow->HostWindow() : window();
}

void contCreaSistema::AggiornaLabel()
{
    // Called before the three totals are read below.
    oNumeri->GetNumeriStats();
    lblNumSel->setText(QStringLiteral("Numeri selezionati: ") + QString::number(oNumeri->TotNumSelezionati));
    lblNumDesel->setText(QStringLiteral("Numeri liberi: ") + QString::number(oNumeri->TotNumNonSelezionati));
    lblNumDis->setText(QStringLiteral("Numeri disabilitati: ") + QString::number(oNumeri->TotNumDisabilitati));
}

// --- The board and its tools ----------------------------------------------------------------

void contCreaSistema::MostraStati(const BoardTools::Stati& stati)
{
    // Numbers 1..55 index both Numeri and stati directly, and index 0 is not touched. Unchanged
    // numbers are skipped, so only real changes go through the board's operations.
    for (qint64 n = 1; n <= 55; ++n) {
        if (oNumeri->Numeri[n] == stati[n])
            continue;
        // Any state other than selected or disabled deselects the number.
        if (stati[n] == BoardTools::kSelezionato)
            oNumeri->SelezionaNumero(n);
        else if (stati[n] == BoardTools::kDisabilitato)
            oNumeri->DisabilitaNumero(n);
        else
            oNumeri->DeselezionaNumero(n);
    }
}

void contCreaSistema::oNumeri_Action()
{
    AggiornaLabel();
    // The board already changed through the user's click, so only the counters and the mark are
    // left to update.
    bSistemaDaRiElaborare = true;
}

void contCreaSistema::ApplicaStrumento(BoardTools::Strumento strumento)
{
    bSistemaDaRiElaborare = true;
    // The copy keeps the board unchanged until MostraStati writes back the differences.
    BoardTools::Stati stati = oNumeri->Numeri;
    BoardTools::Applica(strumento, stati);
    MostraStati(stati);
    AggiornaLabel();
}

void contCreaSistema::cmdNumeriCasuali_Action()
{
    BoardTools::Stati stati = oNumeri->Numeri;
    BoardTools::NumeriCasuali(stati);
    MostraStati(stati);
    bSistemaDaRiElaborare = true;
    AggiornaLabel();
}

void contCreaSistema::ApplicaPicker(NumberPickers::Fonte fonte, const QLineEdit* conteggio, const QComboBox* azione)
{
    bSistemaDaRiElaborare = true;
    // The count field's text is truncated to a whole number. The combo's index picks which command
    // ApplicaComando applies to the numbers returned.
    const std::vector<qint64> numeri = NumberPickers::Numeri(mDB::DB(), fonte, TruncatedValue(conteggio->text()));
    BoardTools::Stati stati = oNumeri->Numeri;
    BoardTools::ApplicaComando(azione->currentIndex(), numeri, stati);
    MostraStati(stati);
    AggiornaLabel();
}

void contCreaSistema::cmdEseguiAlgoritmo_Action()
{
    bSistemaDaRiElaborare = true;
    // The reset button is pushed before the algorithm is read. Its push therefore stands even when
    // the selected entry yields no algorithm below.
    cmdAzzera->Push();
    const std::optional<AL01_ALGORITMI> algoritmo =
        AlgorithmRunner::AlgoritmoDaTag(cboAlgoritmi->currentData().toMap());
    if (!algoritmo)
        return;
    BoardTools::Stati stati = oNumeri->Numeri;
    AlgorithmRunner::Esegui(mDB::DB(), *algoritmo, stati);
    MostraStati(stati);
    AggiornaLabel();
}

// --- Numbers from other windows and from files -------------------------------------------------

bool contCreaSistema::ImportaNumeri(const QList<qint64>& numeri)
{
    // While a run is on, the numbers are refused and false tells the sending window.
    if (m_elaborazioneInCorso) {
        mFunz::ShowDialog(
            QStringLiteral("Elaborazione in corso"), QStringLiteral("I numeri non sono stati importati."),
            QStringLiteral("Attendi la fine dell'elaborazione del sistema, poi importa di nuovo i numeri."), false);
        return false;
    }
    // The list is copied into a vector so it can be passed as a span.
    SelezionaNumeri(std::vector<qint64>(numeri.begin(), numeri.end()));
    return true;
}

void contCreaSistema::ImportaNumeriCSV()
{
    const QString path = m_fileChooser();
    // A cancel still refreshes the counters but changes nothing on the board.
    if (path.isEmpty()) {
        AggiornaLabel();
        return;
    }
    ImportaNumeriDaFile(path);
}

void contCreaSistema::ImportaNumeriDaFile(const QString& path)
{
    // No value means the file could not be read. The message shows the path with the platform's
    // separators, and the board stays as it was.
    const std::optional<std::vector<qint64>> numeri = NumbersFile::Leggi(path);
    if (!numeri) {
        mFunz::ShowDialog(QStringLiteral("Importa numeri da CSV"), QStringLiteral("Il file non può essere letto."),
                          QStringLiteral("Nessun numero è stato importato da ") + QDir::toNativeSeparators(path) +
                              QStringLiteral("."),
                          false);
        return;
    }
    SelezionaNumeri(*numeri);
}

void contCreaSistema::SelezionaNumeri(std::span<const qint64> numeri)
{
    BoardTools::Stati stati = oNumeri->Numeri;
    // Seleziona is passed as the same kind of index the pickers' combo boxes give ApplicaComando.
    BoardTools::ApplicaComando(static_cast<qint64>(BoardTools::Comando::Seleziona), numeri, stati);
    MostraStati(stati);
    AggiornaLabel();
    bSistemaDaRiElaborare = true;
}

bool contCreaSistema::eventFilter(QObject* watched, QEvent* event)
{
    // Clicks are acted on only for the gap example label. Focus loss is acted on only for line
    // edits listed in m_campi as fixed-number fields. qobject_cast yields null for any other
    // widget, and Campo then finds no entry.
    if (watched == lblDistanzaEsemp && event->type() == QEvent::MouseButtonPress)
        lblDistanzaEsemp_MouseDown();
    else if (event->type() == QEvent::FocusOut) {
        if (const CampoCondizione* campo = Campo(qobject_cast<const QLineEdit*>(watched));
            campo && campo->tipo == TipoCampo::Fissa)
            txtFissa_LostFocus(*campo);
    }
    // The event is always passed on, never consumed, so the widgets still get their clicks and
    // focus changes.
    return PageContainer::eventFilter(watched, event);
}
