/*
 * Lists the saved systems, shows the selected one's columns and played numbers, and checks them
 * against a draw picked by year and contest or typed into the ten number fields. Selecting a row
 * runs grdSistemi_Change, which reads the system's columns into m_colonne, or defers them while a
 * deferred refresh runs, then shows the played numbers and pushes the check button.
 * VerificaSistema fills m_drawn, the results table, the hits and the winnings. The column and
 * number painters hold m_drawn by reference, and the summary canvas paints from Riepilogo on each
 * paint event. m_colonneRinviate and m_colonneDaTenere are set only around a refresh, and they
 * steer how the selection handler treats the columns already loaded.
 */
#include "saved/cont_sistemi_salvati.h"

#include "builder/cont_crea_sistema.h"
#include "common/debug_log.h"
#include "common/line_end.h"
#include "db/archive_store.h"
#include "db/sql_literals.h"
#include "db/user_store.h"
#include "printing/m_stampa.h"
#include "saved/csv_export.h"
#include "saved/reload_into_builder.h"
#include "saved/saved_columns_model.h"
#include "saved/saved_tables.h"
#include "ui/anchors.h"
#include "ui/busy_cursor.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/file_dialogs.h"
#include "ui/list_grid.h"
#include "ui/list_grid_model.h"
#include "ui/m_color.h"
#include "ui/m_funz.h"
#include "ui/page_host.h"
#include "ui/w_nome_sistema.h"
#include "ui/write_failure_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Edge sets shared by the controls below: kLeftBottom for the check's row and the lower-left
// controls, kRightBottom for the buttons under the columns grid.
constexpr Qt::Edges kLeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges kRightBottom = Qt::RightEdge | Qt::BottomEdge;
// The room a number field keeps at each side of its text, frame included.
constexpr int kMargineCampo = 6;

// QWidget::palette returns the palette by value, so the role is changed on that value and then
// written back through setPalette.
void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// Takes the five texts in field order exactly as typed, with no checking, so empty or invalid
// entries pass through to DrawnSet::FromFields and to the summary.
QStringList Texts(const std::array<QLineEdit*, 5>& fields)
{
    QStringList texts;
    for (const QLineEdit* field : fields)
        texts.append(field->text());
    return texts;
}

}  // namespace

// The models are built in the initializer list because CreateControls hands their pointers to the
// grids. cboAnno_Open then fills the years from today's date, and through that the contests and
// the ten fields.
contSistemiSalvati::contSistemiSalvati(QWidget* parent)
    : PageContainer(parent),
      m_sistemi(std::make_unique<ListGridModel>()),
      m_colonne(std::make_unique<SavedColumnsModel>()),
      m_numeriGiocati(std::make_unique<ListGridModel>()),
      m_risultati(std::make_unique<ListGridModel>())
{
    setObjectName(QStringLiteral("contSistemiSalvati"));
    resize(kDesignSize);
    CreateControls();
    cboAnno_Open(QDate::currentDate());
}

contSistemiSalvati::~contSistemiSalvati() = default;

// The reference follows m_colonne, so what it shows changes whenever the model is loaded, emptied
// or given new results.
const ColonneCompatte& contSistemiSalvati::Ridotte() const { return m_colonne->Colonne(); }

// --- Controls -------------------------------------------------------------------------------------

QLabel* contSistemiSalvati::addLabel(const QString& caption, const QRect& design, bool bold, Qt::Edges anchors)
{
    // Labels start white; OpenPage recolors them with the theme's text color. Geometry is in
    // design coordinates, which Anchors::Set measures against kDesignSize.
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("lbl"));
    label->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 14, bold));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    SetColor(label, QPalette::WindowText, QColor(0xFFFFFF));
    label->setGeometry(design);
    Anchors::Set(label, anchors, kDesignSize);
    return label;
}

CustButton* contSistemiSalvati::addButton(const QString& caption, const QRect& design, Qt::Edges anchors)
{
    // Buttons take only a caption, geometry and anchors here; each caller connects its Action
    // signal in CreateControls.
    auto* button = new CustButton(this);
    button->SetCaption(caption);
    button->setGeometry(design);
    Anchors::Set(button, anchors, kDesignSize);
    return button;
}

QLineEdit* contSistemiSalvati::addNumberField(const QRect& design, const QColor& text)
{
    // Up to three characters per field. The page filters the field's events so that a lost focus
    // normalizes its text through CheckNumero55.
    auto* field = new QLineEdit(this);
    field->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 14, false));
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(3);
    SetColor(field, QPalette::Base, QColor(0xFEFEFE));
    SetColor(field, QPalette::Text, text);
    field->setGeometry(design);
    Anchors::Set(field, kLeftBottom, kDesignSize);
    field->installEventFilter(this);
    return field;
}

void contSistemiSalvati::CreateControls()
{
    // lbl(index) reaches labels by their position in this array: resizeEvent uses 2,
    // adattaRigaVerifica uses 5 to 15. Reordering the entries moves those controls.
    struct LabelDesign {
        const char* caption;
        QRect design;
        bool bold;
        Qt::Edges anchors;
    };
    // The labels by their index; 0, 1 and 2 are left-aligned, 0 and 2 (the titles) opaque.
    const LabelDesign labels[] = {
        {"Sistemi salvati", {5, 0, 250, 24}, true, Qt::LeftEdge | Qt::TopEdge},
        {"Numeri giocati:", {5, 337, 110, 22}, false, kLeftBottom},
        {"Verifica sistema", {5, 435, 250, 24}, true, kLeftBottom},
        {"Anno", {5, 462, 70, 22}, false, kLeftBottom},
        {"Concorso", {100, 462, 70, 22}, false, kLeftBottom},
        {"Num.1", {230, 462, 50, 22}, false, kLeftBottom},
        {"Num.2", {282, 462, 50, 22}, false, kLeftBottom},
        {"Num.3", {334, 462, 50, 22}, false, kLeftBottom},
        {"Num.4", {386, 462, 50, 22}, false, kLeftBottom},
        {"Num.5", {438, 462, 50, 22}, false, kLeftBottom},
        {"Ext.1", {510, 462, 50, 22}, false, kLeftBottom},
        {"Ext2.", {562, 462, 50, 22}, false, kLeftBottom},
        {"Ext.3", {614, 462, 50, 22}, false, kLeftBottom},
        {"Ext.4", {666, 462, 50, 22}, false, kLeftBottom},
        {"Ext.5", {718, 462, 50, 22}, false, kLeftBottom},
        {"-", {489, 486, 20, 22}, true, kLeftBottom},
    };
    // Appending in array order gives each label the index that lbl() expects.
    for (const LabelDesign& design : labels)
        m_labels.push_back(addLabel(QString::fromUtf8(design.caption), design.design, design.bold, design.anchors));
    for (int index : {0, 1, 2})
        lbl(index)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int index : {0, 2})
        lbl(index)->setAutoFillBackground(true);

    const QFont openSans = ControlStyle::Font(QStringLiteral("Open Sans"), 14, false);
    const QFont system = ControlStyle::Font(QStringLiteral("System"), 14, false);

    grdSistemi = new ListGrid(22, this);
    grdSistemi->setObjectName(QStringLiteral("grdSistemi"));
    grdSistemi->setFont(openSans);
    grdSistemi->setModel(m_sistemi.get());
    // Designed with seven columns in equal shares and no headings, until the first refresh.
    GridContent designed;
    // Seven empty headings give the list seven columns before SavedTables supplies the real table.
    designed.headings = QStringList(7);
    m_sistemi->SetContent(std::move(designed));
    grdSistemi->setGeometry(5, 25, 910, 300);
    Anchors::Set(grdSistemi, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, kDesignSize);

    grdColonne = new ListGrid(25, this);
    grdColonne->setObjectName(QStringLiteral("grdColonne"));
    grdColonne->setFont(system);
    grdColonne->setModel(m_colonne.get());
    // The first column is sized once now and again on every model reset, so it keeps up with the
    // longest number the loaded columns hold.
    adattaColonnaCol();
    connect(m_colonne.get(), &QAbstractItemModel::modelReset, this, &contSistemiSalvati::adattaColonnaCol);
    grdColonne->setGeometry(925, 25, 330, 620);
    Anchors::Set(grdColonne, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, kDesignSize);

    cmdStampaSistema = addButton(QStringLiteral("Stampa schedine"), {925, 684, 330, 30}, kRightBottom);
    cmdStampaProspetto = addButton(QStringLiteral("Stampa prospetto"), {925, 650, 162, 30}, kRightBottom);
    cmdVerificaSistema = addButton(QStringLiteral("Verifica sistema"), {775, 484, 140, 30}, kLeftBottom);
    // The fields sit 52 pixels apart and are 50 wide, leaving a 2 pixel gap. For i = 4 the x is
    // 230 + 208 = 438, the x of the "Num.5" label above it.
    for (int i = 0; i < 5; ++i)
        txtNum[static_cast<size_t>(i)] = addNumberField({230 + 52 * i, 484, 50, 30}, QColor(0x333333));
    cmdCaricaSistema = addButton(QStringLiteral("Crea sistema da qui..."), {5, 382, 200, 30}, kLeftBottom);

    lstNumeri = new ListGrid(21, this);
    lstNumeri->setObjectName(QStringLiteral("lstNumeri"));
    lstNumeri->setFont(openSans);
    lstNumeri->horizontalHeader()->hide();
    lstNumeri->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstNumeri->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstNumeri->setModel(m_numeriGiocati.get());
    lstNumeri->setGeometry(125, 330, 790, 40);
    Anchors::Set(lstNumeri, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, kDesignSize);

    grdRis = new ListGrid(25, this);
    grdRis->setObjectName(QStringLiteral("grdRis"));
    grdRis->setFont(system);
    grdRis->setModel(m_risultati.get());
    grdRis->setGeometry(5, 522, 301, 192);
    Anchors::Set(grdRis, kLeftBottom, kDesignSize);

    cmdEliminaSistema = addButton(QStringLiteral("Elimina sistema"), {217, 382, 200, 30}, kLeftBottom);
    cmdEsportaCSV = addButton(QStringLiteral("Esporta in CSV"), {1093, 650, 162, 30}, kRightBottom);

    // A one-pixel separator between the list and the check. resizeEvent places it again on every
    // resize.
    LnSisSalv = new QWidget(this);
    LnSisSalv->setObjectName(QStringLiteral("LnSisSalv"));
    LnSisSalv->setAutoFillBackground(true);
    SetColor(LnSisSalv, QPalette::Window, QColor(0x0F7FFE));
    LnSisSalv->setGeometry(5, 430, 911, 1);

    // A draw's "DD/MM/YYYY - HH:MM:SS" fits the popup's 140 pixels in Open Sans at 11 pixels.
    const QFont popups = ControlStyle::Font(QStringLiteral("Open Sans"), 11, false);
    // Both combos use the smaller popup font.
    cboConcorso = new QComboBox(this);
    cboConcorso->setObjectName(QStringLiteral("cboConcorso"));
    cboConcorso->setFont(popups);
    cboConcorso->setGeometry(80, 490, 140, 20);
    Anchors::Set(cboConcorso, kLeftBottom, kDesignSize);
    cboAnno = new QComboBox(this);
    cboAnno->setObjectName(QStringLiteral("cboAnno"));
    cboAnno->setFont(popups);
    cboAnno->setGeometry(5, 490, 68, 20);
    Anchors::Set(cboAnno, kLeftBottom, kDesignSize);

    // The summary canvas has no painting of its own: eventFilter catches its Paint events and
    // draws the summary there.
    cnvVerifica = new QWidget(this);
    cnvVerifica->setObjectName(QStringLiteral("cnvVerifica"));
    cnvVerifica->setFocusPolicy(Qt::NoFocus);
    cnvVerifica->setGeometry(308, 522, 607, 192);
    Anchors::Set(cnvVerifica, Qt::LeftEdge | Qt::RightEdge | kLeftBottom, kDesignSize);
    cnvVerifica->installEventFilter(this);

    cmdRinominaSistema = addButton(QStringLiteral("Rinomina sistema"), {429, 382, 200, 30}, kLeftBottom);
    // The extra fields share the spacing of the number fields from x 510. For i = 4 that gives
    // 718, under "Ext.5".
    for (int i = 0; i < 5; ++i)
        txtExt[static_cast<size_t>(i)] = addNumberField({510 + 52 * i, 484, 50, 30}, QColor(0x666666));

    // The results grid starts with the empty results table and its column widths, until the first
    // check.
    m_risultati->SetContent(SavedTables::RisultatiVuoti());
    grdRis->SetColumnWidths(SavedTables::RisultatiVuoti().columnWidths);

    // ColonnePainting and NumeriPainting receive m_drawn by reference, so each repaint after
    // VerificaSistema shows the latest draw's hits.
    m_sistemiPainting = std::make_unique<SistemiPainting>(*this, *grdSistemi);
    grdSistemi->SetCellPainter(m_sistemiPainting.get());
    m_colonnePainting = std::make_unique<ColonnePainting>(*this, *grdColonne, m_drawn);
    grdColonne->SetCellPainter(m_colonnePainting.get());
    m_numeriPainting = std::make_unique<NumeriPainting>(*lstNumeri, m_drawn);
    lstNumeri->SetCellPainter(m_numeriPainting.get());
    m_risultatiPainting = std::make_unique<RisultatiPainting>(*this, *grdRis);
    grdRis->SetCellPainter(m_risultatiPainting.get());

    // Keyboard order, by the designed tab indices.
    std::vector<QWidget*> tabOrder = {grdSistemi, grdColonne};
    // Resulting chain: systems list, columns grid, Num.1 to Num.5, played numbers, results,
    // contest, year, Ext.1 to Ext.5. The buttons stay out of it.
    tabOrder.insert(tabOrder.end(), txtNum.begin(), txtNum.end());
    tabOrder.insert(tabOrder.end(), {lstNumeri, grdRis, cboConcorso, cboAnno});
    tabOrder.insert(tabOrder.end(), txtExt.begin(), txtExt.end());
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(grdSistemi, &ListGrid::SelectionChanged, this, &contSistemiSalvati::grdSistemi_Change);
    // Selecting in the columns or results grid only repaints that grid's viewport, so the painters
    // can redraw the highlighted row.
    connect(grdColonne, &ListGrid::SelectionChanged, grdColonne->viewport(), qOverload<>(&QWidget::update));
    connect(grdRis, &ListGrid::SelectionChanged, grdRis->viewport(), qOverload<>(&QWidget::update));
    connect(cmdCaricaSistema, &CustButton::Action, this, &contSistemiSalvati::CaricaSistemaInCreaSistemi);
    connect(cmdVerificaSistema, &CustButton::Action, this, &contSistemiSalvati::VerificaSistema);
    connect(cmdEliminaSistema, &CustButton::Action, this, &contSistemiSalvati::EliminaSistema);
    connect(cmdRinominaSistema, &CustButton::Action, this, &contSistemiSalvati::RinominaSistema);
    connect(cmdEsportaCSV, &CustButton::Action, this, &contSistemiSalvati::EsportaInCSV);
    connect(cmdStampaSistema, &CustButton::Action, this, &contSistemiSalvati::cmdStampaSistema_Action);
    connect(cmdStampaProspetto, &CustButton::Action, this, &contSistemiSalvati::cmdStampaProspetto_Action);
    // QComboBox::activated fires only on a user's choice. Code that changes the index
    // programmatically blocks signals and calls the handler itself.
    connect(cboAnno, &QComboBox::activated, this, &contSistemiSalvati::cboAnno_Change);
    connect(cboConcorso, &QComboBox::activated, this, &contSistemiSalvati::cboConcorso_Change);
}

void contSistemiSalvati::adattaColonnaCol()
{
    // The first column is the wider of 50 and the measured width of the longest number. The six
    // middle columns share the rest, and the last is 40. For example, a measured 38 gives
    // "50,*,*,*,*,*,*,40".
    constexpr int kDisegnata = 50;
    const int col = std::max(kDisegnata, LarghezzaColonnaCol(grdColonne->font(), m_colonne->NumeroPiuLungo()));
    grdColonne->SetColumnWidths(QStringLiteral("%1,*,*,*,*,*,*,40").arg(col));
}

std::vector<CustButton*> contSistemiSalvati::selectionButtons() const
{
    // These seven buttons need a selected system with its columns read, and they are enabled and
    // disabled together.
    return {cmdCaricaSistema, cmdEliminaSistema,  cmdRinominaSistema, cmdVerificaSistema,
            cmdEsportaCSV,    cmdStampaProspetto, cmdStampaSistema};
}

void contSistemiSalvati::setSelectionButtonsEnabled(bool enabled)
{
    for (CustButton* button : selectionButtons())
        button->setEnabled(enabled);
}

// --- Opening and resizing -------------------------------------------------------------------------

void contSistemiSalvati::OpenPage()
{
    // Theme colors are applied again on every opening, so a theme change since the last visit
    // shows.
    SetBackgroundColor(mColor::WindowBackground());
    SetColor(LnSisSalv, QPalette::Window, mColor::WindowBorder());
    for (QLabel* label : m_labels)
        SetColor(label, QPalette::WindowText, mColor::WindowBackText());
    // Without a selection there is nothing to show: the columns are emptied and the buttons
    // disabled.
    if (grdSistemi->SelectedRow() < 0) {
        m_colonne->Svuota();
        setSelectionButtonsEnabled(false);
        return;
    }
    // Deferred columns are read now; CaricaColonneRinviate runs the selection handler again, which
    // enables the buttons itself.
    if (m_colonneRinviate)
        CaricaColonneRinviate();
    else
        setSelectionButtonsEnabled(true);
    PageContainer::OpenPage();
}

// Shown, the page holds its selected system's columns: the ones that waited are read now.
void contSistemiSalvati::showEvent(QShowEvent* event)
{
    // Deferred columns are read once the page is visible; CaricaColonneRinviate does nothing when
    // nothing waits.
    PageContainer::showEvent(event);
    CaricaColonneRinviate();
}

void contSistemiSalvati::resizeEvent(QResizeEvent* event)
{
    PageContainer::resizeEvent(event);
    // The separator stays 5 pixels above the check's title, as wide as the list of systems.
    const int top = lbl(2)->y() - 5;
    int pageTop = 0;
    // pageTop is the page's offset inside the main window's central widget, or 0 outside one. It
    // feeds only the log line.
    if (auto* main = qobject_cast<QMainWindow*>(window()); main && main->centralWidget()
                                                           && main->centralWidget()->isAncestorOf(this))
        pageTop = mapTo(main->centralWidget(), QPoint(0, 0)).y();
    DebugLog::Write(QStringLiteral("iTop: ") + QString::number(pageTop + top));
    // One pixel wider than the list, matching the designed 911 against the list's 910.
    LnSisSalv->setGeometry(5, top, grdSistemi->width() + 1, 1);
    // The anchors may have narrowed the page, so the check's row is refit after every resize.
    adattaRigaVerifica();
}

void contSistemiSalvati::adattaRigaVerifica()
{
    // The anchors have put the check's row as designed: it fits while it ends where the list
    // of systems above it ends, before the columns grid.
    const int destra = grdSistemi->x() + grdSistemi->width();
    if (cmdVerificaSistema->x() + cmdVerificaSistema->width() <= destra)
        return;
    // Narrower, the button goes up beside the check's title, at the same right edge.
    QLabel* titolo = lbl(2);
    // The button is centred on the title's height: for a 24-pixel title at y 435 and a 30-pixel
    // button, y = 435 + (24 - 30) / 2 = 432.
    cmdVerificaSistema->move(destra - cmdVerificaSistema->width(),
                             titolo->y() + (titolo->height() - cmdVerificaSistema->height()) / 2);
    // The ten fields give up alike what their row still lacks, each never narrower than its
    // caption or than the widest number it holds.
    const int fine = txtExt[4]->x() + txtExt[4]->width();
    if (fine <= destra)
        return;
    // A field needs room for "555" plus its margins on both sides. A caption wider than that
    // raises the minimum.
    int minima = txtNum[0]->fontMetrics().horizontalAdvance(QStringLiteral("555")) + 2 * kMargineCampo;
    for (int index = 5; index <= 14; ++index)
        minima = std::max(minima, lbl(index)->fontMetrics().horizontalAdvance(lbl(index)->text()));
    // The overflow is split over ten fields, rounded up and capped so that no field drops below
    // the minimum. For example, fine 768 and destra 700 give (68 + 9) / 10 = 7 pixels each.
    const int meno = std::min((fine - destra + 9) / 10, txtNum[0]->width() - minima);
    if (meno <= 0)
        return;
    // The field in column c moves left by c * meno and loses meno in width, so the 2 pixel gaps
    // stay. With meno 7, Ext.5 ends at 718 - 63 + 43 = 698.
    const auto sposta = [meno](QWidget* control, int colonna) {
        control->setGeometry(control->x() - colonna * meno, control->y(), control->width() - meno, control->height());
    };
    for (int i = 0; i < 5; ++i) {
        sposta(txtNum[static_cast<size_t>(i)], i);
        sposta(lbl(5 + i), i);
        sposta(txtExt[static_cast<size_t>(i)], 5 + i);
        sposta(lbl(10 + i), 5 + i);
    }
    // The dash between the two groups moves by 5 * meno, keeping it between Num.5's shifted right
    // edge and Ext.1's shifted left edge.
    lbl(15)->move(lbl(15)->x() - 5 * meno, lbl(15)->y());
}

bool contSistemiSalvati::eventFilter(QObject* watched, QEvent* event)
{
    // The summary is painted from a fresh Riepilogo each time. Returning true stops the canvas
    // from handling the Paint event itself.
    if (watched == cnvVerifica && event->type() == QEvent::Paint) {
        QPainter g(cnvVerifica);
        PaintRiepilogoVerifica(g, cnvVerifica->size(), Riepilogo());
        return true;
    }
    // A lost focus on any of the ten fields normalizes its text. The event still goes on to the
    // base filter.
    if (event->type() == QEvent::FocusOut) {
        for (const auto& fields : {txtNum, txtExt}) {
            for (QLineEdit* field : fields) {
                if (watched == field)
                    CheckNumero55(field);
            }
        }
    }
    return PageContainer::eventFilter(watched, event);
}

// --- The list of saved systems --------------------------------------------------------------------

QVariantMap contSistemiSalvati::selectedRecord() const
{
    // Without a selection this is an empty map; callers test isEmpty before using it.
    const int row = grdSistemi->SelectedRow();
    return row < 0 ? QVariantMap() : m_sistemi->Content().Tag(row);
}

void contSistemiSalvati::RefreshData(qint64 key)
{
    // Emptying the list drops the selection without a signal: the handler sees it here.
    const bool wasSelected = grdSistemi->SelectedRow() >= 0;
    GridContent vuota = SavedTables::SistemiVuoti();
    grdSistemi->SetColumnWidths(vuota.columnWidths);
    m_sistemi->SetContent(std::move(vuota));
    if (wasSelected)
        grdSistemi_Change();

    GridContent sistemi = SavedTables::Sistemi();
    // With no saved systems the list stays empty and AfterRefreshData is not emitted.
    if (sistemi.RowCount() == 0)
        return;

    // The row whose SS01_ID equals key is selected again; the last match wins. With no match, as
    // with key 0 after a delete, the first row is chosen.
    int row = 0;
    for (int i = 0; i < sistemi.RowCount(); ++i) {
        if (sistemi.Tag(i).value(QStringLiteral("SS01_ID")).toLongLong() == key)
            row = i;
    }
    m_sistemi->SetContent(std::move(sistemi));
    grdSistemi->SelectRow(row);
    emit AfterRefreshData();
}

void contSistemiSalvati::grdSistemi_Change()
{
    // tieni holds only during a rename's refresh, when the model still holds that system's
    // columns. The deferred state holds only when a deferred refresh runs and a row is selected.
    const bool tieni = m_colonneDaTenere >= 0 && m_colonne->IdSistema() == m_colonneDaTenere;
    m_colonneRinviate = m_rinviaColonne && grdSistemi->SelectedRow() >= 0;
    if (grdSistemi->SelectedRow() < 0) {
        if (!tieni)
            m_colonne->Svuota();
        setSelectionButtonsEnabled(false);
        return;
    }
    const qint64 key = selectedRecord().value(QStringLiteral("SS01_ID")).toLongLong();
    // While deferred, columns from another system are dropped and the buttons stay off until they
    // are read. The played numbers come from the record, so they show at once.
    if (m_colonneRinviate) {
        if (m_colonne->IdSistema() != key)
            m_colonne->Svuota();
        setSelectionButtonsEnabled(false);
        showNumeriGiocati();
        return;
    }
    setSelectionButtonsEnabled(true);
    // Kept columns skip reading. Otherwise the read's outcome decides whether the check is run
    // again, which rewrites the hits for this system.
    const bool caricate = (tieni && key == m_colonneDaTenere) || CaricaColonneSistema(key);
    showNumeriGiocati();
    if (caricate)
        cmdVerificaSistema->Push();
}

bool contSistemiSalvati::CaricaColonneSistema(qint64 key)
{
    const QVariantMap record = selectedRecord();
    // The expected column count comes from the record only when the selected record is this key;
    // otherwise 0 is passed.
    const qint64 expected = record.value(QStringLiteral("SS01_ID")).toLongLong() == key
                                ? record.value(QStringLiteral("SS01_TOT_COLONNE")).toLongLong()
                                : 0;
    QString problema;
    {
        // The busy cursor lives only for the duration of the read.
        const BusyCursor busy;
        problema = m_colonne->Carica(key, expected);
    }
    if (problema.isEmpty())
        return true;
    // On a failed read the problem text goes out through DatiUtenteIlleggibili, and the buttons
    // stay off.
    setSelectionButtonsEnabled(false);
    emit DatiUtenteIlleggibili(problema);
    return false;
}

void contSistemiSalvati::RefreshDataColonneRinviate(qint64 key)
{
    // The flag is raised only for this refresh, so the selection handler inside it defers the
    // columns instead of reading them.
    m_rinviaColonne = true;
    RefreshData(key);
    m_rinviaColonne = false;
}

void contSistemiSalvati::CaricaColonneRinviate()
{
    if (!m_colonneRinviate)
        return;
    // The flag is cleared before the handler runs again. Outside a refresh m_rinviaColonne is
    // false, so this time the handler reads the columns.
    m_colonneRinviate = false;
    if (grdSistemi->SelectedRow() >= 0)
        grdSistemi_Change();
}

void contSistemiSalvati::showNumeriGiocati()
{
    // The hits here count the numbers in the five number fields as they stand. The extra hits are
    // left for VerificaSistema.
    const QStringList giocati = NumeriGiocati(selectedRecord().value(QStringLiteral("SS01_NUMERI")).toString());
    GridContent riga = SavedTables::NumeriGiocatiRiga(giocati);
    lstNumeri->SetColumnWidths(riga.columnWidths);
    m_numeriGiocati->SetContent(std::move(riga));
    iNumeriVincenti = NumeriVincenti(giocati, DrawnSet::FromFields(Texts(txtNum)));
    cnvVerifica->update();
}

// --- Reloading, deleting, renaming, exporting -----------------------------------------------------

void contSistemiSalvati::CaricaSistemaInCreaSistemi()
{
    // Without a host window there is no builder page to fill.
    if (!ParentWindow)
        return;
    contCreaSistema& builder = *ParentWindow->PaginaCreaSistema();
    // Loading while the builder is still processing is refused with a dialog.
    if (builder.ElaborazioneInCorso()) {
        mFunz::ShowDialog(QStringLiteral("Elaborazione in corso"), QStringLiteral("Il sistema non è stato caricato."),
                          QStringLiteral("Attendi la fine dell'elaborazione del sistema, poi caricalo di nuovo."),
                          false);
        return;
    }
    const QVariantMap record = selectedRecord();
    if (record.isEmpty())
        return;
    // The columns shown here are the selected system's, read when it was selected.
    const qint64 key = record.value(QStringLiteral("SS01_ID")).toLongLong();
    // If the model holds another system's columns, this system's are read first; a failed read
    // stops here.
    if (m_colonne->IdSistema() != key && !CaricaColonneSistema(key))
        return;
    // Order matters: the builder is reset and its conditions cleared before the system's settings
    // and columns replace them, and the builder's tab is opened last.
    builder.cmdAzzera->Push();
    builder.cmdAzzeraCondizioni->Push();
    RipristinaImpostazioni(record, builder);
    builder.CaricaRidotte(Ridotte());
    // The count is shown with zero decimals.
    builder.lblColRidottoNum->setText(mDB::FormatNumber(static_cast<double>(Ridotte().size()), 0));
    builder.cmdVisualRidotto->Push();
    ParentWindow->PushTab(PageHost::Pagina::CreaSistema);
}

void contSistemiSalvati::EliminaSistema()
{
    // The confirmation comes before the selection is read; declining changes nothing.
    const QString lineEnd = PlatformLineEnd();
    if (!mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QStringLiteral("Eliminazione sistema"),
                                  QStringLiteral("Stai per elimanre questo sistema.") + lineEnd + lineEnd
                                      + QStringLiteral("Se prosegui non potrai più recuperarlo.") + lineEnd + lineEnd
                                      + QStringLiteral("Sicuro di voler cancellare?")))
        return;
    const QVariantMap record = selectedRecord();
    if (record.isEmpty())
        return;
    bool eliminato = false;
    {
        const BusyCursor busy;
        // The delete runs under a busy cursor; a false result counts as a failed write.
        eliminato = userDB::Delete_SS01(record.value(QStringLiteral("SS01_ID")).toLongLong());
    }
    if (!eliminato) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Elimina Sistema"), QStringLiteral("Eliminazione non riuscita"),
                                          QStringLiteral("Il sistema non è stato eliminato."), userDB::uDB());
        return;
    }
    mFunz::ShowDialog(QStringLiteral("Sistema Eliminato"), QStringLiteral("Eliminazione terminata"),
                      QStringLiteral("Il sistema è stato eliminato."), false);
    // Key 0 lets RefreshData select the first remaining row.
    RefreshData(0);
}

void contSistemiSalvati::RinominaSistema()
{
    const QVariantMap record = selectedRecord();
    if (record.isEmpty())
        return;
    const qint64 key = record.value(QStringLiteral("SS01_ID")).toLongLong();
    QWidget* host = ParentWindow ? ParentWindow->HostWindow() : window();
    wNomeSistema dialog(host);
    // The dialog opens with the current name, trimmed. Only a dialog that leaves bDaSalvare true
    // leads to the update.
    dialog.txtNome->setText(record.value(QStringLiteral("SS01_NOME")).toString().trimmed());
    dialog.bDaSalvare = false;
    dialog.ShowModalWithin(host);
    if (!dialog.bDaSalvare)
        return;
    if (!userDB::Update_SS01(key, dialog.NomeSistema())) {
        mFunz::ShowDialogScritturaFallita(QStringLiteral("Rinomina Sistema"), QStringLiteral("Rinomina non riuscita"),
                                          QStringLiteral("Il nome del sistema non è stato cambiato."), userDB::uDB());
        return;
    }
    // Only the name changed: selected again, the system keeps the columns it shows.
    m_colonneDaTenere = key;
    RefreshData(key);
    m_colonneDaTenere = -1;
    // If no row is selected after the refresh, the kept columns no longer belong to anything
    // shown, so they are emptied.
    if (grdSistemi->SelectedRow() < 0)
        m_colonne->Svuota();
}

void contSistemiSalvati::EsportaInCSV()
{
    const QVariantMap record = selectedRecord();
    // Export needs both a selected system and loaded columns. The system's name is offered as the
    // file name, and a cancelled dialog gives an empty path.
    if (Ridotte().isEmpty() || record.isEmpty())
        return;
    const QString path = FileDialogs::current().GetSaveFileName(
        ParentWindow ? ParentWindow->HostWindow() : window(), QStringLiteral("Esporta sistema in CSV"),
        record.value(QStringLiteral("SS01_NOME")).toString(), QStringLiteral("CSV File (*.csv)"));
    if (path.isEmpty())
        return;
    if (!EsportaColonneCSV(Ridotte(), path))
        mFunz::ShowDialog(QStringLiteral("Esporta sistema in CSV"), QStringLiteral("Esportazione non riuscita"),
                          QStringLiteral("Non è stato possibile scrivere il file ") + path + QStringLiteral("."),
                          false);
}

// --- Printing -------------------------------------------------------------------------------------

void contSistemiSalvati::setPrintTargets()
{
    // Every column is copied into m_colonneStampa, and mStampa reads that copy through
    // VirtualRidotte, so each print uses the columns loaded at that moment.
    m_colonneStampa.clear();
    m_colonneStampa.reserve(Ridotte().size());
    for (qint64 i = 0; i < Ridotte().size(); ++i)
        m_colonneStampa.append(Ridotte().At(i));
    mStampa::VirtualRidotte = &m_colonneStampa;
    mStampa::wVirtualPrint = ParentWindow ? ParentWindow->HostWindow() : window();
}

void contSistemiSalvati::cmdStampaSistema_Action()
{
    setPrintTargets();
    mStampa::StampaSchedine(1, true);
}

void contSistemiSalvati::cmdStampaProspetto_Action()
{
    const QVariantMap record = selectedRecord();
    if (record.isEmpty())
        return;
    setPrintTargets();
    // The summary printout needs the selected record and is drawn with the window's background
    // color.
    mStampa::StampaProspettoSuA4(record, mColor::WindowBackground());
}

// --- The draw to check ------------------------------------------------------------------------------

void contSistemiSalvati::cboAnno_Open(const QDate& today)
{
    {
        // The year list is refilled with signals blocked and the first year chosen. The handler is
        // then called once, by hand, when there are any years.
        const QSignalBlocker blocker(cboAnno);
        cboAnno->clear();
        cboAnno->addItems(CheckDraws::Anni(today));
        cboAnno->setCurrentIndex(cboAnno->count() > 0 ? 0 : -1);
    }
    if (cboAnno->count() > 0)
        cboAnno_Change();
}

void contSistemiSalvati::cboAnno_Change()
{
    DbSQLite& archive = mDB::DB();
    // Without a connected archive or a chosen year, the contests and fields keep what they had.
    if (!archive.IsConnected() || cboAnno->currentIndex() < 0)
        return;
    // The year is the number at the start of the item's text, or 0 when the text does not start
    // with one.
    const qint64 anno = NumeroIniziale(cboAnno->currentText()).value_or(0);
    DebugLog::Write(QStringLiteral("contSistemiSalvati.cboAnno.Change - ") + QString::number(anno));
    std::optional<std::vector<CheckDraws::Concorso>> concorsi = CheckDraws::ConcorsiAnno(archive, anno);
    // A failed query leaves m_concorsi and the contest list as they were.
    if (!concorsi)
        return;
    m_concorsi = std::move(*concorsi);
    {
        const QSignalBlocker blocker(cboConcorso);
        // Items follow m_concorsi in order, so a combo index is also an index into m_concorsi.
        // setCurrentIndex(0) on an empty list leaves it at -1.
        cboConcorso->clear();
        for (const CheckDraws::Concorso& concorso : m_concorsi)
            cboConcorso->addItem(concorso.testo, concorso.testo);
        cboConcorso->setCurrentIndex(0);
    }
    cboConcorso_Change();
}

void contSistemiSalvati::cboConcorso_Change()
{
    // Without a selected system the fields are not filled and no check runs.
    const QVariantMap record = selectedRecord();
    if (record.isEmpty())
        return;
    CompilaCampiDaEstrazione();
    // Deferred columns are read through the selection handler, which pushes the check itself once
    // they load.
    if (m_colonneRinviate) {
        CaricaColonneRinviate();
        return;
    }
    // A system whose columns are shown keeps them: the check rewrites every hit.
    const qint64 key = record.value(QStringLiteral("SS01_ID")).toLongLong();
    if (m_colonne->IdSistema() != key && !CaricaColonneSistema(key))
        return;
    showNumeriGiocati();
    cmdVerificaSistema->Push();
}

void contSistemiSalvati::CompilaCampiDaEstrazione()
{
    const int index = cboConcorso->currentIndex();
    // This check covers the -1 of an empty contest list and any index beyond m_concorsi.
    if (index < 0 || index >= static_cast<int>(m_concorsi.size()))
        return;
    const CheckDraws::Concorso& concorso = m_concorsi[static_cast<size_t>(index)];
    for (size_t i = 0; i < 5; ++i) {
        txtNum[i]->setText(concorso.numeri[i]);
        txtExt[i]->setText(concorso.extra[i]);
    }
}

// The field's text is replaced by whatever NumeroVerificato makes of it, on every lost focus.
void contSistemiSalvati::CheckNumero55(QLineEdit* field) { field->setText(NumeroVerificato(field->text())); }

int contSistemiSalvati::AnnoCount() const { return cboAnno->count(); }

QString contSistemiSalvati::AnnoText(int index) const { return cboAnno->itemText(index); }

// The year is set with signals blocked and then handled exactly as a user's choice would be.
// SelectConcorso below does the same for contests.
void contSistemiSalvati::SelectAnno(int index)
{
    {
        const QSignalBlocker blocker(cboAnno);
        cboAnno->setCurrentIndex(index);
    }
    cboAnno_Change();
}

int contSistemiSalvati::ConcorsoCount() const { return cboConcorso->count(); }

QString contSistemiSalvati::ConcorsoText(int index) const { return cboConcorso->itemText(index); }

void contSistemiSalvati::SelectConcorso(int index)
{
    {
        const QSignalBlocker blocker(cboConcorso);
        cboConcorso->setCurrentIndex(index);
    }
    cboConcorso_Change();
}

void contSistemiSalvati::SetNumero(int position, const QString& text)
{
    // Positions count from 1. at() throws std::out_of_range outside 1 to 5; SetExtra works the
    // same way.
    txtNum.at(static_cast<size_t>(position - 1))->setText(text);
}

void contSistemiSalvati::SetExtra(int position, const QString& text)
{
    txtExt.at(static_cast<size_t>(position - 1))->setText(text);
}

// --- The check ------------------------------------------------------------------------------------

void contSistemiSalvati::VerificaSistema()
{
    // m_drawn is filled first because the column and number painters read it on the repaints
    // below.
    m_drawn.numeri = DrawnSet::FromFields(Texts(txtNum));
    m_drawn.extra = DrawnSet::FromFields(Texts(txtExt));
    EsitoVerifica esito = VerificaColonne(Ridotte(), m_drawn.numeri, m_drawn.extra);
    m_vincite = CalcolaVincite(esito.colonneNormali, esito.colonneExtra);
    // The results table is built from esito before esiti is moved into the column model; reversing
    // these two lines would build it from moved-from data.
    m_risultati->SetContent(SavedTables::Risultati(esito));
    m_colonne->MostraEsiti(std::move(esito.esiti));

    const QStringList giocati = NumeriGiocati(selectedRecord().value(QStringLiteral("SS01_NUMERI")).toString());
    // Both hit counts compare the system's played numbers with the draw's numbers and its extras.
    // The three repaints then show the new hits and the summary.
    iNumeriVincenti = NumeriVincenti(giocati, m_drawn.numeri);
    iExtraVincenti = NumeriVincenti(giocati, m_drawn.extra);
    grdColonne->viewport()->update();
    lstNumeri->viewport()->update();
    cnvVerifica->update();
}

RiepilogoVerifica contSistemiSalvati::Riepilogo() const
{
    // Combo and field texts are read as they are now, which may differ from the last check. The
    // hit counts and winnings are those of the last check or of showNumeriGiocati.
    RiepilogoVerifica riepilogo;
    riepilogo.concorso = cboConcorso->currentText();
    riepilogo.anno = cboAnno->currentText();
    riepilogo.numeri = Texts(txtNum);
    riepilogo.extra = Texts(txtExt);
    riepilogo.numeriVincenti = iNumeriVincenti;
    riepilogo.extraVincenti = iExtraVincenti;
    riepilogo.vincite = m_vincite;
    return riepilogo;
}
