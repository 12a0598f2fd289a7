#pragma once

#include "db/records.h"
#include "matrices/matrici_colors.h"
#include "matrices/matrix_columns.h"
#include "matrices/matrix_development.h"
#include "ui/page_container.h"

#include <QList>
#include <QVariantMap>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class ArchiveGrid;
class contCheckBox;
class CustButton;
class MatriciCellPainting;
enum class MatriciGridKind;
class ListGrid;
class ModelloColonneMatrice;
class Numbers55light;
class PageHost;
class QLabel;
class QLineEdit;

// The matrix systems page. Left: the list of matrices, filtered by guarantee, with the
// header of the selected one. Middle: the selected matrix's columns with their editor and
// the import from a text file. Right: the board on which the numbers are picked, the
// development of the selected matrix on them and its saving as a saved system.
// The selected row of grdSistemi is the current matrix, its row's tag holding the stored
// header; the selected row of grdColonne is the current column, one of the matrix's columns
// as last loaded.
class contMatrici : public PageContainer, public MatriciColors {
    Q_OBJECT
public:
    // The size at which the page's controls are laid out and anchored.
    static constexpr QSize kPageDesignSize{1105, 700};

    explicit contMatrici(QWidget* parent = nullptr);
    ~contMatrici() override;

    // The main window, set when the page opens and when its tab is pressed.
    PageHost* ParentWindow = nullptr;

    // The page's opening: its colours and separator lines, then Open.
    void OpenPage() override;

    // Reloads the list of matrices and selects the one with the key given (the first row
    // when none has it). Only the matrices whose "Garanzia del" is in garanzieDel are
    // listed; with no guarantee given every matrix is listed and the three guarantee boxes
    // are ticked again.
    void RefreshData(qint64 key, const QList<qint64>& garanzieDel);
    // Reloads the list as RefreshData does with every matrix listed, but the matrix it selects
    // shows only its header: its columns wait until the page is shown (the start shows the
    // window first, and leaves its thread free).
    void RefreshDataColonneRinviate(qint64 key);
    // Places the two separator lines beside their grids, along the page's height.
    void ResizeLine();

    // The matrix header.
    void NuovoSistema();
    void AbilitaCampiSistema(bool enable);
    void EliminaSistema();
    void AzzeraCampiSistema();
    void SalvaSistema();
    void CompilaCampiSistema(const QVariantMap& row);
    // Holds the field's number within 1..5.
    void CheckNumeroDa1a5(QLineEdit* field);

    // The columns of the current matrix.
    void RefreshDataColonne(const SS03_SISTEMI_MATRICE& matrice, const SS04_MATRICE& colonna);
    // Fills grdColonne with the matrix's columns and selects the column idColonna (the first
    // row when it is not among them).
    void CaricaColonneSistema(qint64 idMatrice, qint64 idColonna);
    void NuovaColonna();
    void SalvaColonna();
    void SpostaColonnaGiu();
    void SpostaColonnaSu();
    void EliminaColonna();
    void AbilitaCampiColonne(bool enable);
    void AzzeraCampiColonne();
    void CompilaCampiColonne(const SS04_MATRICE& colonna);
    // Holds a position field within 1..the total of numbers typed in txtTotNum.
    void CheckNumero(QLineEdit* field);
    // Appends the columns of a text file to the current matrix, after its last column.
    void ImportaColonneDaFileCSV();

    // The picked numbers, the development and its saving.
    void AggiornaLabel();
    void SviluppaSistema();
    void OptGarSisMatrici();
    void SalvaNeiSistemiSalvati();

    // The columns that grdColonne shows, as last loaded.
    const ColonneMatrice& Colonne() const { return m_colonne; }
    // The development that grdSviluppo shows; none before the first one.
    const std::optional<SviluppoMatrice>& Sviluppo() const { return m_sviluppo; }

    QLabel* lbl(int index) const { return m_labels.at(static_cast<size_t>(index)); }

    contCheckBox* optGar2 = nullptr;
    contCheckBox* optGar3 = nullptr;
    contCheckBox* optGar4 = nullptr;
    ArchiveGrid* grdSistemi = nullptr;
    QLineEdit* txtNome = nullptr;
    QLineEdit* txtTotNum = nullptr;
    QLineEdit* txtGarDel = nullptr;
    QLineEdit* txtConXnum = nullptr;
    QLineEdit* txtTotCol = nullptr;
    CustButton* cmdEliminaSistema = nullptr;
    CustButton* cmdSalvaSistema = nullptr;
    CustButton* cmdNuovoSistema = nullptr;
    QWidget* ln1 = nullptr;

    CustButton* cmdImpColDaFile = nullptr;
    ListGrid* grdColonne = nullptr;
    QLineEdit* txtNum1 = nullptr;
    QLineEdit* txtNum2 = nullptr;
    QLineEdit* txtNum3 = nullptr;
    QLineEdit* txtNum4 = nullptr;
    QLineEdit* txtNum5 = nullptr;
    CustButton* cmdEliminaColonna = nullptr;
    CustButton* cmdSu = nullptr;
    CustButton* cmdGiu = nullptr;
    CustButton* cmdSalvaColonna = nullptr;
    CustButton* cmdNuovaColonna = nullptr;
    QWidget* ln2 = nullptr;

    Numbers55light* oNumeri = nullptr;
    CustButton* cmdAzzera = nullptr;
    CustButton* cmdNumeriCasuali = nullptr;
    CustButton* cmdSviluppo = nullptr;
    ListGrid* grdSviluppo = nullptr;
    CustButton* cmdSalvaSviluppo = nullptr;

signals:
    // Raised at the end of a reload that listed at least one matrix.
    void AfterRefreshData();
    // Raised at the end of RefreshDataColonne.
    void AfterRefreshDataColonne();
    // The columns of a matrix could not be read: what keeps the user database from being read,
    // in the words of the start's check.
    void DatiUtenteIlleggibili(const QString& problem);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void addLabel(int index, const char* caption, const QRect& design, Qt::Edges anchors);
    QLineEdit* addField(const QRect& design, Qt::Edges anchors, Qt::Alignment alignment);
    CustButton* addButton(const char* name, const char* caption, const QRect& design, Qt::Edges anchors,
                          void (contMatrici::*action)());
    // Places a grid of the page in its font; gives the painting of its cells in the page's colours.
    const MatriciCellPainting* placeGrid(ListGrid* grid, MatriciGridKind kind, const QRect& design,
                                         Qt::Edges anchors, const QFont& font);
    // A grid of five values a row with its numbering column, over the model.
    ListGrid* addColumnsGrid(MatriciGridKind kind, ModelloColonneMatrice* model, const QRect& design,
                             Qt::Edges anchors, const QFont& font);

    void grdSistemi_Change();
    void grdColonne_Change();
    void grdSviluppo_Change();
    void cmdAzzera_Action();
    void cmdNumeriCasuali_Action();
    // Moves the selected column one row up (-1) or down (+1).
    void SpostaColonna(int verso);

    std::optional<QVariantMap> MatriceCorrente() const;
    std::optional<SS04_MATRICE> ColonnaCorrente() const;
    std::vector<QLineEdit*> CampiPosizione() const;

    std::array<QLabel*, 14> m_labels{};
    std::vector<std::unique_ptr<MatriciCellPainting>> m_painting;
    ModelloColonneMatrice* m_modelloColonne = nullptr;
    ModelloColonneMatrice* m_modelloSviluppo = nullptr;
    ColonneMatrice m_colonne;
    std::optional<SviluppoMatrice> m_sviluppo;
    // The selected matrix's columns wait (RefreshDataColonneRinviate), and while its reload
    // selects a matrix, they are to wait.
    bool m_colonneRinviate = false;
    bool m_rinviaColonne = false;
};
