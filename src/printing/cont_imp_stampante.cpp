/*
 * Builds the print calibration page for five-column slips. It holds nineteen line edits in four
 * framed boxes, each edit with its caption, plus a slip picture that marks what the focused field
 * measures, a help text and three buttons. The per-field loops pair m_campi, the captions from
 * m_lbl index 2 on, kFields and mStampa::CampiCalibrazione by the same index. LoadSettings fills
 * the edits from the stored record; SaveSettings parses them all and stores nothing if any is
 * refused. A FocusIn caught by the event filter sets iCurrfocus and repaints the canvas, and
 * ResizeObjects picks the full or the compact layout from the page height.
 */
#include "printing/cont_imp_stampante.h"

#include "common/debug_log.h"
#include "db/user_store.h"
#include "printing/m_stampa.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/m_funz.h"
#include "ui/program_picture.h"
#include "ui/rectangle_shape.h"
#include "ui/write_failure_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// The boxes in the full layout: top and height; all are 690 wide at left 5.
struct BoxDesign {
    int top;
    int height;
    // The height in the compact layout, 5 pixels less than the full one for every box.
    int compactHeight;
};
constexpr BoxDesign kBoxes[] = {{25, 130, 125}, {165, 70, 65}, {245, 190, 185}, {445, 190, 185}};
constexpr int kBoxLeft = 5;
constexpr int kBoxWidth = 690;
// At this page height or less, ResizeObjects stacks the boxes at their compact heights and moves
// the buttons into the column beside the picture.
constexpr int kCompactHeight = 680;

// The slip picture and, to its right, the column of the help text (and, in the compact
// layout, of the buttons), which keeps 20 pixels from the page's right edge. Where the page
// is too narrow for the column's texts, the picture is drawn smaller to make room.
constexpr QRect kCanvas{707, 20, 300, 616};
// The canvas never narrows below this, even when the column then gets less room than its captions
// need.
constexpr int kCanvasSmallest = 140;
constexpr int kGap = 12;
constexpr int kRightMargin = 20;
constexpr int kHelpTop = 20;
constexpr int kHelpHeight = 411;
constexpr int kCompactButtonWidth = 210;
// Room a button keeps on each side of its caption.
constexpr int kCaptionPadding = 8;

// A calibration field with its caption: its box, its place on the page in the full layout
// and the guide it shows on the slip. In the order of the Tab key, which is also the order
// of the calibration's values.
struct FieldDesign {
    // The page member that receives the edit, so the creation loop fills each named member.
    QLineEdit* contImpStampante::*field;
    const char* name;
    const char* caption;
    int box;
    int left;
    // left and top are page coordinates of the edit in the full layout. CreateControls turns them
    // into coordinates inside the box and puts the caption kFieldHeight above the edit. For
    // txtZoomX in box 0 (top 25), the edit sits at (10, 28) in the box and its caption at (10, 0).
    int top;
    int width;
    // The focus code handed to guide(). Fields may share a code: three fields use 10 and two use
    // 12.
    qint64 guide;
};
const FieldDesign kFields[] = {
    {&contImpStampante::txtZoomX, "txtZoomX", "Zoom in larghezza (%)", 0, 15, 53, 250, 0},
    {&contImpStampante::txtZoomY, "txtZoomY", "Zoom in altezza (%)", 0, 275, 53, 250, 0},
    {&contImpStampante::txtOffsetX, "txtOffsetX", "Offset dal lato sinistro (mm)", 0, 15, 114, 250, 13},
    {&contImpStampante::txtOffsetY, "txtOffsetY", "Offset dall'alto (mm)", 0, 275, 114, 250, 14},
    {&contImpStampante::txtSchedLarg, "txtSchedLarg", "Larghezza schedina (mm)", 1, 15, 193, 250, 1},
    {&contImpStampante::txtSchedAlt, "txtSchedAlt", "Altezza schedina (mm)", 1, 275, 193, 250, 2},
    {&contImpStampante::txtColLarg, "txtColLarg", "Larghezza colonna (mm)", 2, 15, 273, 250, 3},
    {&contImpStampante::txtColAlt, "txtColAlt", "Altezza colonna (mm)", 2, 275, 273, 250, 4},
    {&contImpStampante::txtColIniX, "txtColIniX", "Distanza colonna lato sinistro (mm)", 2, 15, 334, 250, 5},
    {&contImpStampante::txtColIniY, "txtColIniY", "Distanza colonna dall'alto (mm)", 2, 275, 334, 250, 6},
    {&contImpStampante::txtColDistY, "txtColDistY", "Distanza tra le colonne (mm)", 2, 15, 395, 250, 7},
    {&contImpStampante::txtMarcLarg, "txtMarcLarg", "Larghezza marcatore (mm)", 3, 15, 473, 205, 8},
    {&contImpStampante::txtMarcAlt, "txtMarcAlt", "Altezza marcatore (mm)", 3, 230, 473, 190, 9},
    {&contImpStampante::txtMarcIniX, "txtMarcIniX", "Inizio marcatore lato sinistro", 3, 15, 534, 205, 10},
    {&contImpStampante::txtMarcIniY, "txtMarcIniY", "Inizio marcatore dall'alto", 3, 230, 534, 190, 10},
    {&contImpStampante::txtMarcDistX, "txtMarcDistX", "Distanza marcatori orizzontale", 3, 15, 595, 205, 11},
    {&contImpStampante::txtMarcDistY, "txtMarcDistY", "Distanza marcatori verticale", 3, 230, 595, 190, 12},
    {&contImpStampante::txtExtraIniX, "txtExtraIniX", "Extra - Dist. orizz. da fine colonna", 3, 450, 534, 230, 10},
    {&contImpStampante::txtExtraIniY, "txtExtraIniY", "Extra - Dist. vert. da ini. colonna", 3, 450, 595, 230, 12},
};
constexpr int kFieldHeight = 28;

// Joined with line breaks into the help label, so each empty string gives a blank line.
const char* const kHelpLines[] = {
    "Creare un nuovo formato di stampa per la stampante con le dimensioni della schedina.",
    "",
    "Selezionare il nuovo formato creato prima di stampare le schedine.",
    "",
    "In genere le dimensioni della schedina del Quintaroll da 5 colonne sono:",
    "- Larghezza: 100 mm",
    "- Altezza: 225 mm",
    "- Margine sinistro: 0 mm",
    "- Margine destro: 0 mm",
    "- Margine in alto: 0 mm",
    "- Margine in basso: 0 mm",
    "",
    "",
};

const QString kTitolo = QStringLiteral("Impostazioni di stampa");

// The text of field i for a stored calibration, with the field's decimals; the reset text
// when there is none.
QString testoSalvato(const std::optional<IM01_IMP_STAMPANTE>& rec, size_t i)
{
    const mStampa::CampoCalibrazione& campo = mStampa::CampiCalibrazione()[i];
    // With a record, the value of column campo.colonna is formatted with the field's decimals;
    // without one, the field's testoReset text is used as it stands.
    return rec ? mFunz::FormatText((*rec).*campo.colonna, campo.decimali) : QString::fromLatin1(campo.testoReset);
}

QFont pageFont(bool bold, qint64 size = 14) { return ControlStyle::Font(QStringLiteral("Open Sans"), size, bold); }

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Labels take no focus and no text interaction, so Tab moves only between the edits.
QLabel* newLabel(QWidget* parent, const QString& text, const QRect& geometry, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setFont(pageFont(bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    label->setGeometry(geometry);
    return label;
}

// The guide of one focus code: its pen size and its lines on a canvas of width w and height
// h; a line whose ends meet is a dot.
struct Guide {
    int pen = 0;
    QList<QLineF> lines;
};

Guide guide(qint64 code, qreal w, qreal h)
{
    // r and b stop 6 pixels short of the right and bottom edges. After the paint shifts by half
    // the pen, a 6-wide line at x = r is centred on w - 3 and reaches w.
    const qreal r = w - 6;
    const qreal b = h - 6;
    // A measured distance: the line plus a 10-pixel tick across each end, vertical for a
    // horizontal line and horizontal for a vertical one.
    const auto dimension = [](QPointF from, QPointF to, bool vertical) {
        const QPointF tick = vertical ? QPointF(5, 0) : QPointF(0, 5);
        return QList<QLineF>{{from, to}, {from - tick, from + tick}, {to - tick, to + tick}};
    };
    switch (code) {
    // Both diagonals of the canvas, plus 20-pixel marks along the two sides at each corner.
    case 0:
        return {6, {{0, 0, r, b}, {0, 0, 20, 0}, {0, 0, 0, 20}, {r, 0, r - 20, 0}, {r, 0, r, 20}, {r, 0, 0, b},
                    {0, b, 0, b - 20}, {0, b, 20, b}, {r, b, r - 20, b}, {r, b, r, b - 20}}};
    case 1:
        return {6, dimension({0, 30}, {r, 30}, false)};
    case 2:
        return {6, dimension({w - 30, 0}, {w - 30, b}, true)};
    case 3:
        return {6, dimension({28, 75}, {w - 51, 75}, false)};
    case 4:
        return {6, dimension({w - 40, 85}, {w - 40, 145}, true)};
    case 5:
        return {6, dimension({0, 90}, {22, 90}, false)};
    case 6:
        return {6, dimension({40, 0}, {40, 80}, true)};
    case 7:
        // Two vertical spans from y 84 to 157, one near each side of the canvas, drawn with a
        // thinner pen.
        return {3, dimension({20, 84}, {20, 157}, true) + dimension({w - 45, 84}, {w - 45, 157}, true)};
    case 8:
        return {4, {{28, 86, 36, 86}}};
    case 9:
        return {4, {{37, 86, 37, 92}}};
    case 10:
        return {4, {{27, 84, 27, 84}}};
    // Fourteen dots 15.2 apart at y 89, from x 40 to 237.6 (40 + 13 × 15.2).
    case 11: {
        Guide dots{4, {}};
        for (int k = 0; k <= 13; ++k)
            dots.lines.append(QLineF(40 + 15.2 * k, 89, 40 + 15.2 * k, 89));
        return dots;
    }
    // Five dots 10.5 apart down x 33, from y 95 to 137.
    case 12: {
        Guide dots{4, {}};
        for (int k = 0; k <= 4; ++k)
            dots.lines.append(QLineF(33, 95 + 10.5 * k, 33, 95 + 10.5 * k));
        return dots;
    }
    case 13:
        return {6, {{0, 0, 0, b}}};
    case 14:
        return {6, {{0, 0, r, 0}}};
    // An unknown code gives pen 0 and no lines, which cnvSchedina_Paint treats as nothing to draw.
    default:
        return {};
    }
}

}  // namespace

contImpStampante::contImpStampante(QWidget* parent) : PageContainer(parent)
{
    setObjectName(QStringLiteral("contImpStampante"));
    // Sizing comes first, so the ResizeObjects call at the end of CreateControls lays out for the
    // designed size.
    resize(kDesignSize);
    CreateControls();
}

void contImpStampante::CreateControls()
{
    m_lbl[0] = newLabel(this, QStringLiteral("Impostazioni di stampa per schedine a 5 colonne"), QRect(5, 0, 400, 20), true);
    for (size_t b = 0; b < m_rct.size(); ++b) {
        m_rct[b] = new RectangleShape(this, QColor(), 1, QColor());
        m_rct[b]->setGeometry(kBoxLeft, kBoxes[b].top, kBoxWidth, kBoxes[b].height);
    }
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const FieldDesign& design = kFields[i];
        RectangleShape* box = m_rct[static_cast<size_t>(design.box)];
        // Children of a box are placed relative to it, so moving a box in the compact layout
        // carries its fields and captions along.
        const QPoint inBox(design.left - kBoxLeft, design.top - kBoxes[design.box].top);
        // The caption of field i goes to m_lbl[i + 2], after the title at 0 and the help label at
        // 1.
        m_lbl[i + 2] = newLabel(box, QString::fromUtf8(design.caption),
                                QRect(inBox - QPoint(0, kFieldHeight), QSize(design.width, kFieldHeight)), false);
        auto* field = new QLineEdit(QStringLiteral("0"), box);
        field->setObjectName(QLatin1String(design.name));
        field->setFont(pageFont(false));
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, QColor(QRgb(0xFFFFFF)));
        colours.setColor(QPalette::Text, QColor(QRgb(0x000000)));
        field->setPalette(colours);
        field->setGeometry(QRect(inBox, QSize(design.width, kFieldHeight)));
        field->installEventFilter(this);
        this->*design.field = field;
        m_campi[i] = field;
        // Tab order follows kFields, with each edit chained after the previous one.
        if (i > 0)
            setTabOrder(m_campi[i - 1], field);
    }

    // A plain widget whose painting is done by the page's event filter.
    cnvSchedina = new QWidget(this);
    cnvSchedina->setObjectName(QStringLiteral("cnvSchedina"));
    cnvSchedina->setFocusPolicy(Qt::NoFocus);
    cnvSchedina->setGeometry(kCanvas);
    cnvSchedina->installEventFilter(this);

    QStringList help;
    for (const char* line : kHelpLines)
        help.append(QString::fromUtf8(line));
    // This is only the starting geometry; ResizeObjects places and sizes the help label from the
    // page width.
    m_lbl[1] = newLabel(this, help.join(QLatin1Char('\n')), QRect(1019, kHelpTop, 221, kHelpHeight), false);
    m_lbl[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lbl[1]->setWordWrap(true);

    // Each entry ties a button member to its object name, its caption and the slot its Action
    // signal runs.
    const struct {
        CustButton** button;
        const char* name;
        const char* caption;
        void (contImpStampante::*action)();
    } buttons[] = {
        {&cmdSalvaImpStampa, "cmdSalvaImpStampa", "Salva impostazioni di stampa", &contImpStampante::cmdSalvaImpStampa_Action},
        {&cmdStampaDiProva, "cmdStampaDiProva", "Prova di stampa schedina", &contImpStampante::cmdStampaDiProva_Action},
        {&cmdResetDefault, "cmdResetDefault", "Reset parametri di default", &contImpStampante::cmdResetDefault_Action},
    };
    for (const auto& b : buttons) {
        auto* button = new CustButton(this);
        button->setObjectName(QLatin1String(b.name));
        button->SetCaption(QString::fromUtf8(b.caption));
        connect(button, &CustButton::Action, this, b.action);
        *b.button = button;
    }
    // Runs last, because it reads the buttons' caption widths and the help text.
    ResizeObjects();
}

void contImpStampante::OpenPage()
{
    // Colours are read from mColor at each opening, not at creation; the base OpenPage runs after
    // them.
    SetBackgroundColor(mColor::WindowBackground());
    setTextColour(m_lbl[0], mColor::WindowBackText());
    setTextColour(m_lbl[1], mColor::WindowBackText());
    for (size_t i = 2; i < m_lbl.size(); ++i)
        setTextColour(m_lbl[i], mColor::WindowTopBarText());
    for (RectangleShape* box : m_rct)
        box->SetColors(mColor::WindowTopBarBack(), mColor::WindowBorder());
    PageContainer::OpenPage();
}

void contImpStampante::ResizeObjects()
{
    // The column is as wide as the widest caption of the compact buttons needs.
    int needed = kCompactButtonWidth;
    // Captions are measured at size 14; needed ends as the widest caption plus padding on both
    // sides, and never drops below 210.
    for (const CustButton* button : {cmdSalvaImpStampa, cmdStampaDiProva, cmdResetDefault})
        needed = std::max(needed, button->CaptionWidth(14) + 2 * kCaptionPadding);
    // The picture takes the width left after its left edge, the gap, the column and the right
    // margin, kept within 140..300. A 1250-wide page with needed 210 gives 301, held at 300. A
    // 1100-wide page gives 151, and a height of 616 × 151 / 300 = 310 keeps the proportions.
    const int canvasWidth = std::clamp(width() - kCanvas.left() - kGap - needed - kRightMargin, kCanvasSmallest,
                                       kCanvas.width());
    cnvSchedina->setGeometry(kCanvas.left(), kCanvas.top(), canvasWidth, kCanvas.height() * canvasWidth / kCanvas.width());
    // With the full 300-pixel canvas, the column starts at 1019, where the help label was first
    // placed.
    const int column = kCanvas.left() + canvasWidth + kGap;
    // The width is zero, not negative, when the page is narrower than the column's left edge plus
    // the margin.
    const int columnWidth = std::max(width() - kRightMargin - column, 0);
    m_lbl[1]->setGeometry(column, kHelpTop, columnWidth, kHelpHeight);
    m_lbl[1]->setFont(pageFont(false, ControlStyle::FittingTextSize(QStringLiteral("Open Sans"), 14, false, m_lbl[1]->text(),
                                                                    m_lbl[1]->size())));

    if (height() <= kCompactHeight) {
        for (size_t b = 0; b < m_rct.size(); ++b) {
            // Box 0 keeps its top, and each later box starts 5 pixels below the previous one's
            // bottom. From 25 the boxes span 25..149, 155..219, 225..409 and 415..599.
            const int top = b == 0 ? m_rct[0]->y() : m_rct[b - 1]->geometry().bottom() + 1 + 5;
            m_rct[b]->setGeometry(kBoxLeft, top, kBoxWidth, kBoxes[b].compactHeight);
        }
        // The buttons stack in the column at 485, 525 and 565. Each is up to 210 wide, but no
        // wider than the column.
        const int buttonWidth = std::min(kCompactButtonWidth, columnWidth);
        cmdSalvaImpStampa->setGeometry(column, 485, buttonWidth, 30);
        cmdStampaDiProva->setGeometry(column, cmdSalvaImpStampa->geometry().bottom() + 1 + 10, buttonWidth, 30);
        cmdResetDefault->setGeometry(column, cmdStampaDiProva->geometry().bottom() + 1 + 10, buttonWidth, 30);
    } else {
        // In the full layout the boxes go back to their designed places, and the buttons sit in
        // one row below them at y 650.
        for (size_t b = 0; b < m_rct.size(); ++b)
            m_rct[b]->setGeometry(kBoxLeft, kBoxes[b].top, kBoxWidth, kBoxes[b].height);
        cmdSalvaImpStampa->setGeometry(5, 650, 225, 30);
        cmdStampaDiProva->setGeometry(242, cmdSalvaImpStampa->y(), 220, 30);
        cmdResetDefault->setGeometry(474, cmdSalvaImpStampa->y(), 220, 30);
    }
    // A caption that its button cannot hold is set smaller.
    for (CustButton* button : {cmdSalvaImpStampa, cmdStampaDiProva, cmdResetDefault}) {
        button->TextSize = button->FittingTextSize(14, kCaptionPadding);
        button->update();
    }
}

void contImpStampante::resizeEvent(QResizeEvent* event)
{
    PageContainer::resizeEvent(event);
    ResizeObjects();
}

// --- Loading, saving, resetting and the test print -----------------------------------------

void contImpStampante::LoadSettings()
{
    const std::optional<IM01_IMP_STAMPANTE> rec = userDB::GetClass_IM01();
    // With no stored calibration, each field shows its reset text and the fallback is logged.
    if (!rec)
        DebugLog::Write(QStringLiteral("contImpStampante.LoadSettings - calibrazione non letta: valori di default"));
    for (size_t i = 0; i < m_campi.size(); ++i)
        m_campi[i]->setText(testoSalvato(rec, i));
}

bool contImpStampante::SaveSettings()
{
    IM01_IMP_STAMPANTE rec;
    rec.IM01_ID = 1;
    QStringList rifiuti;
    QList<size_t> rifiutati;
    const auto campi = mStampa::CampiCalibrazione();
    for (size_t i = 0; i < m_campi.size(); ++i) {
        const mStampa::ValoreCampo letto = mStampa::LeggiCampo(campi[i], m_campi[i]->text());
        if (!letto.rifiuto.isEmpty()) {
            rifiuti.append(m_lbl[i + 2]->text() + QStringLiteral(": ") + letto.rifiuto);
            rifiutati.append(i);
        }
        // Every parsed value goes into rec, but rec is written only when no field was refused.
        rec.*campi[i].colonna = letto.valore;
    }
    if (!rifiuti.isEmpty()) {
        // Nothing is stored; the refused fields show their stored values again, the others
        // keep what was typed.
        const std::optional<IM01_IMP_STAMPANTE> stored = userDB::GetClass_IM01();
        for (const size_t i : rifiutati)
            m_campi[i]->setText(testoSalvato(stored, i));
        mFunz::ShowDialog(kTitolo, QStringLiteral("Impostazioni non salvate"),
                          rifiuti.join(QLatin1Char('\n'))
                              + QStringLiteral("\n\nI campi indicati mostrano di nuovo il valore salvato."),
                          false);
        // Focus goes to the first refused field. SpostaFocus also shows its guide directly,
        // because a field that already had focus gets no new FocusIn.
        SpostaFocus(m_campi[rifiutati.first()]);
        return false;
    }
    // After a failed write the dialog reports it, and LoadSettings puts the stored values back
    // into the fields.
    if (userDB::Update_IM01(rec) == userDB::Update_IM01_Result::Failed) {
        mFunz::ShowDialogScritturaFallita(kTitolo, QStringLiteral("Salvataggio non riuscito"),
                                          QStringLiteral("Le impostazioni di stampa non sono state salvate."),
                                          userDB::uDB());
        LoadSettings();
        return false;
    }
    return true;
}

void contImpStampante::ResetDefaultSettings()
{
    // Only the edits change; nothing is stored until a save.
    for (size_t i = 0; i < m_campi.size(); ++i)
        m_campi[i]->setText(testoSalvato(std::nullopt, i));
}

void contImpStampante::cmdSalvaImpStampa_Action() { SaveSettings(); }

void contImpStampante::cmdStampaDiProva_Action()
{
    // The test print starts only when the save succeeded; a refused or failed save prints nothing.
    if (SaveSettings())
        mStampa::AvviaTestDiStampa();
}

void contImpStampante::cmdResetDefault_Action() { ResetDefaultSettings(); }

// --- The slip picture and its guide lines ---------------------------------------------------

bool contImpStampante::eventFilter(QObject* watched, QEvent* event)
{
    // The canvas is painted here; returning true keeps the event from reaching the widget's own
    // paint.
    if (watched == cnvSchedina && event->type() == QEvent::Paint) {
        // Picture and guides are drawn for the designed canvas, scaled to the canvas's size.
        QPainter g(cnvSchedina);
        // Each axis is scaled on its own; the two ratios differ only by the integer rounding of
        // the height in ResizeObjects.
        if (cnvSchedina->width() != kCanvas.width()) {
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.scale(static_cast<qreal>(cnvSchedina->width()) / kCanvas.width(),
                    static_cast<qreal>(cnvSchedina->height()) / kCanvas.height());
        }
        g.drawPixmap(0, 0, ImgSchedina());
        cnvSchedina_Paint(g);
        return true;
    }
    // Any watched object's FocusIn goes to mostraGuidaDi, which ignores objects that are not
    // edits. The event still goes on to the base filter.
    if (event->type() == QEvent::FocusIn)
        mostraGuidaDi(watched);
    return PageContainer::eventFilter(watched, event);
}

void contImpStampante::SpostaFocus(QLineEdit* campo)
{
    campo->setFocus();
    mostraGuidaDi(campo);
}

void contImpStampante::mostraGuidaDi(const QObject* campo)
{
    // The search is by pointer; the position in m_campi is the kFields index of the same field.
    const auto trovato = std::find(m_campi.begin(), m_campi.end(), campo);
    if (trovato != m_campi.end())
        campo_GotFocus(static_cast<size_t>(trovato - m_campi.begin()));
}

void contImpStampante::campo_GotFocus(size_t index)
{
    iCurrfocus = kFields[index].guide;
    cnvSchedina->update();
}

// The pen lies to the right of and below the points it is given, as wide as it is high.
void contImpStampante::cnvSchedina_Paint(QPainter& g)
{
    // Guide coordinates are in the designed 300 × 616 canvas; the scaling set in eventFilter fits
    // them to the real size.
    const Guide lines = guide(iCurrfocus, kCanvas.width(), kCanvas.height());
    if (lines.pen == 0)
        return;
    // With a 6-wide pen, a line at x = 0 covers 0..6 instead of -3..3, so the canvas edge does not
    // cut off half of it.
    g.translate(lines.pen / 2.0, lines.pen / 2.0);
    g.setPen(QPen(QColor(QRgb(0x000000)), lines.pen, Qt::SolidLine, Qt::SquareCap));
    for (const QLineF& line : lines.lines) {
        // A zero-length line is drawn as a pen-wide dot.
        if (line.p1() == line.p2())
            g.drawPoint(line.p1());
        else
            g.drawLine(line);
    }
}
