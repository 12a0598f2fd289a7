#pragma once

#include "archive/draw_handover.h"
#include "builder/board_tools.h"
#include "builder/compact_columns.h"
#include "builder/number_pickers.h"
#include "builder/re_elaboration_mark.h"
#include "builder/run_conditions.h"
#include "builder/system_saving.h"
#include "ui/page_container.h"

#include <QList>

#include <array>
#include <functional>
#include <optional>
#include <span>

class CustButton;
class ElaborazioneSistema;
class GrigliaSistema;
struct MarcheGriglia;
class Numbers55;
class PageHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSlider;
class QTimer;
class contCheckBox;

// The system builder page. At the left the board of the 55 numbers with its tools and the
// rows that pick numbers from statistics or run an algorithm; in the middle the conditions,
// the three user number groups and the board's counters; at the right the run area with the
// guarantee, the four stages and the result grid.
//
// Writes from code run the same handlers as the user's edits: a check box's SetValue raises
// its Action; text fields and sliders are written through ScriviTesto and ImpostaDistanza.
class contCreaSistema : public PageContainer, public BuilderSumTarget
{
    Q_OBJECT
public:
    explicit contCreaSistema(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    PageHost* ParentWindow = nullptr;

    // True when the board, a condition or a group changed since the last run: the next run
    // rebuilds every stage instead of only redoing the reduction. Every write of true counts
    // one change (Changes()), so a run clears the mark only when nothing changed meanwhile.
    ReElaborationMark bSistemaDaRiElaborare;

    // The three user number groups: their numbers (ascending as the group dialog stores
    // them), the least and largest count of them in a column, and whether each is on.
    QList<qint64> GrpNums1;
    QList<qint64> GrpNums2;
    QList<qint64> GrpNums3;
    qint64 GrpNum1Min = 0;
    qint64 GrpNum1Max = 1;
    qint64 GrpNum2Min = 0;
    qint64 GrpNum2Max = 1;
    qint64 GrpNum3Min = 0;
    qint64 GrpNum3Max = 1;
    bool bGrpNum1 = false;
    bool bGrpNum2 = false;
    bool bGrpNum3 = false;
    // The ticks of the twins and fixed-number boxes, which the result grid marks.
    bool bGemelli = false;
    bool bUsaFissa1 = false;
    bool bUsaFissa2 = false;

    // The page's opening: colours, line places, the first reset of the conditions, then Open.
    void OpenPage() override;

    // Refreshes the counters of selected, free and disabled numbers from the board.
    void AggiornaLabel();
    // The example line under the least-gap slider, from the slider's value.
    void CambiaEsempioDistanzaMin();
    // Places the three separator lines for the page's height; where the conditions narrow,
    // the line at their right and the one under them follow.
    void ResizeLine();
    // On a page smaller than designed, gives room to what its anchors leave too little: the
    // conditions narrow so that the result grid shows its column numbers and five numbers
    // whole, their captions set smaller where they would not fit; the run buttons' captions,
    // the stage captions beside their counts and the reset button.
    void ResizeObjects();

    // Every condition box unticked, the groups emptied and off (least 0, largest 1), the range
    // and twin fields "1" and "2", the fixed numbers "0"; once ParentWindow is set the gap
    // sliders go to 4 and 30. The sum fields and the six even/odd splits keep their state.
    void AzzeraCondizioni();
    // True when any of the fifteen condition boxes, the three groups' included, is ticked.
    bool IsCondizionato() const;
    // False locks the page for a run (only cmdFerma enabled), true unlocks it: every input
    // back, each condition's own inputs exactly while its box is ticked.
    void AbilitaOggettiPerElaborazione(bool enable);
    // True while a generation runs, from the lock to the unlock; the board and the
    // conditions must not change then.
    bool ElaborazioneInCorso() const { return m_elaborazioneInCorso; }

    // The conditions of a run as the panel holds them now.
    RunConditions CondizioniElaborazione() const;
    // The board, the guarantee and the conditions as the panel holds them now.
    ImpostazioniSistema ImpostazioniPannello() const;

    // Writes a condition field as the user would, brought within the field's limits first
    // (a field keeps only its first 2 or 3 characters); the field's handler runs also when
    // the text does not change.
    void ScriviTesto(QLineEdit* campo, const QString& testo);
    // Moves a gap slider (within its range); its handler runs also when the value stays.
    void ImpostaDistanza(QSlider* slider, int valore);

    // The sum range as the archive page presets it at the end of a refresh.
    bool SommeAttive() const override;
    void SetSommaMin(const QString& text) override;
    void SetSommaMax(const QString& text) override;

    // Selects on the board the numbers a statistics window sends, skipping any outside
    // 1..55, refreshes the counters and marks the page for re-elaboration. Refused, with a
    // message, while a generation runs; true when the numbers were taken.
    bool ImportaNumeri(const QList<qint64>& numeri);
    // Asks for a text file and selects the numbers of its first line ("3;17;22;48").
    void ImportaNumeriCSV();
    // The file import without the dialog; a file that cannot be read is reported and
    // changes nothing.
    void ImportaNumeriDaFile(const QString& path);
    // How ImportaNumeriCSV asks for the file (an open-file dialog unless replaced); an empty
    // path means the user cancelled.
    void SetFileChooser(std::function<QString()> chooser) { m_fileChooser = std::move(chooser); }

    // Controls, in the order in which the page builds them.
    std::array<QLabel*, 8> lbl{};
    QLabel* lblColRidottoNum = nullptr;
    QLabel* lblColSistRid = nullptr;
    QLabel* lblColIntegraliNum = nullptr;
    QLabel* lblColSistInt = nullptr;
    QLabel* lblColMatriceNum = nullptr;
    QLabel* lblColSistMat = nullptr;
    QLabel* lblColCondizionateNum = nullptr;
    Numbers55* oNumeri = nullptr;
    CustButton* cmdAzzera = nullptr;
    CustButton* cmdSelTutti = nullptr;
    CustButton* cmdDeselAbilitati = nullptr;
    CustButton* cmdSelAbilitati = nullptr;
    QLabel* lblNumSel = nullptr;
    QLabel* lblNumDesel = nullptr;
    QLabel* lblNumDis = nullptr;
    CustButton* cmdRitardatari = nullptr;
    QLineEdit* txtRitardatari = nullptr;
    CustButton* cmdFrequenti = nullptr;
    QLineEdit* txtFrequenti = nullptr;
    QLineEdit* txtEstrazioni = nullptr;
    CustButton* cmdEstrazioni = nullptr;
    QLineEdit* txtSommaMin = nullptr;
    QSlider* sldDistanzaMin = nullptr;
    QLabel* lblDistanzaEsemp = nullptr;
    QSlider* sldDistanzaMax = nullptr;
    QWidget* ln1 = nullptr;
    QComboBox* cboRitardatari = nullptr;
    QComboBox* cboFrequenti = nullptr;
    QComboBox* cboEstrazioni = nullptr;
    QWidget* ln2 = nullptr;
    CustButton* cmdElabora = nullptr;
    CustButton* cmdVisualRidotto = nullptr;
    // The guarantee of the next run: 0 the integral system, 1..3 the guarantees of 4, 3, 2.
    QComboBox* cboRiduzione = nullptr;
    QLabel* lblRiduzione = nullptr;
    QLabel* lblColSistCond = nullptr;
    QProgressBar* prgCond = nullptr;
    QProgressBar* prgRid = nullptr;
    // The result grid of the built system.
    GrigliaSistema* grdSistema = nullptr;
    QProgressBar* prgMat = nullptr;
    QProgressBar* prgInt = nullptr;
    CustButton* cmdFerma = nullptr;
    CustButton* cmdSalvaSistema = nullptr;
    QLineEdit* txtGrp01_11_Min = nullptr;
    QLineEdit* txtGrp01_11_Max = nullptr;
    QLineEdit* txtGrp12_22_Min = nullptr;
    QLineEdit* txtGrp12_22_Max = nullptr;
    QLineEdit* txtGrp23_33_Min = nullptr;
    QLineEdit* txtGrp23_33_Max = nullptr;
    QLineEdit* txtGrp34_44_Min = nullptr;
    QLineEdit* txtGrp34_44_Max = nullptr;
    QLineEdit* txtGrp45_55_Min = nullptr;
    QLineEdit* txtGrp45_55_Max = nullptr;
    CustButton* cmdSelGemelli = nullptr;
    CustButton* cmdInvertiSel = nullptr;
    CustButton* cmdAbilitaTutti = nullptr;
    QLineEdit* txtGemelliMax = nullptr;
    QLineEdit* txtGemelliMin = nullptr;
    CustButton* cmdDisabSel = nullptr;
    CustButton* cmdAzzeraCondizioni = nullptr;
    CustButton* cmdEseguiAlgoritmo = nullptr;
    // The stored algorithms; only the algorithm editor fills it. Each entry's data is the
    // algorithm's row (AL01_ID, AL01_DATA, AL01_NOME, AL01_DESCR) as a QVariantMap.
    QComboBox* cboAlgoritmi = nullptr;
    CustButton* cmdNumeriCasuali = nullptr;
    QLineEdit* txtFissa1 = nullptr;
    QLineEdit* txtSommaMax = nullptr;
    QLineEdit* txtFissa2 = nullptr;
    contCheckBox* chkSomme = nullptr;
    contCheckBox* chkPariDispari = nullptr;
    contCheckBox* chkPariDisp05 = nullptr;
    contCheckBox* chkPariDisp14 = nullptr;
    contCheckBox* chkPariDisp23 = nullptr;
    contCheckBox* chkPariDisp32 = nullptr;
    contCheckBox* chkPariDisp41 = nullptr;
    contCheckBox* chkPariDisp50 = nullptr;
    contCheckBox* chkDistanzaMin = nullptr;
    contCheckBox* chkDistanzaMax = nullptr;
    contCheckBox* chkGrp_01_11 = nullptr;
    contCheckBox* chkGrp_12_22 = nullptr;
    contCheckBox* chkGrp_23_33 = nullptr;
    contCheckBox* chkGrp_34_44 = nullptr;
    contCheckBox* chkGrp_45_55 = nullptr;
    contCheckBox* chkFissa1 = nullptr;
    contCheckBox* chkGemelli = nullptr;
    contCheckBox* chkFissa2 = nullptr;
    QWidget* ln3 = nullptr;
    contCheckBox* chkGrpNum1 = nullptr;
    CustButton* cmdGrpNum1 = nullptr;
    contCheckBox* chkGrpNum2 = nullptr;
    CustButton* cmdGrpNum2 = nullptr;
    contCheckBox* chkGrpNum3 = nullptr;
    CustButton* cmdGrpNum3 = nullptr;

    // --- The generation run (cont_crea_sistema_run.cpp) ------------------------------------

    // The built system: the reduced columns of the last completed run, or the saved system
    // that CaricaRidotte loaded. After a stopped run it is no system: showing and saving
    // stay off until a run completes or a system is loaded.
    const ColonneCompatte& Ridotte() const;
    // Takes a saved system's columns as the built system (refused while a run is on) and
    // makes showing and saving usable again; the grid shows them at VisualizzaRidotto. The
    // panel must already show the saved system's numbers, guarantee and conditions: they
    // are taken as the system's own.
    bool CaricaRidotte(const ColonneCompatte& colonne);
    // Shows the built system in grdSistema, one row per column, in place of what it showed.
    void VisualizzaRidotto();
    // Asks for a name and stores the built system with the settings it was made from, header
    // and columns together; when the panel has changed since, it says first that the system
    // saved is the built one. A failure is said, with its reason, and leaves nothing behind.
    void SalvaSistema();
    // The end of a completed run: unlocks the page and says so.
    void FineElaborazione();
    // The end of a stopped run: counts, captions and bars back to rest, the page unlocked
    // with showing and saving kept off, and the message.
    void FermaElaborazione();

    // The run's stages and lists; tests give it a seeded random source and a clock.
    ElaborazioneSistema* Elaborazione() const { return m_elaborazione; }
    // How SalvaSistema asks for the name (the wNomeSistema dialog unless replaced): the
    // confirmed name, or none when the user cancelled.
    void SetNameAsker(std::function<std::optional<QString>(const QString& proposto)> asker)
    {
        m_nameAsker = std::move(asker);
    }

    // The polling timers of the four stages, 300 ms each, on only while their stage runs.
    QTimer* tmrMatrice = nullptr;
    QTimer* tmrIntegrali = nullptr;
    QTimer* tmrCondizionate = nullptr;
    QTimer* tmrRidotte = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a condition field holds, which says how it is corrected.
    enum class TipoCampo { Somma, Conteggio, Fissa };
    struct CampoCondizione {
        QLineEdit* campo;
        TipoCampo tipo;
        contCheckBox* box;  // the fixed-number box a value of 0 or less unticks
    };
    // A condition's check box (the three groups' included) and the inputs its tick enables;
    // the tick of some is also kept in a page flag, which the result grid marks.
    struct Condizione {
        contCheckBox* box;
        QList<QWidget*> inputs;
        bool* flag = nullptr;
    };
    // What the group dialog edits of one user group.
    struct Gruppo {
        QString titolo;
        qint64& minimo;
        qint64& massimo;
        QList<qint64>& numeri;
    };

    // A control's designed place across the page and its text's designed size.
    struct Disegno {
        QWidget* control;
        int x;
        int larghezza;
        qint64 dimensione = 0;
    };

    void CreateControls();
    // Keeps the designed places of what narrows below the designed width.
    void RegistraDisegno();
    // How much of their designed width the conditions give up at the page's width.
    int CedeCondizioni() const;
    // The conditions' captions at the sizes that fit their narrowed controls.
    void AdattaDidascalieCondizioni();
    void BindEvents();
    void BindConditionEvents();
    // In the order in which the lock enables their inputs.
    QList<Condizione> Condizioni();
    Gruppo GruppoNumeri(int indice);
    const CampoCondizione* Campo(const QLineEdit* campo) const;
    QWidget* HostWindow() const;

    // Shows the states on the board through its operations; the counters are left alone.
    void MostraStati(const BoardTools::Stati& stati);
    // The frame of every board tool: mark, change the board, refresh the counters.
    void ApplicaStrumento(BoardTools::Strumento strumento);
    void ApplicaPicker(NumberPickers::Fonte fonte, const QLineEdit* conteggio, const QComboBox* azione);
    // Selects the numbers within 1..55, refreshes the counters and marks the page.
    void SelezionaNumeri(std::span<const qint64> numeri);
    void RipaintaGriglia();

    void oNumeri_Action();
    void cmdNumeriCasuali_Action();
    void cmdEseguiAlgoritmo_Action();
    void Condizione_Action(const Condizione& condizione);
    void Campo_TextChange(const CampoCondizione& campo);
    void txtFissa_LostFocus(const CampoCondizione& campo);
    void sldDistanzaMin_ValueChanged();
    void sldDistanzaMax_ValueChanged();
    void lblDistanzaEsemp_MouseDown();
    void cmdAzzeraCondizioni_Action();
    void cmdGrpNum_Action(int indice);

    // The generation run.
    void CreaElaborazione();
    void cmdElabora_Action();
    void cmdSalvaSistema_Action();
    // A fixed number of 0 or less (or no number) becomes "0" with its box unticked.
    void ControllaNumeriFissi();
    void AvviaProcessoMatrice();
    // A tick of stage 0..3's timer, also run at once when the stage's worker ends.
    void tmrFase_Action(int fase);
    // The matrix stage's busy bar back to an empty, disabled bar that no longer animates.
    void BarraMatriceARiposo();
    void MostraSistemaPronto(bool pronto);
    MarcheGriglia MarcheAttuali() const;

    // The controls between the two separators of the conditions, and those of the run area
    // that follow its left edge.
    QList<Disegno> m_condizioni;
    QList<Disegno> m_corsia;
    QList<CampoCondizione> m_campi;
    ElaborazioneSistema* m_elaborazione = nullptr;
    std::function<std::optional<QString>(const QString&)> m_nameAsker;
    // The page's count of changes when the run began: a change during the run keeps the
    // re-elaboration mark.
    quint64 m_modificheAllAvvio = 0;
    // What the run under way works on; what the system in Ridotte was made from (the
    // numbers, guarantee and conditions of the run that built it, or those the panel
    // showed when a saved system was loaded).
    ImpostazioniSistema m_impostazioniElaborazione;
    ImpostazioniSistema m_impostazioniRidotte;
    // Ridotte holds a built or loaded system (not what a stopped run left).
    bool m_sistemaPronto = true;
    std::function<QString()> m_fileChooser;
    bool m_elaborazioneInCorso = false;
};
