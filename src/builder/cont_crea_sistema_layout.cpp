// The builder page's designed controls: places, sizes, anchors, texts, limits and looks, and
// the colours and places they take when the page opens and is resized.
#include "builder/cont_crea_sistema.h"

#include "builder/builder_result_grid.h"
#include "builder/combinations.h"
#include "builder/condition_limits.h"
#include "builder/shortened_label.h"
#include "db/sql_literals.h"
#include "ui/anchors.h"
#include "ui/cont_check_box.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/numbers55.h"
#include "ui/shortened_popup.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTableView>

#include <algorithm>
#include <map>
#include <utility>

namespace
{

constexpr Qt::Edges kLT = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kTR = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kLTR = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kLB = Qt::LeftEdge | Qt::BottomEdge;

const QStringList kAzioni = {QStringLiteral("Seleziona"), QStringLiteral("Deseleziona"), QStringLiteral("Disabilita")};

// The separators at the left and the right of the conditions, as ResizeLine places them.
constexpr int kLn1 = 390;
constexpr int kLn2 = 923;
// The result grid's designed place; its left edge is the run area's.
constexpr QRect kGrigliaSistema(935, 330, 320, 344);
// Below the designed width the conditions give up room first, up to this much, before the
// run area narrows.
constexpr int kCedeCondizioni = 100;

// The reset button's designed place, and where it stands on a page too short to keep it above
// the board's counters: in the free room between the twins and the first fixed number.
constexpr QRect kAzzeraCondizioni(403, 576, 160, 30);
constexpr QRect kAzzeraCondizioniRaccolto(729, 369, 160, 30);
// The room kept between the reset button and the separator above the counters.
constexpr int kSpazioSopraContatori = 6;

// The designed caption size of the run buttons; the room a caption is given at each side of
// its button while the row has it, and the least it keeps.
constexpr qint64 kDimensioneDidascalia = 14;
constexpr int kMargineComodo = 12;
constexpr int kMargineMinimo = 4;

// The designed widths of a stage's caption and count, and the room between them.
constexpr int kLarghezzaFase = 215;
constexpr int kLarghezzaConteggio = 100;
constexpr int kSpazioConteggio = 5;

// Places a control at its designed geometry and keeps it anchored to the page's edges.
template <typename Control>
Control* Place(Control* control, const char* name, const QRect& design, Qt::Edges anchors)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(design);
    // A control anchored left and top keeps its place, and may be moved when the page opens.
    if (anchors != kLT)
        Anchors::Set(control, anchors, PageContainer::kDesignSize);
    return control;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

template <typename Label = QLabel>
Label* NewLabel(QWidget* page, const char* name, const QString& text, const QRect& design, Qt::Edges anchors,
                Qt::Alignment alignment = Qt::AlignLeft, int size = 14, bool bold = false)
{
    auto* label = new Label(text, page);
    label->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), size, bold));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    SetTextColor(label, QColor(QRgb(0xFFFFFF)));
    return Place(label, name, design, anchors);
}

CustButton* NewButton(QWidget* page, const char* name, const QString& caption, const QRect& design,
                      Qt::Edges anchors = kLT)
{
    auto* button = new CustButton(page);
    button->SetCaption(caption);
    return Place(button, name, design, anchors);
}

QLineEdit* NewTextField(QWidget* page, const char* name, const QString& text, const QRect& design, int maxLength,
                        bool enabled = false)
{
    auto* field = new QLineEdit(page);
    field->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 14, false));
    // Disabled, a field keeps the platform's disabled look.
    QPalette colours = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Text, QColor(QRgb(0x191919)));
        colours.setColor(group, QPalette::Base, QColor(QRgb(0xFEFEFE)));
    }
    field->setPalette(colours);
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(maxLength);
    field->setText(text);
    field->setEnabled(enabled);
    return Place(field, name, design, kLT);
}

contCheckBox* NewCheckBox(QWidget* page, const char* name, const QString& caption, const QRect& design,
                          bool ticked = false, QRgb check = 0x0F7FFE)
{
    auto* box = new contCheckBox(page);
    box->SetCaption(caption);
    // Designed in the system face, whose metrics Open Sans matches closely: the platform's
    // default face is wider and would cut the longer captions at their designed widths.
    box->TextFont = QStringLiteral("Open Sans");
    box->TextSize = 14;
    box->TextBold = false;
    box->CheckSide = ToggleBox::EnumCheckSide::Left;
    box->OffsetBorder = 1;
    box->OffsetCheck = 1;
    box->BorderWidth = 2;
    box->ColorCheck = QColor(check);
    box->ColorBackCheck = QColor(QRgb(0xFFFFFF));
    box->ColorBorder = QColor(QRgb(0x666666));
    box->ColorText = QColor(QRgb(0xFFFFFE));
    box->ColorDisabled = QColor(QRgb(0xC0C0C0));
    box->SetValue(ticked);
    return Place(box, name, design, kLT);
}

template <typename Popup = QComboBox>
Popup* NewPopup(QWidget* page, const char* name, const QStringList& items, int selected, const QRect& design,
                Qt::Edges anchors = kLT)
{
    auto* popup = new Popup(page);
    popup->setFont(ControlStyle::Font(QStringLiteral("System"), 0, false));
    popup->addItems(items);
    popup->setCurrentIndex(selected);
    return Place(popup, name, design, anchors);
}

QProgressBar* NewProgressBar(QWidget* page, const char* name, const QRect& design, bool enabled = true)
{
    auto* bar = new QProgressBar(page);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setEnabled(enabled);
    return Place(bar, name, design, kLTR);
}

QSlider* NewSlider(QWidget* page, const char* name, int top, int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, page);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setEnabled(false);
    return Place(slider, name, QRect(425, top, 468, 24), kLT);
}

void SetLineColor(QWidget* line, const QColor& color)
{
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
}

// A separator line: a filled strip one pixel wide, placed by ResizeLine.
QWidget* NewLine(QWidget* page, const char* name, const QRect& design, QRgb colour)
{
    auto* line = new QWidget(page);
    line->setObjectName(QLatin1String(name));
    line->setAutoFillBackground(true);
    SetLineColor(line, QColor(colour));
    line->setGeometry(design);
    return line;
}

// The caption's designed size where it fits the button's width, else the largest smaller
// size that fits.
qint64 DimensioneAdatta(const CustButton* button)
{
    return button->FittingTextSize(kDimensioneDidascalia, kMargineMinimo);
}

// The width the caption asks for at its designed size, with its room at each side.
int LarghezzaComoda(const CustButton* button)
{
    return button->CaptionWidth(kDimensioneDidascalia) + 2 * kMargineComodo;
}

// A drawn button's or box's caption at a text size.
template <typename Control>
void ImpostaDidascalia(Control* control, qint64 size)
{
    if (control->TextSize != size) {
        control->TextSize = size;
        control->update();
    }
}

// The build and stop buttons share their row. The build button keeps the width its caption
// asks for and the stop button gives it up, down to the width of its own caption; a row too
// narrow for both is shared in their proportion, and both captions set smaller alike.
void AdattaRigaElabora(CustButton* elabora, CustButton* ferma)
{
    const int destra = ferma->x() + ferma->width();
    const int fra = ferma->x() - (elabora->x() + elabora->width());
    const int spazio = destra - elabora->x() - fra;
    const int perElabora = LarghezzaComoda(elabora);
    const int perFerma = LarghezzaComoda(ferma);
    const int larghezza = spazio >= perElabora + perFerma
                              ? std::min(std::max(elabora->width(), perElabora), spazio - perFerma)
                              : spazio * perElabora / (perElabora + perFerma);
    elabora->resize(larghezza, elabora->height());
    ferma->setGeometry(destra - (spazio - larghezza), ferma->y(), spazio - larghezza, ferma->height());
    const qint64 size = std::min(DimensioneAdatta(elabora), DimensioneAdatta(ferma));
    ImpostaDidascalia(elabora, size);
    ImpostaDidascalia(ferma, size);
}

// A stage's count keeps the room of the widest count, every column of the 55 numbers, and
// gives the rest to the stage's caption, which shows cut what does not fit.
void AdattaRigaFase(QLabel* fase, QLabel* conteggio)
{
    const int destra = conteggio->x() + conteggio->width();
    const int piuLargo = conteggio->fontMetrics().horizontalAdvance(
        mDB::FormatNumber(static_cast<double>(Combinazioni::Binomiale(55, 5)), 0));
    const int spazio = destra - fase->x() - kSpazioConteggio;
    const int larghezza = std::max(piuLargo, std::min(spazio - kLarghezzaFase, kLarghezzaConteggio));
    conteggio->setGeometry(destra - larghezza, conteggio->y(), larghezza, conteggio->height());
    fase->resize(spazio - larghezza, fase->height());
}

// Where a place designed at x between the conditions' two separators stands once they gave
// up `cede` pixels: everything between them narrows alike.
int Restringi(int x, int cede)
{
    constexpr int ampiezza = kLn2 - kLn1;
    return kLn1 + ((x - kLn1) * (ampiezza - cede) + ampiezza / 2) / ampiezza;
}

QRect Restringi(const QRect& disegno, int cede)
{
    const int x = Restringi(disegno.x(), cede);
    return QRect(x, disegno.y(), Restringi(disegno.x() + disegno.width(), cede) - x, disegno.height());
}

// The designed size of a control's text; 0 for a control without one.
qint64 DimensioneTesto(const QWidget* control)
{
    if (const auto* button = qobject_cast<const CustButton*>(control))
        return button->TextSize;
    if (const auto* box = qobject_cast<const ToggleBox*>(control))
        return box->TextSize;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->font().pixelSize();
    return 0;
}

// The size `disegnata` where the control's widest text fits its room, else the largest
// smaller size that fits.
qint64 DimensioneCheSta(const QWidget* control, qint64 disegnata, const QString& piuLargo)
{
    if (const auto* button = qobject_cast<const CustButton*>(control))
        return button->FittingTextSize(disegnata, kMargineMinimo);
    if (const auto* box = qobject_cast<const ToggleBox*>(control))
        return box->FittingTextSize(disegnata, piuLargo);
    const auto* label = qobject_cast<const QLabel*>(control);
    QFont font = label->font();
    font.setPixelSize(static_cast<int>(disegnata));
    return ControlStyle::FittingWidthFont(font, piuLargo, label->contentsRect().width()).pixelSize();
}

void ImpostaDimensione(QWidget* control, qint64 size)
{
    if (auto* button = qobject_cast<CustButton*>(control)) {
        ImpostaDidascalia(button, size);
    } else if (auto* box = qobject_cast<ToggleBox*>(control)) {
        ImpostaDidascalia(box, size);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QFont font = label->font();
        font.setPixelSize(static_cast<int>(size));
        label->setFont(font);
    }
}

// A counter's text with the largest count it can show: every number of the board.
QString ConteggioPieno(QString testo)
{
    while (!testo.isEmpty() && testo.back().isDigit())
        testo.chop(1);
    return testo + QString::number(55);
}

}  // namespace

void contCreaSistema::CreateControls()
{
    const auto addLbl = [this](int index, const QString& text, const QRect& design,
                               Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
        const QByteArray name = QStringLiteral("lbl(%1)").arg(index).toLatin1();
        lbl[static_cast<size_t>(index)] = NewLabel(this, name.constData(), text, design, kLT, alignment, 14, bold);
    };
    const Qt::Alignment right = Qt::AlignRight;

    addLbl(5, QStringLiteral("Imposta le condizioni da applicare"), QRect(403, 0, 299, 24), Qt::AlignLeft, true);
    addLbl(0, QStringLiteral("Seleziona i numeri da giocare"), QRect(5, 0, 299, 24), Qt::AlignLeft, true);
    lblColRidottoNum = NewLabel(this, "lblColRidottoNum", QStringLiteral("0"), QRect(1155, 235, 100, 28), kTR, right);
    lblColSistRid = NewLabel<EtichettaAccorciata>(this, "lblColSistRid", QStringLiteral("Sistema ridotto:"),
                                                  QRect(935, 235, 215, 28), kLTR);
    lblColIntegraliNum =
        NewLabel(this, "lblColIntegraliNum", QStringLiteral("0"), QRect(1155, 145, 100, 28), kTR, right);
    lblColSistInt =
        NewLabel<EtichettaAccorciata>(this, "lblColSistInt", QStringLiteral("Sistema integrale:"),
                                      QRect(935, 145, 215, 28), kLTR);
    lblColMatriceNum = NewLabel(this, "lblColMatriceNum", QStringLiteral("0"), QRect(1155, 100, 100, 28), kTR, right);
    lblColSistMat = NewLabel<EtichettaAccorciata>(this, "lblColSistMat", QStringLiteral("Matrice"),
                                                  QRect(935, 100, 215, 28), kLTR);
    lblColCondizionateNum =
        NewLabel(this, "lblColCondizionateNum", QStringLiteral("0"), QRect(1155, 190, 100, 28), kTR, right);
    addLbl(3, QStringLiteral("Numeri delle ultime N estrazioni"), QRect(8, 462, 320, 22));
    addLbl(2, QStringLiteral("Numeri più frequenti"), QRect(8, 410, 320, 22));
    addLbl(1, QStringLiteral("Numeri più ritardatari"), QRect(8, 358, 320, 22));

    oNumeri = Place(new Numbers55(this), "oNumeri", QRect(5, 25, 384, 215), kLT);
    oNumeri->RadiusOutButtons = 6;
    oNumeri->ColorBackground = QColor(QRgb(0x7AB1C7));
    oNumeri->ColorBack = QColor(QRgb(0xFFFFFF));
    oNumeri->ColorBackSel = QColor(QRgb(0x0F7FFE));
    oNumeri->ColorBackDisable = QColor(QRgb(0xC0C0C0));
    oNumeri->ColorBackOut = QColor(QRgb(0x0F7FFE));
    oNumeri->ColorBorder = QColor(QRgb(0x64C2DC));
    oNumeri->ColorBorderSel = QColor(QRgb(0x64C2DC));
    oNumeri->ColorBorderDisable = QColor(QRgb(0x64C2DC));
    oNumeri->ColorText = QColor(QRgb(0x333333));
    oNumeri->ColorTextSel = QColor(QRgb(0xFFFFFE));
    oNumeri->ColorTextDisable = QColor(QRgb(0xFFFFFF));
    oNumeri->ColorTextOut = QColor(QRgb(0xFFFFFE));
    oNumeri->TextFont = QStringLiteral("Open Sans");
    oNumeri->TextSize = 13;
    oNumeri->TextBold = false;

    cmdAzzera = NewButton(this, "cmdAzzera", QStringLiteral("Azzera"), QRect(8, 252, 120, 30));
    cmdSelTutti = NewButton(this, "cmdSelTutti", QStringLiteral("Sel. tutti"), QRect(134, 252, 120, 30));
    cmdDeselAbilitati =
        NewButton(this, "cmdDeselAbilitati", QStringLiteral("Desel. abilitati"), QRect(8, 288, 120, 30));
    cmdSelAbilitati = NewButton(this, "cmdSelAbilitati", QStringLiteral("Sel. abilitati"), QRect(134, 288, 120, 30));
    lblNumSel = NewLabel(this, "lblNumSel", QStringLiteral("Numeri selezionati: 0"), QRect(410, 694, 170, 22), kLB);
    lblNumDesel = NewLabel(this, "lblNumDesel", QStringLiteral("Numeri liberi: 55"), QRect(590, 694, 140, 22), kLB);
    lblNumDis = NewLabel(this, "lblNumDis", QStringLiteral("Numeri disabilitati: 0"), QRect(750, 694, 170, 22), kLB);
    cmdRitardatari = NewButton(this, "cmdRitardatari", QStringLiteral("Esegui"), QRect(8, 382, 126, 30));
    txtRitardatari = NewTextField(this, "txtRitardatari", QStringLiteral("30"), QRect(268, 383, 60, 28), 2, true);
    cmdFrequenti = NewButton(this, "cmdFrequenti", QStringLiteral("Esegui"), QRect(8, 434, 126, 30));
    txtFrequenti = NewTextField(this, "txtFrequenti", QStringLiteral("30"), QRect(268, 435, 60, 28), 2, true);
    txtEstrazioni = NewTextField(this, "txtEstrazioni", QStringLiteral("3"), QRect(268, 487, 60, 28), 2, true);
    cmdEstrazioni = NewButton(this, "cmdEstrazioni", QStringLiteral("Esegui"), QRect(8, 486, 126, 30));
    txtSommaMin = NewTextField(this, "txtSommaMin", QStringLiteral("100"), QRect(760, 26, 60, 28), 3);
    sldDistanzaMin = NewSlider(this, "sldDistanzaMin", 192, 1, 16, 4);
    lblDistanzaEsemp = NewLabel(this, "lblDistanzaEsemp", QStringLiteral("Esempio ( 1 - 6 - 11 - 16 - 21 - 26 )"),
                                QRect(430, 211, 250, 28), kLT, Qt::AlignLeft, 12);
    sldDistanzaMax = NewSlider(this, "sldDistanzaMax", 267, 16, 84, 30);
    ln1 = NewLine(this, "ln1", QRect(390, 25, 1, 663), 0xFFFFFF);
    cboRitardatari = NewPopup(this, "cboRitardatari", kAzioni, 2, QRect(146, 387, 110, 20));
    cboFrequenti = NewPopup(this, "cboFrequenti", kAzioni, 0, QRect(146, 439, 110, 20));
    cboEstrazioni = NewPopup(this, "cboEstrazioni", kAzioni, 2, QRect(146, 491, 110, 20));
    ln2 = NewLine(this, "ln2", QRect(922, 25, 1, 663), 0xFFFFFF);
    cmdElabora = NewButton(this, "cmdElabora", QStringLiteral("Elabora sistema"), QRect(935, 25, 190, 30), kLTR);
    cmdVisualRidotto = NewButton(this, "cmdVisualRidotto", QStringLiteral("Visualizza sistema elaborato"),
                                 QRect(935, 292, 320, 30), kLTR);
    // Its captions are longer than its box: the box shows them cut, its list whole.
    cboRiduzione = NewPopup<PopupAccorciato>(this, "cboRiduzione",
                            {QStringLiteral("Integrale - Garanzia del 5 con 5 numeri vincenti"),
                             QStringLiteral("G4 - Garanzia del 4 con 5 numeri vincenti"),
                             QStringLiteral("G3 - Garanzia del 3 con 5 numeri vincenti"),
                             QStringLiteral("G2 - Garanzia del 2 con 5 numeri vincenti")},
                            0, QRect(1025, 67, 230, 20), kLTR);
    lblRiduzione = NewLabel(this, "lblRiduzione", QStringLiteral("Riduzione: "), QRect(935, 66, 80, 22), kLT);
    lblColSistCond =
        NewLabel<EtichettaAccorciata>(this, "lblColSistCond", QStringLiteral("Sistema condizionato:"),
                                      QRect(935, 190, 215, 28), kLTR);
    prgCond = NewProgressBar(this, "prgCond", QRect(935, 215, 320, 20));
    prgRid = NewProgressBar(this, "prgRid", QRect(935, 260, 320, 20));

    grdSistema = Place(new GrigliaSistema(this), "grdSistema", kGrigliaSistema,
                       Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    grdSistema->setFont(ControlStyle::Font(QStringLiteral("System"), 13, false));
    grdSistema->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSistema->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSistema->setSortingEnabled(false);
    grdSistema->setShowGrid(false);
    grdSistema->verticalHeader()->setVisible(false);
    grdSistema->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdSistema->verticalHeader()->setDefaultSectionSize(24);
    grdSistema->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdSistema->horizontalHeader()->setSectionsMovable(false);
    grdSistema->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdSistema->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    prgMat = NewProgressBar(this, "prgMat", QRect(932, 126, 320, 20), false);
    prgInt = NewProgressBar(this, "prgInt", QRect(935, 170, 320, 20));
    cmdFerma = NewButton(this, "cmdFerma", QStringLiteral("Ferma"), QRect(1137, 25, 118, 30), kTR);
    cmdSalvaSistema = NewButton(this, "cmdSalvaSistema", QStringLiteral("Salva sistema"), QRect(935, 684, 320, 30),
                                Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    txtGrp01_11_Min = NewTextField(this, "txtGrp01_11_Min", QStringLiteral("1"), QRect(470, 322, 40, 28), 2);
    txtGrp01_11_Max = NewTextField(this, "txtGrp01_11_Max", QStringLiteral("1"), QRect(514, 322, 40, 28), 2);
    addLbl(6, QStringLiteral("Min. -- Max."), QRect(470, 294, 84, 28), Qt::AlignHCenter);
    txtGrp12_22_Min = NewTextField(this, "txtGrp12_22_Min", QStringLiteral("0"), QRect(470, 354, 40, 28), 2);
    txtGrp12_22_Max = NewTextField(this, "txtGrp12_22_Max", QStringLiteral("1"), QRect(514, 354, 40, 28), 2);
    txtGrp23_33_Min = NewTextField(this, "txtGrp23_33_Min", QStringLiteral("0"), QRect(470, 386, 40, 28), 2);
    txtGrp23_33_Max = NewTextField(this, "txtGrp23_33_Max", QStringLiteral("1"), QRect(514, 386, 40, 28), 2);
    txtGrp34_44_Min = NewTextField(this, "txtGrp34_44_Min", QStringLiteral("0"), QRect(470, 418, 40, 28), 2);
    txtGrp34_44_Max = NewTextField(this, "txtGrp34_44_Max", QStringLiteral("1"), QRect(514, 418, 40, 28), 2);
    txtGrp45_55_Min = NewTextField(this, "txtGrp45_55_Min", QStringLiteral("0"), QRect(470, 450, 40, 28), 2);
    txtGrp45_55_Max = NewTextField(this, "txtGrp45_55_Max", QStringLiteral("1"), QRect(514, 450, 40, 28), 2);
    cmdSelGemelli = NewButton(this, "cmdSelGemelli", QStringLiteral("Sel. gemelli"), QRect(8, 324, 120, 30));
    cmdInvertiSel = NewButton(this, "cmdInvertiSel", QStringLiteral("Inverti sel."), QRect(260, 252, 120, 30));
    cmdAbilitaTutti = NewButton(this, "cmdAbilitaTutti", QStringLiteral("Abilita tutti"), QRect(260, 288, 120, 30));
    txtGemelliMax = NewTextField(this, "txtGemelliMax", QStringLiteral("1"), QRect(850, 322, 40, 28), 2);
    txtGemelliMin = NewTextField(this, "txtGemelliMin", QStringLiteral("0"), QRect(806, 322, 40, 28), 2);
    cmdDisabSel = NewButton(this, "cmdDisabSel", QStringLiteral("Disabilita sel."), QRect(260, 324, 120, 30));
    cmdAzzeraCondizioni =
        NewButton(this, "cmdAzzeraCondizioni", QStringLiteral("Azzera condizioni"), kAzzeraCondizioni);
    addLbl(7, QStringLiteral("Applica algoritmo"), QRect(8, 514, 320, 22));
    cmdEseguiAlgoritmo = NewButton(this, "cmdEseguiAlgoritmo", QStringLiteral("Esegui"), QRect(8, 538, 126, 30));
    cboAlgoritmi = NewPopup(this, "cboAlgoritmi", kAzioni, 2, QRect(146, 543, 182, 20));
    cmdNumeriCasuali = NewButton(this, "cmdNumeriCasuali", QStringLiteral("Numeri casuali"), QRect(134, 324, 120, 30));
    txtFissa1 = NewTextField(this, "txtFissa1", QStringLiteral("0"), QRect(806, 418, 84, 28), 2);
    addLbl(4, QStringLiteral("e"), QRect(820, 25, 25, 28), Qt::AlignHCenter);
    txtSommaMax = NewTextField(this, "txtSommaMax", QStringLiteral("200"), QRect(850, 26, 60, 28), 3);
    txtFissa2 = NewTextField(this, "txtFissa2", QStringLiteral("0"), QRect(806, 449, 84, 28), 2);
    chkSomme = NewCheckBox(this, "chkSomme", QStringLiteral("La Somma dei numeri deve essere compresa tra"),
                           QRect(403, 30, 354, 20));
    chkPariDispari = NewCheckBox(this, "chkPariDispari",
                                 QStringLiteral("Estrai solo le sestine con queste combinazioni Pari/Dispari"),
                                 QRect(403, 67, 500, 20));
    chkPariDisp05 = NewCheckBox(this, "chkPariDisp05", QStringLiteral("0 Pari / 5 Dispari"), QRect(420, 94, 139, 20));
    chkPariDisp14 = NewCheckBox(this, "chkPariDisp14", QStringLiteral("1 Pari / 4 Dispari"), QRect(570, 94, 139, 20));
    chkPariDisp23 =
        NewCheckBox(this, "chkPariDisp23", QStringLiteral("2 Pari / 3 Dispari"), QRect(721, 94, 139, 20), true);
    chkPariDisp32 =
        NewCheckBox(this, "chkPariDisp32", QStringLiteral("3 Pari / 2 Dispari"), QRect(420, 122, 139, 20), true);
    chkPariDisp41 =
        NewCheckBox(this, "chkPariDisp41", QStringLiteral("4 Pari / 1 Dispari"), QRect(571, 122, 139, 20), true);
    chkPariDisp50 = NewCheckBox(this, "chkPariDisp50", QStringLiteral("5 Pari / 0 Dispari"), QRect(721, 122, 139, 20));
    chkDistanzaMin = NewCheckBox(this, "chkDistanzaMin",
                                 QStringLiteral("Estrai solo le sestine con una Distanza Minima tra i numeri di: 4"),
                                 QRect(403, 170, 500, 20));
    chkDistanzaMax = NewCheckBox(this, "chkDistanzaMax",
                                 QStringLiteral("Estrai solo le sestine con una Distanza Massima tra i numeri di: 30"),
                                 QRect(403, 245, 500, 20));
    chkGrp_01_11 = NewCheckBox(this, "chkGrp_01_11", QStringLiteral("01-11"), QRect(403, 328, 65, 20));
    chkGrp_12_22 = NewCheckBox(this, "chkGrp_12_22", QStringLiteral("12-22"), QRect(403, 360, 65, 20));
    chkGrp_23_33 = NewCheckBox(this, "chkGrp_23_33", QStringLiteral("23-33"), QRect(403, 392, 65, 20));
    chkGrp_34_44 = NewCheckBox(this, "chkGrp_34_44", QStringLiteral("34-44"), QRect(403, 424, 65, 20));
    chkGrp_45_55 = NewCheckBox(this, "chkGrp_45_55", QStringLiteral("45-55"), QRect(403, 456, 65, 20));
    chkFissa1 = NewCheckBox(this, "chkFissa1", QStringLiteral("Fissa 1"), QRect(729, 424, 75, 20));
    chkGemelli = NewCheckBox(this, "chkGemelli", QStringLiteral("Gemelli"), QRect(729, 328, 75, 20));
    chkFissa2 = NewCheckBox(this, "chkFissa2", QStringLiteral("Fissa 2"), QRect(729, 456, 75, 20));
    ln3 = NewLine(this, "ln3", QRect(405, 690, 506, 1), 0x0F7FFE);
    chkGrpNum1 = NewCheckBox(this, "chkGrpNum1", QStringLiteral("1° Gruppo di numeri"), QRect(403, 502, 160, 20), false,
                             0x0080FF);
    cmdGrpNum1 = NewButton(this, "cmdGrpNum1", QStringLiteral("Seleziona 1° gruppo"), QRect(403, 527, 160, 30));
    chkGrpNum2 = NewCheckBox(this, "chkGrpNum2", QStringLiteral("2° Gruppo di numeri"), QRect(566, 502, 160, 20), false,
                             0xFF8040);
    cmdGrpNum2 = NewButton(this, "cmdGrpNum2", QStringLiteral("Seleziona 2° gruppo"), QRect(566, 527, 160, 30));
    chkGrpNum3 = NewCheckBox(this, "chkGrpNum3", QStringLiteral("3° Gruppo di numeri"), QRect(729, 502, 160, 20), false,
                             0x00FF80);
    cmdGrpNum3 = NewButton(this, "cmdGrpNum3", QStringLiteral("Seleziona 3° gruppo"), QRect(729, 527, 160, 30));
    for (CustButton* button : {cmdGrpNum1, cmdGrpNum2, cmdGrpNum3})
        button->setEnabled(false);

    // Keyboard order: the fields, popups, sliders and the grid by their tab indices.
    QWidget* const order[] = {cboRitardatari,  txtRitardatari,  cboFrequenti,    txtFrequenti,    cboEstrazioni,
                              txtEstrazioni,   cboAlgoritmi,    txtSommaMin,     txtSommaMax,     sldDistanzaMin,
                              sldDistanzaMax,  txtGrp01_11_Min, txtGrp01_11_Max, txtGrp12_22_Min, txtGrp12_22_Max,
                              txtGrp23_33_Min, txtGrp23_33_Max, txtGrp34_44_Min, txtGrp34_44_Max, txtGrp45_55_Min,
                              txtGrp45_55_Max, txtGemelliMin,   txtGemelliMax,   txtFissa1,       txtFissa2,
                              cboRiduzione,    grdSistema};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    RegistraDisegno();
}

void contCreaSistema::RegistraDisegno()
{
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool linea = control == ln1 || control == ln2 || control == ln3;
        if (!linea && control->x() > kLn1 && control->x() < kLn2)
            m_condizioni.append({control, control->x(), control->width(), DimensioneTesto(control)});
    }
    QWidget* const corsia[] = {cmdElabora,    cboRiduzione,  cmdVisualRidotto, grdSistema,    cmdSalvaSistema,
                               lblColSistMat, lblColSistInt, lblColSistCond,   lblColSistRid, prgMat,
                               prgInt,        prgCond,       prgRid};
    for (QWidget* control : corsia)
        m_corsia.append({control, control->x(), control->width()});
}

void contCreaSistema::OpenPage()
{
    SetBackgroundColor(mColor::WindowBackground());
    oNumeri->ColorBackground = mColor::WindowBackground();
    oNumeri->ColorBorder = mColor::WindowBorder();
    oNumeri->ColorBorderSel = mColor::WindowBorder();
    oNumeri->ColorBorderDisable = mColor::WindowBorder();
    oNumeri->update();
    for (QWidget* line : {ln1, ln2, ln3})
        SetLineColor(line, mColor::WindowBorder());
    for (QLabel* label : lbl)
        SetTextColor(label, mColor::WindowBackText());
    for (QLabel* label :
         {lblColCondizionateNum, lblColIntegraliNum, lblColMatriceNum, lblColRidottoNum, lblColSistCond, lblColSistInt,
          lblColSistMat, lblColSistRid, lblDistanzaEsemp, lblNumDesel, lblNumDis, lblNumSel, lblRiduzione})
        SetTextColor(label, mColor::WindowBackText());
    for (QComboBox* popup : {cboRitardatari, cboFrequenti, cboEstrazioni}) {
        popup->setGeometry(popup->x(), popup->y() - 3, popup->width(), 28);
        QFont font = popup->font();
        font.setPixelSize(14);
        popup->setFont(font);
    }
    txtSommaMin->move(txtSommaMin->x(), 24);
    txtSommaMax->move(txtSommaMax->x(), txtSommaMin->y());
    ResizeLine();
    ResizeObjects();
    AzzeraCondizioni();
    PageContainer::OpenPage();
}

void contCreaSistema::ResizeLine()
{
    // The lines are placed in the page's own coordinates; the one at the right of the
    // conditions and the one under them follow the conditions where they narrow.
    const int h = height();
    const int cede = CedeCondizioni();
    ln1->setGeometry(kLn1, 34, 1, h - 11 - 34);
    ln2->setGeometry(Restringi(kLn2, cede), 34, 1, h - 11 - 34);
    const int sinistra = Restringi(400, cede);
    ln3->setGeometry(sinistra, h - 26, Restringi(913, cede) - sinistra, 1);
}

int contCreaSistema::CedeCondizioni() const
{
    // Nothing at the designed width or wider. Narrower, the conditions give up room first;
    // the run area then narrows, but never below the width at which the result grid shows
    // its column numbers and the five numbers whole: what it lacks, the conditions give up.
    const int manca = std::max(0, kDesignSize.width() - width());
    const int margineGriglia = kGrigliaSistema.width() - grdSistema->LarghezzaNumeri();
    return std::clamp(manca - margineGriglia, std::min(manca, kCedeCondizioni), manca);
}

void contCreaSistema::AdattaDidascalieCondizioni()
{
    // The widest text a control will show: the gap captions and the example at the sliders'
    // largest values, the counters with every number of the board in one of them.
    const auto piuLargo = [this](const QWidget* control) {
        if (control == chkDistanzaMin)
            return ConditionLimits::CaptionDistanzaMin(sldDistanzaMin->maximum());
        if (control == chkDistanzaMax)
            return ConditionLimits::CaptionDistanzaMax(sldDistanzaMax->maximum());
        if (control == lblDistanzaEsemp)
            return ConditionLimits::EsempioDistanzaMin(sldDistanzaMin->maximum());
        if (control == lblNumSel || control == lblNumDesel || control == lblNumDis)
            return ConteggioPieno(static_cast<const QLabel*>(control)->text());
        if (const auto* box = qobject_cast<const ToggleBox*>(control))
            return box->Caption();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            return label->text();
        return QString();
    };
    std::map<const QWidget*, qint64> dimensioni;
    for (const Disegno& d : std::as_const(m_condizioni)) {
        if (d.dimensione > 0)
            dimensioni[d.control] = DimensioneCheSta(d.control, d.dimensione, piuLargo(d.control));
    }
    // Captions that stand side by side take one size, the least of theirs.
    const QList<QWidget*> insiemi[] = {
        {chkDistanzaMin, chkDistanzaMax},
        {chkPariDisp05, chkPariDisp14, chkPariDisp23, chkPariDisp32, chkPariDisp41, chkPariDisp50},
        {chkGrp_01_11, chkGrp_12_22, chkGrp_23_33, chkGrp_34_44, chkGrp_45_55, chkGemelli, chkFissa1, chkFissa2},
        {chkGrpNum1, chkGrpNum2, chkGrpNum3},
        {cmdGrpNum1, cmdGrpNum2, cmdGrpNum3},
        {lblNumSel, lblNumDesel, lblNumDis},
    };
    for (const QList<QWidget*>& insieme : insiemi) {
        qint64 minima = dimensioni[insieme.first()];
        for (const QWidget* control : insieme)
            minima = std::min(minima, dimensioni[control]);
        for (const QWidget* control : insieme)
            dimensioni[control] = minima;
    }
    for (const Disegno& d : std::as_const(m_condizioni)) {
        if (d.dimensione > 0)
            ImpostaDimensione(d.control, dimensioni[d.control]);
    }
}

void contCreaSistema::ResizeObjects()
{
    // The anchors have placed the controls for the page's size; on a page smaller than
    // designed, what would no longer fit its room is given room here. The conditions narrow
    // from their designed places, and the run area's left edge follows them: what is
    // anchored to it keeps its right edge, the guarantee's label its width.
    const int cede = CedeCondizioni();
    for (const Disegno& d : std::as_const(m_condizioni))
        d.control->setGeometry(Restringi(QRect(d.x, d.control->y(), d.larghezza, d.control->height()), cede));
    const bool staSopra = kAzzeraCondizioni.bottom() + kSpazioSopraContatori < ln3->y();
    cmdAzzeraCondizioni->setGeometry(Restringi(staSopra ? kAzzeraCondizioni : kAzzeraCondizioniRaccolto, cede));
    AdattaDidascalieCondizioni();
    for (const Disegno& d : std::as_const(m_corsia)) {
        const int destra = d.control->x() + d.control->width();
        d.control->setGeometry(d.x - cede, d.control->y(), destra - (d.x - cede), d.control->height());
    }
    lblRiduzione->move(grdSistema->x(), lblRiduzione->y());
    AdattaRigaElabora(cmdElabora, cmdFerma);
    for (CustButton* button : {cmdVisualRidotto, cmdSalvaSistema})
        ImpostaDidascalia(button, DimensioneAdatta(button));
    AdattaRigaFase(lblColSistMat, lblColMatriceNum);
    AdattaRigaFase(lblColSistInt, lblColIntegraliNum);
    AdattaRigaFase(lblColSistCond, lblColCondizionateNum);
    AdattaRigaFase(lblColSistRid, lblColRidottoNum);
}

void contCreaSistema::resizeEvent(QResizeEvent* event)
{
    PageContainer::resizeEvent(event);
    ResizeLine();
    ResizeObjects();
}
