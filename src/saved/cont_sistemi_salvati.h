#pragma once

#include "archive/draw_handover.h"
#include "builder/compact_columns.h"
#include "saved/check_draws.h"
#include "saved/check_summary.h"
#include "saved/saved_grid_painting.h"
#include "saved/system_check.h"
#include "ui/page_container.h"

#include <QDate>
#include <array>
#include <memory>
#include <vector>

class CustButton;
class ListGrid;
class PageHost;
class QComboBox;
class QLabel;
class QLineEdit;
class SavedColumnsModel;
class ListGridModel;

// The saved-systems page. The upper half lists the saved systems, shows the columns and the
// played numbers of the selected one and deletes, renames and exports it; the lower half
// checks it against a draw, chosen by year and date or typed into ten fields, and shows the
// hits of every column, the results by points and the winnings. The archive page hands the
// draw selected in its grid over to the check through CheckDrawTarget.
class contSistemiSalvati : public PageContainer, public SavedPageColors, public CheckDrawTarget {
    Q_OBJECT
public:
    explicit contSistemiSalvati(QWidget* parent = nullptr);
    ~contSistemiSalvati() override;

    // The main window; set when its tab button shows the page.
    PageHost* ParentWindow = nullptr;
    // How many played numbers of the selected system the last check found among the drawn
    // numbers and among the extra numbers.
    qint64 iNumeriVincenti = 0;
    qint64 iExtraVincenti = 0;

    // The columns of the selected system, the k-th in row k of grdColonne.
    const ColonneCompatte& Ridotte() const;

    // The page's opening: its colours and the state of its buttons; raises Open only when a
    // system is selected.
    void OpenPage() override;
    // Refills the list of saved systems and selects the system with that key, or the first
    // one when no system has it.
    void RefreshData(qint64 key);
    // Loads the columns of the saved system with that key into grdColonne. When they cannot be
    // read, the grid holds none, the buttons that act on the system are disabled, and
    // DatiUtenteIlleggibili says why; false then.
    bool CaricaColonneSistema(qint64 key);
    // Refills the list as RefreshData does, but the system it selects shows only its played
    // numbers: its columns, and their check, wait until the user asks for them (the start shows
    // the window first, and leaves its thread free), and so do the buttons that act on it. The
    // page shown, the archive page's draw handed over or another system selected load them.
    void RefreshDataColonneRinviate(qint64 key);
    // Writes the chosen draw's numbers into the ten fields.
    void CompilaCampiDaEstrazione();
    // Checks the selected system's columns against the numbers in the ten fields.
    void VerificaSistema();
    // Puts the selected system back into the builder and shows the builder. Refused, with a
    // message, while the builder is generating.
    void CaricaSistemaInCreaSistemi();
    // Asks, then deletes the selected system with its columns.
    void EliminaSistema();
    // Writes the selected system's columns to a CSV file the user chooses.
    void EsportaInCSV();
    // Asks for a new name of the selected system and stores it.
    void RinominaSistema();
    // Keeps the number typed into one of the ten fields within 1..55.
    void CheckNumero55(QLineEdit* field);
    // Fills the year popup with the years from today's down to 2018 and chooses the first.
    void cboAnno_Open(const QDate& today);

    // The draw as the archive page hands it over.
    int AnnoCount() const override;
    QString AnnoText(int index) const override;
    void SelectAnno(int index) override;
    int ConcorsoCount() const override;
    QString ConcorsoText(int index) const override;
    void SelectConcorso(int index) override;
    void SetNumero(int position, const QString& text) override;
    void SetExtra(int position, const QString& text) override;

    // The sixteen labels, by their index.
    QLabel* lbl(int index) const { return m_labels.at(static_cast<size_t>(index)); }
    // The summary of the last check as the panel shows it.
    RiepilogoVerifica Riepilogo() const;

    ListGrid* grdSistemi = nullptr;
    ListGrid* grdColonne = nullptr;
    CustButton* cmdStampaSistema = nullptr;
    CustButton* cmdStampaProspetto = nullptr;
    CustButton* cmdVerificaSistema = nullptr;
    std::array<QLineEdit*, 5> txtNum{};
    CustButton* cmdCaricaSistema = nullptr;
    ListGrid* lstNumeri = nullptr;
    ListGrid* grdRis = nullptr;
    CustButton* cmdEliminaSistema = nullptr;
    CustButton* cmdEsportaCSV = nullptr;
    QWidget* LnSisSalv = nullptr;
    QComboBox* cboConcorso = nullptr;
    QComboBox* cboAnno = nullptr;
    QWidget* cnvVerifica = nullptr;
    CustButton* cmdRinominaSistema = nullptr;
    std::array<QLineEdit*, 5> txtExt{};

signals:
    // Raised at the end of a refresh that listed at least one system.
    void AfterRefreshData();
    // The columns of a system could not be read: what keeps the user database from being read,
    // in the words of the start's check.
    void DatiUtenteIlleggibili(const QString& problem);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QLabel* addLabel(const QString& caption, const QRect& design, bool bold, Qt::Edges anchors);
    CustButton* addButton(const QString& caption, const QRect& design, Qt::Edges anchors);
    QLineEdit* addNumberField(const QRect& design, const QColor& text);
    // The buttons that act on the selected system, enabled only while one is selected.
    std::vector<CustButton*> selectionButtons() const;
    void setSelectionButtonsEnabled(bool enabled);
    // Below the designed width, the check's button beside its title and the ten fields
    // narrowed alike until their row ends with the list of systems.
    void adattaRigaVerifica();
    // "Col." as wide as the widest number of the columns shown needs, never below its design.
    void adattaColonnaCol();
    // The row record of the selected system; empty when none is selected.
    QVariantMap selectedRecord() const;
    // Shows the played numbers of the selected system.
    void showNumeriGiocati();
    // Loads the waiting columns of the selected system as a selection does, with their check.
    void CaricaColonneRinviate();

    // Points printing at this page's columns and at the main window.
    void setPrintTargets();
    void cmdStampaSistema_Action();
    void cmdStampaProspetto_Action();
    void grdSistemi_Change();
    void cboAnno_Change();
    void cboConcorso_Change();

    std::vector<QLabel*> m_labels;
    std::unique_ptr<ListGridModel> m_sistemi;
    std::unique_ptr<SavedColumnsModel> m_colonne;
    std::unique_ptr<ListGridModel> m_numeriGiocati;
    std::unique_ptr<ListGridModel> m_risultati;
    std::unique_ptr<SistemiPainting> m_sistemiPainting;
    std::unique_ptr<ColonnePainting> m_colonnePainting;
    std::unique_ptr<NumeriPainting> m_numeriPainting;
    std::unique_ptr<RisultatiPainting> m_risultatiPainting;
    std::vector<CheckDraws::Concorso> m_concorsi;
    // The columns that the last print of slips was given; printing keeps pointing at them.
    QList<ClsColonna> m_colonneStampa;
    // While a renamed system's list is refilled, its key: the columns shown stay as they are.
    qint64 m_colonneDaTenere = -1;
    // The selected system's columns wait (RefreshDataColonneRinviate), and while its refresh
    // selects a system, they are to wait.
    bool m_colonneRinviate = false;
    bool m_rinviaColonne = false;
    DrawnNumbers m_drawn;
    Vincite m_vincite;
};
