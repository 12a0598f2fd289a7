/*
 * A page for matrix systems with three panels. On the left, SS03 headers are listed, filtered by
 * three guarantee check boxes, with fields to edit the selected header. In the middle, the
 * selected matrix's columns are shown as five positions each and can be edited, moved, added,
 * deleted or imported from CSV. On the right, numbers picked on a 55-number board are developed
 * through the matrix into columns that can be saved among the saved systems. Selection drives the
 * loading: RefreshData fills the matrix grid and selects a row, grdSistemi_Change fills the header
 * fields and loads the columns into m_colonne, and grdColonne_Change fills the position fields. A
 * failed write shows mFunz::ShowDialogScritturaFallita and reloads nothing, while a successful one
 * reloads from the database.
 */
#include "matrices/cont_matrici.h"

#include "archive/archive_grid.h"
#include "builder/system_saving.h"
#include "common/debug_log.h"
#include "common/numeric_text.h"
#include "db/database_check.h"
#include "db/user_store.h"
#include "matrices/matrici_cell_painting.h"
#include "matrices/matrix_columns_file.h"
#include "matrices/matrix_grid_model.h"
#include "matrices/random_pick.h"
#include "saved/cont_sistemi_salvati.h"
#include "ui/anchors.h"
#include "ui/busy_cursor.h"
#include "ui/cont_check_box.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/file_dialogs.h"
#include "ui/m_color.h"
#include "ui/m_funz.h"
#include "ui/numbers55_light.h"
#include "ui/page_host.h"
#include "ui/w_nome_sistema.h"
#include "ui/write_failure_dialog.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStringList>

#include <cmath>

namespace {

// Edge pairs that CreateControls passes to Anchors::Set for its controls.
const Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
const Qt::Edges kLeftBottom = Qt::LeftEdge | Qt::BottomEdge;
const Qt::Edges kRightTop = Qt::RightEdge | Qt::TopEdge;
const Qt::Edges kRightBottom = Qt::RightEdge | Qt::BottomEdge;

// The title of every dialog of the CSV import.
const QString kTitoloImporta = QStringLiteral("Importa Colonne da file CSV");

// Copies the widget's palette and changes one role, so the other roles keep their values.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// Builds a header from a grid row's tag. Only these six fields are set. A missing key gives 0 or
// an empty string, because an invalid QVariant converts that way.
SS03_SISTEMI_MATRICE RecordMatrice(const QVariantMap& row)
{
    SS03_SISTEMI_MATRICE rec;
    rec.SS03_ID = row.value(QStringLiteral("SS03_ID")).toLongLong();
    rec.SS03_NOME = row.value(QStringLiteral("SS03_NOME")).toString();
    rec.SS03_TOT_NUMERI = row.value(QStringLiteral("SS03_TOT_NUMERI")).toLongLong();
    rec.SS03_GARANZIA_DEL = row.value(QStringLiteral("SS03_GARANZIA_DEL")).toLongLong();
    rec.SS03_GARANZIA_CON = row.value(QStringLiteral("SS03_GARANZIA_CON")).toLongLong();
    rec.SS03_TOT_COLONNE = row.value(QStringLiteral("SS03_TOT_COLONNE")).toLongLong();
    return rec;
}

}  // namespace

contMatrici::contMatrici(QWidget* parent) : PageContainer(parent)
{
    setObjectName(QStringLiteral("contMatrici"));
    resize(kPageDesignSize);
    // The controls must exist before grdColonne_Change reads the grids and enables the buttons.
    CreateControls();
    // No matrix and no column is current until the first reload.
    grdColonne_Change();
}

contMatrici::~contMatrici() = default;

// --- Controls ---------------------------------------------------------------------------------

// Labels 0 to 2 are the panel titles, 9 to 13 the centred headings of the position fields.
void contMatrici::addLabel(int index, const char* caption, const QRect& design, Qt::Edges anchors)
{
    // The font's third argument is true only for titles 0 to 2. OpenPage later replaces the white
    // text colour set here with the theme's colour.
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 14, index <= 2));
    // Index 8, the count of selected numbers, is left-aligned like the field headings 3 to 7.
    label->setAlignment((index >= 9 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    SetPaletteColor(label, QPalette::WindowText, QColor(0xFFFFFF));
    label->setGeometry(design);
    Anchors::Set(label, anchors, kPageDesignSize);
    m_labels[static_cast<size_t>(index)] = label;
}

QLineEdit* contMatrici::addField(const QRect& design, Qt::Edges anchors, Qt::Alignment alignment)
{
    // Fields start disabled. AbilitaCampiSistema and AbilitaCampiColonne enable them once a row is
    // selected.
    auto* field = new QLineEdit(this);
    field->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 14, false));
    field->setAlignment(alignment);
    SetPaletteColor(field, QPalette::Text, QColor(0x191919));
    SetPaletteColor(field, QPalette::Base, QColor(0xFEFEFE));
    field->setEnabled(false);
    field->setGeometry(design);
    Anchors::Set(field, anchors, kPageDesignSize);
    return field;
}

CustButton* contMatrici::addButton(const char* name, const char* caption, const QRect& design, Qt::Edges anchors,
                                   void (contMatrici::*action)())
{
    // Each button's Action signal is connected here to the member function passed in, so a button
    // runs its action only once per press.
    auto* button = new CustButton(this);
    button->setObjectName(QString::fromUtf8(name));
    button->SetCaption(QString::fromUtf8(caption));
    button->setGeometry(design);
    Anchors::Set(button, anchors, kPageDesignSize);
    connect(button, &CustButton::Action, this, action);
    return button;
}

const MatriciCellPainting* contMatrici::placeGrid(ListGrid* grid, MatriciGridKind kind, const QRect& design,
                                                  Qt::Edges anchors, const QFont& font)
{
    // The page owns the painting object in m_painting, and the grid receives a pointer to it. That
    // object lives as long as the page.
    grid->setFont(font);
    grid->setGeometry(design);
    Anchors::Set(grid, anchors, kPageDesignSize);
    m_painting.push_back(std::make_unique<MatriciCellPainting>(kind, *this, *grid));
    return m_painting.back().get();
}

// The column and development grids share their columns and their 25-pixel rows.
ListGrid* contMatrici::addColumnsGrid(MatriciGridKind kind, ModelloColonneMatrice* model, const QRect& design,
                                      Qt::Edges anchors, const QFont& font)
{
    auto* grid = new ListGrid(25, this);
    grid->setModel(model);
    grid->SetColumnWidths(QStringLiteral("50,*,*,*,*,*,*,*"));
    grid->SetCellPainter(placeGrid(grid, kind, design, anchors, font));
    return grid;
}

void contMatrici::CreateControls()
{
    // Used for the matrix grid, which follows every edge of the page.
    const Qt::Edges all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

    // Left: the matrices and the header of the current one.
    addLabel(0, "Sistemi con Matrice", QRect(5, 0, 400, 24), kLeftTop);
    // Every box starts checked, so the list starts unfiltered. Any box's Action rebuilds the
    // filter from all three boxes in OptGarSisMatrici.
    const auto addBox = [this](const char* caption, int left) {
        auto* box = new contCheckBox(this);
        box->SetCaption(QString::fromUtf8(caption));
        box->TextFont = QStringLiteral("System");
        box->TextSize = 14;
        box->ColorCheck = QColor(0x0080FF);
        box->ColorBackCheck = QColor(0xFFFFFF);
        box->ColorBorder = QColor(0x666666);
        box->ColorText = QColor(0xFFFFFE);
        box->ColorDisabled = QColor(0xC0C0C0);
        // Wider than designed, so that the caption in this system font shows whole.
        box->setGeometry(left, 30, 128, 20);
        box->SetValue(true);
        connect(box, &contCheckBox::Action, this, &contMatrici::OptGarSisMatrici);
        return box;
    };
    optGar2 = addBox("Garanzia del 2", 5);
    optGar3 = addBox("Garanzia del 3", 137);
    optGar4 = addBox("Garanzia del 4", 269);
    grdSistemi = new ArchiveGrid(this);
    grdSistemi->SetCellPainter(placeGrid(grdSistemi, MatriciGridKind::Sistemi, QRect(5, 60, 450, 480), all,
                                         ControlStyle::Font(QStringLiteral("Open Sans"), 14, false)));
    addLabel(3, "Nome", QRect(5, 542, 450, 28), kLeftBottom);
    txtNome = addField(QRect(5, 567, 450, 28), kLeftBottom | Qt::RightEdge, Qt::AlignLeft);
    addLabel(4, "Tot.Numeri", QRect(5, 597, 100, 28), kLeftBottom);
    txtTotNum = addField(QRect(5, 622, 100, 30), kLeftBottom, Qt::AlignCenter);
    addLabel(5, "Garanzia del", QRect(117, 597, 100, 28), kLeftBottom);
    txtGarDel = addField(QRect(117, 622, 100, 30), kLeftBottom, Qt::AlignCenter);
    addLabel(6, "con X numeri", QRect(229, 597, 100, 28), kLeftBottom);
    txtConXnum = addField(QRect(229, 622, 100, 30), kLeftBottom, Qt::AlignCenter);
    addLabel(7, "Tot.Colonne", QRect(341, 597, 100, 28), kLeftBottom);
    txtTotCol = addField(QRect(341, 622, 100, 30), kLeftBottom, Qt::AlignCenter);
    cmdEliminaSistema = addButton("cmdEliminaSistema", "Elimina sistema", QRect(5, 665, 130, 30), kLeftBottom,
                                  &contMatrici::EliminaSistema);
    cmdSalvaSistema = addButton("cmdSalvaSistema", "Salva sistema", QRect(183, 665, 130, 30), kRightBottom,
                                &contMatrici::SalvaSistema);
    cmdNuovoSistema = addButton("cmdNuovoSistema", "Nuovo sistema", QRect(325, 665, 130, 30), kRightBottom,
                                &contMatrici::NuovoSistema);

    // Middle: the columns of the current matrix.
    addLabel(1, "Colonne Matrice", QRect(467, 0, 318, 24), kRightTop);
    cmdImpColDaFile = addButton("cmdImpColDaFile", "Importa colonne da file", QRect(467, 25, 319, 30), kRightTop,
                                &contMatrici::ImportaColonneDaFileCSV);
    m_modelloColonne = new ModelloColonneMatrice(this);
    grdColonne = addColumnsGrid(MatriciGridKind::Colonne, m_modelloColonne, QRect(467, 60, 319, 535),
                                kRightTop | Qt::BottomEdge, ControlStyle::Font(QStringLiteral("System"), 14, false));
    // Five position fields, 66 pixels apart, under headings 9 to 13. They start at 1 to 5.
    const char* const intestazioni[] = {"N.1", "N.2", "N.3", "N.4", "N.5"};
    std::vector<QLineEdit*> posizioni;
    for (int k = 0; k < 5; ++k) {
        addLabel(9 + k, intestazioni[k], QRect(467 + 66 * k, 597, 54, 28), kRightBottom);
        QLineEdit* field = addField(QRect(467 + 66 * k, 622, 54, 30), kRightBottom, Qt::AlignCenter);
        // Two characters can be typed; a stored position is shown whole, which a maximum
        // length would cut.
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,2}")), field));
        field->setText(QString::number(k + 1));
        posizioni.push_back(field);
    }
    // Kept by name for the tab order and the focus filter. CampiPosizione returns them in the same
    // order.
    txtNum1 = posizioni[0];
    txtNum2 = posizioni[1];
    txtNum3 = posizioni[2];
    txtNum4 = posizioni[3];
    txtNum5 = posizioni[4];
    cmdEliminaColonna = addButton("cmdEliminaColonna", "Elimina", QRect(467, 665, 70, 30), kRightBottom,
                                  &contMatrici::EliminaColonna);
    cmdSu = addButton("cmdSu", "Su", QRect(549, 665, 40, 30), kRightBottom, &contMatrici::SpostaColonnaSu);
    cmdGiu = addButton("cmdGiù", "Giù", QRect(593, 665, 40, 30), kRightBottom, &contMatrici::SpostaColonnaGiu);
    cmdSalvaColonna = addButton("cmdSalvaColonna", "Salva", QRect(642, 665, 70, 30), kRightBottom,
                                &contMatrici::SalvaColonna);
    cmdNuovaColonna = addButton("cmdNuovaColonna", "Nuova", QRect(716, 665, 70, 30), kRightBottom,
                                &contMatrici::NuovaColonna);

    // Right: the board, the development and its saving.
    addLabel(2, "Numeri Sistema", QRect(798, 0, 300, 24), kRightTop);
    oNumeri = new Numbers55light(this);
    oNumeri->setObjectName(QStringLiteral("oNumeri"));
    oNumeri->ColorBack = QColor(0xFFFFFE);
    oNumeri->ColorBackDisable = QColor(0xC0C0C0);
    oNumeri->ColorBorder = oNumeri->ColorBorderSel = oNumeri->ColorBorderDisable = QColor(0x64C2DC);
    oNumeri->TextFont = QStringLiteral("Open Sans");
    oNumeri->TextSize = 13;
    oNumeri->ColorText = QColor(0x333333);
    oNumeri->ColorTextSel = QColor(0xFFFFFE);
    oNumeri->ColorTextDisable = QColor(0xFFFFFE);
    oNumeri->setGeometry(798, 25, 300, 155);
    Anchors::Set(oNumeri, kRightTop, kPageDesignSize);
    connect(oNumeri, &Numbers55light::Action, this, &contMatrici::AggiornaLabel);
    cmdAzzera = addButton("cmdAzzera", "Azzera", QRect(798, 180, 145, 30), kRightTop, &contMatrici::cmdAzzera_Action);
    cmdNumeriCasuali = addButton("cmdNumeriCasuali", "Numeri casuali", QRect(953, 180, 145, 30), kRightTop,
                                 &contMatrici::cmdNumeriCasuali_Action);
    addLabel(8, "Numeri selezionati: 0", QRect(798, 212, 170, 22), kRightTop);
    cmdSviluppo = addButton("cmdSviluppo", "Sviluppa Sistema", QRect(798, 240, 300, 30), kRightTop,
                            &contMatrici::SviluppaSistema);
    m_modelloSviluppo = new ModelloColonneMatrice(this);
    grdSviluppo = addColumnsGrid(MatriciGridKind::Sviluppo, m_modelloSviluppo, QRect(798, 275, 300, 385),
                                 kRightTop | Qt::BottomEdge, ControlStyle::Font(QStringLiteral("System"), 13, false));
    cmdSalvaSviluppo = addButton("cmdSalvaSviluppo", "Salva nei \"Sistemi Salvati\"", QRect(798, 665, 300, 30),
                                 kRightBottom, &contMatrici::SalvaNeiSistemiSalvati);
    // Stays disabled until grdSviluppo_Change finds developed rows.
    cmdSalvaSviluppo->setEnabled(false);
    // A picked number is filled in the blue of the page's buttons.
    oNumeri->ColorBackNumeri.fill(cmdNuovoSistema->ColorBack);

    // The lines between the panels; ResizeLine places them.
    for (QWidget** line : {&ln1, &ln2}) {
        *line = new QWidget(this);
        (*line)->setAutoFillBackground(true);
        // White until OpenPage applies the theme's border colour.
        SetPaletteColor(*line, QPalette::Window, QColor(0xFFFFFF));
    }

    // The tab order goes across the panels from left to right, each control chained to the one
    // before it.
    QWidget* const tabOrder[] = {grdSistemi, txtNome, txtTotNum, txtGarDel, txtConXnum, txtTotCol, grdColonne,
                                       txtNum1,    txtNum2, txtNum3,   txtNum4,   txtNum5,    grdSviluppo};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Focus loss on these fields is corrected in eventFilter. txtTotNum and txtTotCol are not
    // watched.
    for (QLineEdit* field : {txtNome, txtGarDel, txtConXnum, txtNum1, txtNum2, txtNum3, txtNum4, txtNum5})
        field->installEventFilter(this);
    // These selection signals drive the whole loading chain.
    connect(grdSistemi, &ListGrid::SelectionChanged, this, &contMatrici::grdSistemi_Change);
    connect(grdColonne, &ListGrid::SelectionChanged, this, &contMatrici::grdColonne_Change);
    connect(grdSviluppo, &ListGrid::SelectionChanged, this, &contMatrici::grdSviluppo_Change);
}

// The theme's colours are applied every time the page opens, over those set in CreateControls. The
// lines are placed before the base class opens the page.
void contMatrici::OpenPage()
{
    SetBackgroundColor(mColor::WindowBackground());
    oNumeri->ColorBorder = oNumeri->ColorBorderSel = oNumeri->ColorBorderDisable = mColor::WindowBorder();
    oNumeri->update();
    for (QWidget* line : {ln1, ln2})
        SetPaletteColor(line, QPalette::Window, mColor::WindowBorder());
    for (QLabel* label : m_labels)
        SetPaletteColor(label, QPalette::WindowText, mColor::WindowBackText());
    ResizeLine();
    PageContainer::OpenPage();
}

void contMatrici::ResizeLine()
{
    // Six pixels right of their grids, from 34 pixels below the page's top to 11 above its bottom.
    const int top = 34;
    // For example, a height of 700 gives bottom 689 and a length of 656. qMax keeps the length at
    // 0 or more on a very short page.
    const int bottom = height() - 11;
    const int length = qMax(0, bottom - top + 1);
    // Measured from each grid's current right edge, so the lines follow the grids as their anchors
    // move them.
    ln1->setGeometry(grdSistemi->x() + grdSistemi->width() + 6, top, 1, length);
    ln2->setGeometry(grdColonne->x() + grdColonne->width() + 6, top, 1, length);
}

// The anchored controls have taken the new size when the page's own resize runs.
void contMatrici::resizeEvent(QResizeEvent* event)
{
    PageContainer::resizeEvent(event);
    ResizeLine();
}

// Every focus loss of a checked field corrects it, whether or not it was edited.
bool contMatrici::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus loss is handled. The base class's result is always returned, so no event is
    // consumed here.
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtNome) {
            // Cut to NameDialog::kMaxNameLength characters.
            if (txtNome->text().size() > NameDialog::kMaxNameLength)
                txtNome->setText(txtNome->text().left(NameDialog::kMaxNameLength));
        } else if (watched == txtGarDel || watched == txtConXnum) {
            // The guarantee fields are clamped to 1 to 5.
            CheckNumeroDa1a5(static_cast<QLineEdit*>(watched));
        } else {
            // The position fields are limited to the header's total of numbers by CheckNumero.
            for (QLineEdit* field : CampiPosizione()) {
                if (watched == field)
                    CheckNumero(field);
            }
        }
    }
    return PageContainer::eventFilter(watched, event);
}

// Ordered N.1 to N.5, matching index k of PosizioniColonna.
std::vector<QLineEdit*> contMatrici::CampiPosizione() const { return {txtNum1, txtNum2, txtNum3, txtNum4, txtNum5}; }

// Returns the tag that RefreshData stored with the selected row, or none when no row is selected.
std::optional<QVariantMap> contMatrici::MatriceCorrente() const
{
    const int row = grdSistemi->SelectedRow();
    if (row < 0)
        return std::nullopt;
    return grdSistemi->Content().Tag(row);
}

// Assumes m_colonne holds the columns in the grid's row order, which CaricaColonneSistema
// maintains.
std::optional<SS04_MATRICE> contMatrici::ColonnaCorrente() const
{
    const int row = grdColonne->SelectedRow();
    if (row < 0)
        return std::nullopt;
    return m_colonne.Record(row);
}

// --- The list of matrices -----------------------------------------------------------------------

void contMatrici::RefreshData(qint64 key, const QList<qint64>& garanzieDel)
{
    // An empty filter means every guarantee. The boxes are checked again with their signals
    // blocked, so OptGarSisMatrici is not re-entered. If the user clears all three boxes, the
    // empty list they produce checks all three again.
    if (garanzieDel.isEmpty()) {
        for (contCheckBox* box : {optGar2, optGar3, optGar4}) {
            const QSignalBlocker quiet(box);
            box->SetValue(true);
        }
    }

    GridContent content;
    content.headings = {QStringLiteral("ID"),       QStringLiteral("Nome"),       QStringLiteral("Tot.Num."),
                        QStringLiteral("Garanzia"), QStringLiteral("con X num."), QStringLiteral("Tot.Col.")};
    content.columnWidths = QStringLiteral("0,*,75,70,85,70");
    content.alignments = {Qt::AlignRight, Qt::AlignLeft};
    // The row to select: the row whose ID equals key, otherwise the first row. A key of 0 selects
    // the first row unless a row has ID 0.
    int daSelezionare = 0;
    std::optional<RecordSet> rs = userDB::GetRs_SS03(0, garanzieDel);
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        const qint64 id = rs->IntegerValue(QStringLiteral("SS03_ID"));
        if (id == key)
            daSelezionare = content.RowCount();
        content.AddRow({QString::number(id), rs->StringValue(QStringLiteral("SS03_NOME")),
                        QString::number(rs->IntegerValue(QStringLiteral("SS03_TOT_NUMERI"))),
                        QString::number(rs->IntegerValue(QStringLiteral("SS03_GARANZIA_DEL"))),
                        QString::number(rs->IntegerValue(QStringLiteral("SS03_GARANZIA_CON"))),
                        QString::number(rs->IntegerValue(QStringLiteral("SS03_TOT_COLONNE")))},
                       RecordTag(*rs));
    }
    // The grid owns the content from here on. Each row's tag is what MatriceCorrente returns
    // later.
    grdSistemi->SetContent(std::move(content));
    // Refilling clears the selection without a notice: a selected row gives one, no row needs the handler.
    if (grdSistemi->RowCount() == 0) {
        grdSistemi_Change();
        return;
    }
    grdSistemi->SelectRow(daSelezionare);
    // Emitted only when the list has a row, because an empty list returns above without it.
    emit AfterRefreshData();
}

void contMatrici::RefreshDataColonneRinviate(qint64 key)
{
    // True only while this RefreshData runs, so grdSistemi_Change, reached through the row
    // selection, defers the columns instead of reading them.
    m_rinviaColonne = true;
    RefreshData(key, {});
    m_rinviaColonne = false;
}

void contMatrici::grdSistemi_Change()
{
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    // Columns are deferred only when a matrix is selected. They are cleared now and read in
    // showEvent.
    m_colonneRinviate = m_rinviaColonne && matrice;
    AbilitaCampiSistema(matrice.has_value());
    if (matrice)
        CompilaCampiSistema(*matrice);
    else
        AzzeraCampiSistema();
    if (!matrice || m_colonneRinviate) {
        m_colonne.Clear();
        m_modelloColonne->Svuota();
        grdColonne_Change();
        return;
    }
    // -1 selects the first column.
    CaricaColonneSistema(matrice->value(QStringLiteral("SS03_ID")).toLongLong(), -1);
}

// Shown, the page holds its selected matrix's columns: the ones that waited are read now.
void contMatrici::showEvent(QShowEvent* event)
{
    PageContainer::showEvent(event);
    if (!m_colonneRinviate)
        return;
    m_colonneRinviate = false;
    grdSistemi_Change();
}

void contMatrici::OptGarSisMatrici()
{
    QList<qint64> garanzie;
    QStringList testo;
    // The checked boxes are read in the order 2, 3, 4. For example, 2 and 4 checked log
    // "SS03_GARANZIA_DEL in (2, 4)".
    for (const auto& [box, garanzia] : {std::pair{optGar2, 2}, std::pair{optGar3, 3}, std::pair{optGar4, 4}}) {
        if (box->Value()) {
            garanzie.append(garanzia);
            testo.append(QString::number(garanzia));
        }
    }
    DebugLog::Write(QStringLiteral("contMatrici.OptGarSisMatrici - ") +
                    (testo.isEmpty() ? QStringLiteral("nessun filtro")
                                     : QStringLiteral("SS03_GARANZIA_DEL in (") + testo.join(QStringLiteral(", ")) +
                                           QStringLiteral(")")));
    // Key 0 selects the first listed row.
    RefreshData(0, garanzie);
}

// --- The matrix header ----------------------------------------------------------------------------

void contMatrici::NuovoSistema()
{
    SS03_SISTEMI_MATRICE rec;
    // One more than GetRs_LastSS03's result: 7 gives "Sistema n.8". The other fields get fixed
    // starting values.
    rec.SS03_NOME = QStringLiteral("Sistema n.") + QString::number(userDB::GetRs_LastSS03() + 1);
    rec.SS03_TOT_NUMERI = 5;
    rec.SS03_GARANZIA_DEL = 2;
    rec.SS03_GARANZIA_CON = 2;
    rec.SS03_TOT_COLONNE = 1;
    if (!userDB::Insert_SS03(rec)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Nuovo sistema"), QStringLiteral("Creazione non riuscita"),
                                          QStringLiteral("Il sistema non è stato creato."), userDB::uDB());
        return;
    }
    // Key 0 selects the first listed row, which need not be the new header.
    RefreshData(0, {});
}

// Save and delete follow the header's selection along with the fields.
void contMatrici::AbilitaCampiSistema(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{txtNome, txtTotNum, txtGarDel, txtConXnum, txtTotCol,
                                                            cmdSalvaSistema, cmdEliminaSistema})
        control->setEnabled(enable);
}

void contMatrici::EliminaSistema()
{
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    if (!matrice)
        return;
    // Answering no leaves everything as it was.
    if (!mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema Matrice"), QStringLiteral("Eliminazione Sistema"),
                                  QStringLiteral("Stai per eliminare questo sistema.\n\n"
                                                 "Se prosegui non potrai più recuperarlo.\n\n"
                                                 "Sicuro di voler cancellare?")))
        return;
    // The busy cursor's scope ends before any dialog appears.
    bool eliminato = false;
    {
        // A matrix of millions of columns takes a moment to delete.
        const BusyCursor busy;
        eliminato = userDB::Delete_SS03(RecordMatrice(*matrice));
    }
    if (!eliminato) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Elimina Sistema Matrice"),
                                          QStringLiteral("Eliminazione non riuscita"),
                                          QStringLiteral("Il sistema non è stato eliminato."), userDB::uDB());
        return;
    }
    mFunz::ShowDialog(QStringLiteral("Sistema Matrice Eliminato"), QStringLiteral("Eliminazione terminata"),
                      QStringLiteral("Il sistema è stato eliminato."), false);
    RefreshData(0, {});
}

void contMatrici::AzzeraCampiSistema()
{
    for (QLineEdit* field : {txtNome, txtTotNum, txtGarDel, txtConXnum, txtTotCol})
        field->clear();
}

void contMatrici::SalvaSistema()
{
    // The header's key comes from the selected row's tag, not from the fields.
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    if (!matrice)
        return;
    SS03_SISTEMI_MATRICE rec;
    rec.SS03_ID = matrice->value(QStringLiteral("SS03_ID")).toLongLong();
    // The name is trimmed, and the numbers are read through TruncatedValue.
    rec.SS03_NOME = txtNome->text().trimmed();
    rec.SS03_TOT_NUMERI = TruncatedValue(txtTotNum->text());
    rec.SS03_GARANZIA_DEL = TruncatedValue(txtGarDel->text());
    rec.SS03_GARANZIA_CON = TruncatedValue(txtConXnum->text());
    rec.SS03_TOT_COLONNE = TruncatedValue(txtTotCol->text());
    if (!userDB::Update_SS03(rec)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Salva sistema"), QStringLiteral("Salvataggio non riuscito"),
                                          QStringLiteral("Il sistema non è stato salvato."), userDB::uDB());
        // The fields show the stored header again.
        CompilaCampiSistema(*matrice);
        return;
    }
    // Reloads with the same key, so the saved header stays selected.
    RefreshData(rec.SS03_ID, {});
}

// The numbers are converted through toLongLong, so they show as whole numbers.
void contMatrici::CompilaCampiSistema(const QVariantMap& row)
{
    txtNome->setText(row.value(QStringLiteral("SS03_NOME")).toString());
    txtTotNum->setText(QString::number(row.value(QStringLiteral("SS03_TOT_NUMERI")).toLongLong()));
    txtGarDel->setText(QString::number(row.value(QStringLiteral("SS03_GARANZIA_DEL")).toLongLong()));
    txtConXnum->setText(QString::number(row.value(QStringLiteral("SS03_GARANZIA_CON")).toLongLong()));
    txtTotCol->setText(QString::number(row.value(QStringLiteral("SS03_TOT_COLONNE")).toLongLong()));
}

void contMatrici::CheckNumeroDa1a5(QLineEdit* field)
{
    // For example, 7 becomes 5 and 0 becomes 1.
    field->setText(QString::number(std::clamp<qint64>(TruncatedValue(field->text()), 1, 5)));
}

// --- The columns of the current matrix ----------------------------------------------------------

void contMatrici::RefreshDataColonne(const SS03_SISTEMI_MATRICE& matrice, const SS04_MATRICE& colonna)
{
    // Loads the columns with this column's key, so the reload selects that column.
    CaricaColonneSistema(matrice.SS03_ID, colonna.SS04_ID);
    emit AfterRefreshDataColonne();
}

void contMatrici::CaricaColonneSistema(qint64 idMatrice, qint64 idColonna)
{
    // Clear(idMatrice) ties m_colonne to this matrix before each read row is appended, in the
    // order the rows are read.
    const BusyCursor busy;
    m_colonne.Clear(idMatrice);
    // A read that fails shows no column, never a part of the matrix, and says why.
    if (!userDB::GetRs_SS04(idMatrice, 0, [this](const SS04_MATRICE& colonna) { m_colonne.Append(colonna); })) {
        m_colonne.Clear(idMatrice);
        emit DatiUtenteIlleggibili(DatabaseCheck::Unusable(userDB::uDB()));
    }
    // The model gets the row count and a function that gives a row index's positions from
    // m_colonne. The two must stay the same size.
    m_modelloColonne->Mostra(m_colonne.size(), [this](qint64 i) { return m_colonne.Posizioni(i); });
    if (m_colonne.isEmpty()) {
        grdColonne_Change();
        return;
    }
    // Any negative index selects the first row, including the -1 used when no column key is given.
    const qint64 daSelezionare = idColonna > 0 ? m_colonne.IndiceDi(idColonna) : -1;
    grdColonne->SelectRow(static_cast<int>(std::max<qint64>(daSelezionare, 0)));
}

void contMatrici::grdColonne_Change()
{
    // The move buttons are disabled at the ends: with 3 rows, Su is disabled on row 0 and Giù on
    // row 2.
    const int row = grdColonne->SelectedRow();
    if (row < 0) {
        AbilitaCampiColonne(false);
        AzzeraCampiColonne();
        return;
    }
    AbilitaCampiColonne(true);
    cmdSu->setEnabled(row > 0);
    cmdGiu->setEnabled(row < grdColonne->RowCount() - 1);
    CompilaCampiColonne(m_colonne.Record(row));
}

void contMatrici::AbilitaCampiColonne(bool enable)
{
    for (QLineEdit* field : CampiPosizione())
        field->setEnabled(enable);
    // New and import depend on a selected matrix, not a selected column, so a matrix without
    // columns can still get columns.
    const bool matrice = grdSistemi->SelectedRow() >= 0;
    cmdNuovaColonna->setEnabled(matrice);
    cmdImpColDaFile->setEnabled(matrice);
    cmdSalvaColonna->setEnabled(enable);
    cmdEliminaColonna->setEnabled(enable);
    if (!enable) {
        cmdSu->setEnabled(false);
        cmdGiu->setEnabled(false);
    }
}

void contMatrici::AzzeraCampiColonne()
{
    for (QLineEdit* field : CampiPosizione())
        field->clear();
}

void contMatrici::CompilaCampiColonne(const SS04_MATRICE& colonna)
{
    const std::vector<QLineEdit*> campi = CampiPosizione();
    const PosizioniColonna posizioni = PosizioniDi(colonna);
    for (size_t k = 0; k < campi.size(); ++k)
        campi[k]->setText(QString::number(posizioni[k]));
}

void contMatrici::CheckNumero(QLineEdit* field)
{
    // Limits the field to txtTotNum's current text, which may hold an unsaved edit.
    const qint64 totNumeri = TruncatedValue(txtTotNum->text());
    field->setText(QString::number(LimitaPosizione(TruncatedValue(field->text()), totNumeri)));
}

void contMatrici::NuovaColonna()
{
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    if (!matrice)
        return;
    const SS03_SISTEMI_MATRICE header = RecordMatrice(*matrice);
    SS04_MATRICE rec;
    rec.SS04_ID_SS03 = header.SS03_ID;
    // The position after the last one: the integer part of GetRs_LastPosSS04's result plus 1, so
    // 3.5 gives 4.
    rec.SS04_POS = std::trunc(userDB::GetRs_LastPosSS04(header.SS03_ID)) + 1;
    ImpostaPosizioni(rec, {1, 2, 3, 4, 5});
    // The new key is written into rec.SS04_ID, so the reload selects the new column.
    if (!userDB::Insert_SS04(rec, &rec.SS04_ID)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Nuova colonna"), QStringLiteral("Inserimento non riuscito"),
                                          QStringLiteral("La colonna non è stata aggiunta."), userDB::uDB());
        return;
    }
    RefreshDataColonne(header, rec);
}

void contMatrici::SalvaColonna()
{
    const std::vector<QLineEdit*> campi = CampiPosizione();
    PosizioniColonna posizioni{};
    // Each field is corrected first and then read back, so the values checked and saved are the
    // limited ones the fields show.
    for (size_t k = 0; k < campi.size(); ++k) {
        CheckNumero(campi[k]);
        posizioni[k] = TruncatedValue(campi[k]->text());
    }
    if (PosizioniRipetute(posizioni)) {
        mFunz::ShowDialog(QStringLiteral("Colonna non valida"), QStringLiteral("Colonna con numeri uguali"),
                          QStringLiteral("Hai inserito più volte lo stesso numero.\n\n"
                                         "Non puoi inserire numeri doppi nella stessa colonna."),
                          false);
        return;
    }
    // Read after the duplicate check. Without both a matrix and a column selected, nothing is
    // written.
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    const std::optional<SS04_MATRICE> colonna = ColonnaCorrente();
    if (!matrice || !colonna)
        return;
    // The copy keeps the column's key and matrix. Only its positions change.
    SS04_MATRICE rec = *colonna;
    ImpostaPosizioni(rec, posizioni);
    if (!userDB::Update_SS04(rec)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Salva colonna"), QStringLiteral("Salvataggio non riuscito"),
                                          QStringLiteral("La colonna non è stata salvata."), userDB::uDB());
        CompilaCampiColonne(*colonna);
        return;
    }
    RefreshDataColonne(RecordMatrice(*matrice), rec);
}

void contMatrici::SpostaColonnaGiu() { SpostaColonna(+1); }

void contMatrici::SpostaColonnaSu() { SpostaColonna(-1); }

void contMatrici::SpostaColonna(int verso)
{
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    const int row = grdColonne->SelectedRow();
    // verso is -1 for up and +1 for down. A neighbour outside the grid stops the move.
    const int vicina = row + verso;
    if (!matrice || row < 0 || vicina < 0 || vicina >= grdColonne->RowCount())
        return;
    // Both columns go as last loaded, whatever the position fields hold.
    const SS04_MATRICE colonna = m_colonne.Record(row);
    if (!userDB::Update_SS04_Scambia(colonna, m_colonne.Record(vicina))) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Sposta colonna"), QStringLiteral("Spostamento non riuscito"),
                                          QStringLiteral("La colonna non è stata spostata."), userDB::uDB());
        CompilaCampiColonne(colonna);
        return;
    }
    // The reload selects the moved column by its key, so the selection follows it to its new row.
    RefreshDataColonne(RecordMatrice(*matrice), colonna);
}

void contMatrici::EliminaColonna()
{
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    const std::optional<SS04_MATRICE> colonna = ColonnaCorrente();
    if (!matrice || !colonna)
        return;
    if (!userDB::Delete_SS04(*colonna)) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Elimina colonna"),
                                          QStringLiteral("Eliminazione non riuscita"),
                                          QStringLiteral("La colonna non è stata eliminata."), userDB::uDB());
        return;
    }
    // Passes the deleted column, whose key the reload no longer finds.
    RefreshDataColonne(RecordMatrice(*matrice), *colonna);
}

void contMatrici::ImportaColonneDaFileCSV()
{
    const std::optional<QVariantMap> matrice = MatriceCorrente();
    if (!matrice)
        return;
    const qint64 idMatrice = matrice->value(QStringLiteral("SS03_ID")).toLongLong();
    // The steps follow this order: choose a file, open it, check its size, parse it, check the
    // column count, insert, reload, report. Each failure stops with its own message.
    const QString path =
        FileDialogs::current().GetOpenFileName(window(), kTitoloImporta, QStringLiteral("CSV File (*.csv *.txt)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        mFunz::ShowDialog(kTitoloImporta, QStringLiteral("Impossibile aprire il file"),
                          path + QStringLiteral("\n\n") + file.errorString(), false);
        return;
    }
    const QString nessuna = QStringLiteral("Nessuna colonna è stata importata.");
    // Checked before anything is read, so an oversized file is never loaded. The limit is shown in
    // whole MB.
    if (file.size() > kBytesMassimiFileColonne) {
        mFunz::ShowDialog(kTitoloImporta, QStringLiteral("File troppo grande"),
                          QStringLiteral("Il file supera i %1 MB: un file di colonne è molto più piccolo.\n\n")
                                  .arg(kBytesMassimiFileColonne / (1024 * 1024)) +
                              nessuna,
                          false);
        return;
    }
    // The whole file is read and parsed while the cursor shows busy.
    const ColonneDaFile letto = [&file] {
        const BusyCursor busy;
        return LeggiColonneDaFile(file.readAll());
    }();
    file.close();
    if (letto.troppe) {
        mFunz::ShowDialog(kTitoloImporta, QStringLiteral("Troppe colonne"),
                          QStringLiteral("Il file contiene più di %1 colonne, quante sono tutte le colonne dei 55 "
                                         "numeri.\n\n")
                                  .arg(QLocale().toString(kColonneMassimeDaFile)) +
                              nessuna,
                          false);
        return;
    }
    const bool importate = [&] {
        const BusyCursor busy;
        // An empty result counts as success without a write, and the report then shows 0 imported
        // columns and the discarded lines.
        return letto.colonne.empty() || userDB::Insert_SS04_Importa(idMatrice, letto.colonne);
    }();
    if (!importate) {
        mFunz::ShowDialogScritturaFallita(kTitoloImporta, QStringLiteral("Importazione non riuscita"), nessuna,
                                          userDB::uDB());
        return;
    }
    // Reloads with -1, so the first column is selected.
    CaricaColonneSistema(idMatrice, -1);
    mFunz::ShowDialog(kTitoloImporta, QStringLiteral("Importazione terminata"),
                      QStringLiteral("Colonne importate: ") + QString::number(letto.colonne.size()) +
                          QStringLiteral("\n\nRighe scartate: ") + QString::number(letto.righeScartate),
                      false);
}

// --- Picking, developing and saving ---------------------------------------------------------------

void contMatrici::AggiornaLabel()
{
    // GetNumeriStats is called before TotNumSelezionati is read.
    oNumeri->GetNumeriStats();
    lbl(8)->setText(QStringLiteral("Numeri selezionati: ") + QString::number(oNumeri->TotNumSelezionati));
}

void contMatrici::cmdAzzera_Action()
{
    // AbilitaNumero is called on each number from 1 to 55.
    for (qint64 n = 1; n <= 55; ++n)
        oNumeri->AbilitaNumero(n);
    AggiornaLabel();
}

void contMatrici::cmdNumeriCasuali_Action()
{
    // Starts from the Azzera button's Push, then selects as many random numbers as txtTotNum
    // holds.
    cmdAzzera->Push();
    for (const qint64 n : NumeriCasuali(TruncatedValue(txtTotNum->text())))
        oNumeri->SelezionaNumero(n);
    AggiornaLabel();
}

void contMatrici::SviluppaSistema()
{
    QList<qint64> numeri = oNumeri->GetNumeriSelezionati();
    numeri.removeFirst();
    EsitoSviluppo esito = [&] {
        const BusyCursor busy;
        // Develops txtTotNum's value and the picked numbers through the matrix columns loaded in
        // m_colonne.
        return SviluppaMatrice(NumericValue(txtTotNum->text()), numeri, m_colonne);
    }();
    // When there is no development, the explanation is shown and the previous development stays in
    // the grid.
    if (!esito.sviluppo) {
        mFunz::ShowDialog(QStringLiteral("Sviluppo Sistema"), QStringLiteral("Impossibile continuare"),
                          esito.spiegazione, false);
        return;
    }

    // m_sviluppo owns the developed columns. The grid's model reads the first five numbers of each
    // column from it by index.
    m_sviluppo = std::move(esito.sviluppo);
    m_modelloSviluppo->Mostra(m_sviluppo->colonne.size(), [this](qint64 i) {
        const quint8* numeri = m_sviluppo->colonne.Numeri(i);
        return PosizioniColonna{numeri[0], numeri[1], numeri[2], numeri[3], numeri[4]};
    });
    grdSviluppo_Change();
}

void contMatrici::grdSviluppo_Change() { cmdSalvaSviluppo->setEnabled(grdSviluppo->RowCount() > 0); }

void contMatrici::SalvaNeiSistemiSalvati()
{
    // Without a development that has columns, no dialog is shown.
    if (!m_sviluppo || m_sviluppo->colonne.isEmpty())
        return;
    wNomeSistema dialog;
    dialog.txtNome->setText(txtNome->text());
    // Set to false before showing the dialog, so only the dialog's confirmation leads to a save.
    dialog.bDaSalvare = false;
    // Shown modally inside the host window when there is one, otherwise inside this page's window.
    dialog.ShowModalWithin(ParentWindow ? ParentWindow->HostWindow() : window());
    if (!dialog.bDaSalvare)
        return;

    // The header is built from the development, the guarantee fields, the chosen name and today's
    // date.
    SS01_SISTEMI rec = IntestazioneSviluppo(*m_sviluppo, TruncatedValue(txtGarDel->text()),
                                            TruncatedValue(txtConXnum->text()), dialog.NomeSistema(),
                                            QDate::currentDate());
    const bool salvato = [&] {
        const BusyCursor busy;
        return SalvaColonneSistema(rec, m_sviluppo->colonne);
    }();
    if (!salvato) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Salva nei Sistemi Salvati"),
                                          QStringLiteral("Salvataggio non riuscito"),
                                          QStringLiteral("Il sistema sviluppato non è stato salvato."), userDB::uDB());
        return;
    }
    // The saved systems page is refreshed with rec.SS01_ID only when a parent window is set.
    if (ParentWindow)
        ParentWindow->PaginaSistemiSalvati()->RefreshData(rec.SS01_ID);
}
