/*
 * Builds and lays out the algorithm editor page. A single construction pass creates every control
 * through small placing lambdas. Each lambda sets the control's name and designed rectangle and
 * anchors it against kLayoutSize. The pass then connects the grid selections, the typology popup
 * and the buttons to the page's handlers, and leaves the page in its empty state. OpenPage applies
 * the theme colours and disables the rule controls. resizeEvent places the dividing line and the
 * three algorithm buttons by code, since they have no anchors. The page filters its own text
 * fields so that each one cuts or clamps its text when it loses the focus.
 */
#include "algorithms/cont_algoritmi.h"

#include "algorithms/algorithm_rows.h"
#include "algorithms/algorithm_rules.h"
#include "archive/archive_grid.h"
#include "ui/anchors.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/m_paint.h"
#include "ui/shortened_popup.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

// Caps in characters for the name and description. They are applied only when the field loses the
// focus, so longer text can sit in the field while it is being typed.
constexpr int kLunghezzaNome = 255;
constexpr int kLunghezzaDescrizione = 1000;

QFont PageFont(bool bold = false)
{
    return ControlStyle::Font(QStringLiteral("Open Sans"), 14, bold);
}

// Works on a copy of the widget's current palette, so every role not set here keeps its colour.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// White with black text while enabled; a disabled field keeps the style's greyed look.
void SetFieldColours(QWidget* field)
{
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
}

// Both lists: the selected row in the selection colours, the others alternating.
class RighePainting final : public ArchiveCellPainter {
public:
    // Holds references to the page and the grid, not copies. Colours are read from the page's
    // public fields at each paint, so a change to ColorRowBack and the others shows on the next
    // repaint.
    RighePainting(const contAlgoritmi& page, const ArchiveGrid& grid) : m_page(page), m_grid(grid) {}

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override
    {
        const QRect cell(QPoint(0, 0), size);
        // The selection is read from the grid at paint time. The selected row gets the selection
        // colour for both the plain and alternate arguments, so it never alternates.
        if (row == m_grid.SelectedRow())
            mPaint::DrawBackCell(g, cell, row, column, m_page.ColorRowBackSel, m_page.ColorRowBackSel);
        else
            mPaint::DrawBackCell(g, cell, row, column, m_page.ColorRowBack, m_page.ColorRowBackAlt);
    }

    TextStyle CellTextStyle(int row, int /*column*/) const override
    {
        return {row == m_grid.SelectedRow() ? m_page.ColorCellTextSel : m_page.ColorCellText, false};
    }

private:
    const contAlgoritmi& m_page;
    const ArchiveGrid& m_grid;
};

}  // namespace

contAlgoritmi::contAlgoritmi(QWidget* parent) : PageContainer(parent)
{
    setObjectName(QStringLiteral("contAlgoritmi"));
    // The page is sized to the layout before any control is created. At that height
    // PlaceAlgorithmButtons computes top = 700 - (700 - 665) = 665, the designed row of the other
    // buttons.
    resize(kLayoutSize);
    CreateControls();
}

contAlgoritmi::~contAlgoritmi() = default;

void contAlgoritmi::CreateControls()
{
    const Qt::Edges all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    const Qt::Edges bottomRight = Qt::RightEdge | Qt::BottomEdge;
    const Qt::Edges bottomLeftRight = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    // Each control gets its designed rectangle before its anchors, and kLayoutSize is passed as
    // the size those rectangles were drawn in.
    const auto place = [](QWidget* control, const char* name, const QRect& design, Qt::Edges anchors) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(design);
        Anchors::Set(control, anchors, kLayoutSize);
    };
    // The labels form one set, indexed as designed rather than in the order of creation.
    m_labels.resize(8);
    // Indexes 0 and 1, the two list headings, are bold; the rest use the regular font. Every label
    // starts white until OpenPage repaints it with the theme's text colour.
    const auto addLabel = [&](int index, const char* caption, const QRect& design, Qt::Edges anchors) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setFont(PageFont(index <= 1));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        SetColour(label, QPalette::WindowText, QColor(Qt::white));
        place(label, "lbl", design, anchors);
        // The eight calls below fill all eight slots (0 to 7). cboTipologia_Change looks up slots
        // 6 and 7 by index, so these indexes must stay as designed.
        m_labels[static_cast<size_t>(index)] = label;
    };
    const auto addGrid = [&](const char* name, const QRect& design, Qt::Edges anchors) {
        auto* grid = new ArchiveGrid(this);
        grid->setFont(PageFont());
        grid->setFrameShape(QFrame::Box);
        place(grid, name, design, anchors);
        // Each grid gets its own painter. The page keeps the painter alive in m_painting, and the
        // grid is handed only a raw pointer to it.
        m_painting.push_back(std::make_unique<RighePainting>(*this, *grid));
        grid->SetCellPainter(m_painting.back().get());
        return grid;
    };
    const auto addPopup = [&](const char* name, const QRect& design, const QStringList& captions) {
        auto* popup = new PopupAccorciato(this);
        place(popup, name, design, bottomRight);
        // Each entry carries its own caption; the popups hold these entries only and show
        // the first one.
        for (const QString& caption : captions)
            popup->addItem(caption, caption);
        return popup;
    };
    const auto addField = [&](const char* name, const QString& text, const QRect& design, Qt::Edges anchors) {
        auto* field = new QLineEdit(text, this);
        field->setFont(PageFont());
        SetFieldColours(field);
        place(field, name, design, anchors);
        // The page filters its own fields so that eventFilter sees each one lose the focus.
        field->installEventFilter(this);
        return field;
    };
    const auto addButton = [&](const char* name, const char* caption, const QRect& design, Qt::Edges anchors) {
        auto* button = new CustButton(this);
        button->SetCaption(QString::fromUtf8(caption));
        place(button, name, design, anchors);
        return button;
    };

    addLabel(0, "Algoritmi salvati", QRect(5, 0, 400, 24), Qt::LeftEdge | Qt::TopEdge);
    grdAlgoritmi = addGrid("grdAlgoritmi", QRect(5, 25, 530, 450), all);
    addLabel(1, "Regole dell'algoritmo", QRect(558, 0, 320, 24), Qt::TopEdge | Qt::RightEdge);
    grdRegole = addGrid("grdRegole", QRect(558, 25, 637, 580), Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    addLabel(4, "Comando", QRect(558, 604, 180, 28), bottomRight);
    cboComando = addPopup("cboComando", QRect(558, 633, 180, 20), RegoleAlgoritmo::Comandi());
    addLabel(5, "Tipologia", QRect(750, 604, 180, 28), bottomRight);
    cboTipologia = addPopup("cboTipologia", QRect(750, 633, 180, 20), RegoleAlgoritmo::Tipologie());
    txtDal = addField("txtDal", QStringLiteral("1"), QRect(942, 629, 120, 28), bottomRight);
    txtAl = addField("txtAl", QStringLiteral("30"), QRect(1074, 629, 120, 28), bottomRight);
    for (QLineEdit* range : {txtDal, txtAl}) {
        range->setAlignment(Qt::AlignCenter);
        // Two characters still allow values up to 99. CheckNumero on focus out brings such a value
        // down to 55.
        range->setMaxLength(2);
        // Both range fields stay disabled until a rule is selected; grdRegole_Change enables them.
        range->setEnabled(false);
    }
    addLabel(7, "Dal", QRect(942, 604, 120, 28), bottomRight);
    addLabel(6, "Al", QRect(1074, 604, 120, 28), bottomRight);
    cmdSalvaRegola = addButton("cmdSalvaRegola", "Salva regola", QRect(942, 665, 120, 30), bottomRight);
    cmdEliminaRegola = addButton("cmdEliminaRegola", "Elimina regola", QRect(558, 665, 150, 30), bottomRight);
    cmdSu = addButton("cmdSu", "Sposta prima", QRect(720, 665, 100, 30), bottomRight);
    cmdGiu = addButton("cmdGiu", "Sposta dopo", QRect(830, 665, 100, 30), bottomRight);

    ln1 = new QWidget(this);
    ln1->setObjectName(QStringLiteral("ln1"));
    // A plain widget drawn as the dividing line. Without autoFillBackground its Window colour
    // would not be painted.
    ln1->setAutoFillBackground(true);
    SetColour(ln1, QPalette::Window, QColor(Qt::black));
    // A starting geometry only. ResizeLine replaces it on OpenPage and on every resize.
    ln1->setGeometry(545, 25, 1, 662);

    txtNome = addField("txtNome", QString(), QRect(5, 502, 530, 28), bottomLeftRight);
    txtNome->setEnabled(false);
    addLabel(2, "Nome", QRect(5, 477, 530, 28), bottomLeftRight);
    addLabel(3, "Descrizione", QRect(5, 532, 530, 28), bottomLeftRight);
    txtDescrizione = new QPlainTextEdit(this);
    txtDescrizione->setFont(PageFont());
    txtDescrizione->setFrameShape(QFrame::NoFrame);
    // Tab moves the focus instead of typing a tab character, so the description also takes part in
    // the tab order set below.
    txtDescrizione->setTabChangesFocus(true);
    SetFieldColours(txtDescrizione);
    place(txtDescrizione, "txtDescrizione", QRect(5, 557, 530, 100), bottomLeftRight);
    txtDescrizione->installEventFilter(this);
    // Placed under the list by PlaceAlgorithmButtons, not by anchors.
    const auto addAlgorithmButton = [&](const char* name, const char* caption) {
        auto* button = new CustButton(this);
        button->setObjectName(QLatin1String(name));
        button->SetCaption(QString::fromUtf8(caption));
        return button;
    };
    cmdSalvaAgoritmo = addAlgorithmButton("cmdSalvaAgoritmo", "Salva algoritmo");
    cmdEliminaAlgoritmo = addAlgorithmButton("cmdEliminaAlgoritmo", "Elimina algoritmo");
    cmdNuovoAlgoritmo = addAlgorithmButton("cmdNuovoAlgoritmo", "Nuovo algoritmo");
    // Must run after grdAlgoritmi is placed and all three algorithm buttons exist, since it reads
    // the list's geometry and moves all three.
    PlaceAlgorithmButtons();
    cmdNuovaRegola = addButton("cmdNuovaRegola", "Nuova regola", QRect(1074, 665, 120, 30), bottomRight);

    // The buttons are left out of this chain and keep their default place in the focus order.
    QWidget* const tabOrder[] = {grdAlgoritmi, grdRegole, cboComando, cboTipologia,
                                 txtDal,       txtAl,     txtNome,    txtDescrizione};
    // Starting at 1 links each control to the one before it, from grdAlgoritmi→grdRegole through
    // txtNome→txtDescrizione.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(grdAlgoritmi, &ArchiveGrid::SelectionChanged, this, &contAlgoritmi::grdAlgoritmi_Change);
    connect(grdRegole, &ArchiveGrid::SelectionChanged, this, &contAlgoritmi::grdRegole_Change);
    // Only the typology popup has a change handler. A change of command is read from cboComando
    // when the rule is saved or moved.
    connect(cboTipologia, &QComboBox::currentIndexChanged, this, &contAlgoritmi::cboTipologia_Change);
    connect(cmdNuovoAlgoritmo, &CustButton::Action, this, &contAlgoritmi::NuovoAlgoritmo);
    connect(cmdSalvaAgoritmo, &CustButton::Action, this, &contAlgoritmi::SalvaAlgoritmo);
    connect(cmdEliminaAlgoritmo, &CustButton::Action, this, &contAlgoritmi::EliminaAlgoritmo);
    connect(cmdNuovaRegola, &CustButton::Action, this, &contAlgoritmi::NuovaRegola);
    connect(cmdSalvaRegola, &CustButton::Action, this, &contAlgoritmi::SalvaRegola);
    connect(cmdSu, &CustButton::Action, this, &contAlgoritmi::SpostaRegolaSu);
    connect(cmdGiu, &CustButton::Action, this, &contAlgoritmi::SpostaRegolaGiu);
    connect(cmdEliminaRegola, &CustButton::Action, this, &contAlgoritmi::EliminaRegola);

    // The lists' own openings: nothing to edit until an algorithm is selected, and an empty
    // rule list with its headings.
    AbilitaCampiAlgoritmo(false);
    cmdNuovaRegola->setEnabled(false);
    // With no algorithm the rule list is empty. grdRegole_Change then finds no selected row and
    // disables the rule controls.
    RefreshDataRegole(std::nullopt);
}

void contAlgoritmi::OpenPage()
{
    SetBackgroundColor(mColor::WindowBackground());
    SetColour(ln1, QPalette::Window, mColor::WindowBorder());
    for (QLabel* label : m_labels)
        SetColour(label, QPalette::WindowText, mColor::WindowBackText());
    // Disables the rule controls whatever rule the list shows. They come back only on the next run
    // of grdRegole_Change.
    AbilitaCampiRegole(false);
    ResizeLine();
    PageContainer::OpenPage();
}

void contAlgoritmi::ResizeLine()
{
    const QRect list = grdAlgoritmi->geometry();
    // The line runs from y 34 to 11 pixels above the page bottom; qMax keeps its height at 0 or
    // more on a very short page. At the designed size its x is 5 + 530 + 10 = 545 and its height
    // is 700 - 11 - 34 = 655.
    const int top = 34;
    ln1->setGeometry(list.x() + list.width() + 10, top, 1, qMax(height() - 11 - top, 0));
}

void contAlgoritmi::PlaceAlgorithmButtons()
{
    constexpr int kLarghezza = 150;
    constexpr int kDistanza = 12;
    const QRect list = grdAlgoritmi->geometry();
    // Each button gets a third of the list width less the two gaps, capped at 150. The designed
    // list gives (530 - 24) / 3 = 168, so the width is 150; a 400-wide list gives (400 - 24) / 3 =
    // 125.
    const int width = std::min(kLarghezza, (list.width() - 2 * kDistanza) / 3);
    // Keeps the buttons 35 pixels above the page bottom, as they are at the designed height of
    // 700, where top is 665.
    const int top = height() - (kLayoutSize.height() - 665);
    cmdEliminaAlgoritmo->setGeometry(list.left(), top, width, 30);
    // right() is x + width - 1, hence the + 1. With the list spanning 5..534, Nuovo takes 385..534
    // and Salva starts at 385 - 12 - 150 = 223.
    cmdNuovoAlgoritmo->setGeometry(list.right() + 1 - width, top, width, 30);
    cmdSalvaAgoritmo->setGeometry(cmdNuovoAlgoritmo->x() - kDistanza - width, top, width, 30);
}

void contAlgoritmi::resizeEvent(QResizeEvent* event)
{
    PageContainer::resizeEvent(event);
    // The line and the three algorithm buttons have no anchors, so they are placed here again from
    // the list's current geometry.
    ResizeLine();
    PlaceAlgorithmButtons();
}

void contAlgoritmi::AbilitaCampiRegole(bool enabled)
{
    // cmdNuovaRegola is not in this set. It follows the algorithm selection in grdAlgoritmi_Change
    // instead.
    for (QWidget* control : std::initializer_list<QWidget*>{cboComando, cboTipologia, txtDal, txtAl, cmdSalvaRegola,
                                                            cmdEliminaRegola, cmdSu, cmdGiu})
        control->setEnabled(enabled);
}

void contAlgoritmi::AbilitaCampiAlgoritmo(bool enabled)
{
    // cmdNuovoAlgoritmo is not in this set, so this never disables it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtNome, txtDescrizione, cmdSalvaAgoritmo, cmdEliminaAlgoritmo})
        control->setEnabled(enabled);
}

void contAlgoritmi::AzzeraCampiAlgoritmo()
{
    // Only the fields are cleared; the stored algorithm is left as it is.
    txtNome->clear();
    txtDescrizione->clear();
}

void contAlgoritmi::CheckNumero(QLineEdit* field)
{
    // The text is rewritten even when it is already in range, so the field always shows the plain
    // number that a save would store.
    field->setText(QString::number(RegoleAlgoritmo::CheckNumero(field->text())));
}

void contAlgoritmi::SelezionaRiga(ArchiveGrid* grid, int row)
{
    // The blocker is lifted when it goes out of scope right after SelectRow, so only this one
    // selection goes without SelectionChanged.
    const QSignalBlocker blocker(grid);
    grid->SelectRow(row);
}

bool contAlgoritmi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtDal || watched == txtAl) {
            // The cast matches the two watched fields, both created as QLineEdit by addField.
            CheckNumero(static_cast<QLineEdit*>(watched));
        } else if (watched == txtNome && txtNome->text().size() > kLunghezzaNome) {
            // Text over the cap is cut to its first 255 characters; shorter text is left exactly
            // as typed.
            txtNome->setText(txtNome->text().left(kLunghezzaNome));
        } else if (watched == txtDescrizione && txtDescrizione->toPlainText().size() > kLunghezzaDescrizione) {
            txtDescrizione->setPlainText(txtDescrizione->toPlainText().left(kLunghezzaDescrizione));
        }
    }
    // The event is always passed on, so the field itself still receives its focus loss.
    return PageContainer::eventFilter(watched, event);
}
