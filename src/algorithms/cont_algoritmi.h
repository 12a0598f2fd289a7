#pragma once

#include "db/records.h"
#include "ui/page_container.h"

#include <QColor>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

class ArchiveCellPainter;
class ArchiveGrid;
class CustButton;
class PageHost;
class PopupAccorciato;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The algorithm editor page. The left half lists the stored algorithms with the name and
// description of the selected one; the right half lists its rules, in the order in which the
// builder applies them, with the command, typology and range of the selected rule. Every
// refresh of the algorithm list also refills the builder's algorithm popup.
class contAlgoritmi : public PageContainer {
    Q_OBJECT
public:
    // The size at which the page's controls are laid out; the main window shows it larger.
    static constexpr QSize kLayoutSize{1200, 700};

    explicit contAlgoritmi(QWidget* parent = nullptr);
    ~contAlgoritmi() override;

    // Row colours of both lists.
    QColor ColorRowBack{QRgb(0xFFFFFF)};
    QColor ColorRowBackAlt{QRgb(0xFFFBEC)};
    QColor ColorRowBackSel{QRgb(0x0F7FFE)};
    QColor ColorCellText{QRgb(0x222222)};
    QColor ColorCellTextSel{QRgb(0xFFFFFF)};

    // The main window; set by its handler of Open.
    PageHost* ParentWindow = nullptr;

    // The page's opening: its colours, the rule controls disabled, the dividing line placed,
    // then Open.
    void OpenPage() override;

    // Reloads the algorithm list and the builder's popup and selects the first algorithm.
    void RefreshData();
    void AbilitaCampiRegole(bool enabled);
    // Places the dividing line 10 pixels right of the algorithm list.
    void ResizeLine();
    // Places the three algorithm buttons under the list: "Elimina" at its left edge, "Nuovo"
    // at its right edge and "Salva" 12 pixels left of "Nuovo", 150 pixels wide as designed;
    // where the list is narrower than designed they narrow alike, so that none covers another.
    void PlaceAlgorithmButtons();
    // Asks a name and stores a new algorithm.
    void NuovoAlgoritmo();
    void AbilitaCampiAlgoritmo(bool enabled);
    // After a confirmation deletes the selected algorithm with its rules.
    void EliminaAlgoritmo();
    void AzzeraCampiAlgoritmo();
    // Stores the name and description of the fields into the selected algorithm.
    void SalvaAlgoritmo();
    // Lists the rules of the algorithm (none: an empty list) and selects the rule with the
    // key of `regola`, or the first rule when none is given.
    void RefreshDataRegole(const std::optional<AL01_ALGORITMI>& algoritmo,
                           const std::optional<AL02_REGOLE>& regola = std::nullopt);
    // Adds a rule after the last one of the selected algorithm.
    void NuovaRegola();
    // Stores the rule fields into the selected rule.
    void SalvaRegola();
    // Moves the selected rule one place later or earlier, storing its fields with it.
    void SpostaRegolaGiu();
    void SpostaRegolaSu();
    void EliminaRegola();
    // Brings a range field within 1..55.
    void CheckNumero(QLineEdit* field);

    // The labels, by their designed index.
    QLabel* lbl(int index) const { return m_labels.at(static_cast<size_t>(index)); }

    ArchiveGrid* grdAlgoritmi = nullptr;
    ArchiveGrid* grdRegole = nullptr;
    PopupAccorciato* cboComando = nullptr;
    PopupAccorciato* cboTipologia = nullptr;
    QLineEdit* txtDal = nullptr;
    QLineEdit* txtAl = nullptr;
    CustButton* cmdSalvaRegola = nullptr;
    CustButton* cmdEliminaRegola = nullptr;
    CustButton* cmdSu = nullptr;
    CustButton* cmdGiu = nullptr;
    QWidget* ln1 = nullptr;
    QLineEdit* txtNome = nullptr;
    QPlainTextEdit* txtDescrizione = nullptr;
    CustButton* cmdSalvaAgoritmo = nullptr;
    CustButton* cmdEliminaAlgoritmo = nullptr;
    CustButton* cmdNuovoAlgoritmo = nullptr;
    CustButton* cmdNuovaRegola = nullptr;

signals:
    void AfterRefreshData();
    void AfterRefreshDataRegole();

protected:
    // Fields cut or clamp their text whenever they lose the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void grdAlgoritmi_Change();
    // The name and description fields show the algorithm as stored.
    void CompilaCampiAlgoritmo(const AL01_ALGORITMI& algoritmo);
    void grdRegole_Change();
    void cboTipologia_Change();

    // The algorithm of the selected row of the list; none when no row is selected.
    std::optional<AL01_ALGORITMI> AlgoritmoSelezionato() const;
    // The rule of the given row with the command, typology and range that the fields hold.
    AL02_REGOLE RegolaDaiCampi(int row) const;
    // Moves the selected rule by one row, up (-1) or down (+1).
    void SpostaRegola(int offset);
    // Selects a row of a list (-1: none) without raising its change; the caller runs the
    // list's handler itself, so that it runs once whatever the selection was.
    static void SelezionaRiga(ArchiveGrid* grid, int row);

    std::vector<QLabel*> m_labels;
    std::vector<std::unique_ptr<ArchiveCellPainter>> m_painting;
};
