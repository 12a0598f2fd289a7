/*
 * Builds the shared frame of the chart dialogs. The constructor makes a fixed-size, modal,
 * palette-coloured window with a hidden push button; a subclass then calls PlaceFrame to add the
 * title, the description and the two drawn buttons, and AddCanvas for each drawing area.
 * PlaceFrame must run before Escape or the close box is used, because both reach cmdClose, which
 * stays null until then. The close path runs from reject to pushChiudi's click, then to cmdClose's
 * Push, then to done(Rejected).
 */
#include "stats/chart_window.h"

#include "common/web_site.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/url_opener.h"

#include <QLabel>
#include <QPushButton>

ChartWindow::ChartWindow(const QString& title, const QSize& size, const QString& helpPath, QWidget* parent)
    : QDialog(parent), m_helpPath(helpPath)
{
    setWindowTitle(title);
    setFixedSize(size);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, mColor::WindowBackground());
    setPalette(colors);

    pushChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    pushChiudi->setObjectName(QStringLiteral("pushChiudi"));
    // The negative position puts the button outside the window, where it cannot be seen or clicked
    // but stays a child that reject can click.
    pushChiudi->setGeometry(-150, -100, 80, 22);
    pushChiudi->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 0, false));
    // The button is neither default nor auto-default, so Enter does not trigger it.
    pushChiudi->setAutoDefault(false);
    pushChiudi->setDefault(false);
    // cmdClose is read only when the click happens, so PlaceFrame must have created it by then.
    connect(pushChiudi, &QPushButton::clicked, this, [this] { cmdClose->Push(); });
}

void ChartWindow::PlaceFrame(const QString& titleText, const QRect& title, const QString& description,
                             const QRect& descr, const QRect& guida, const QRect& close)
{
    lblTitle = AddLabel(QStringLiteral("lblTitle"), titleText, title, 24);
    lblDescr = AddLabel(QStringLiteral("lblDescr"), description, descr, 14);
    cmdGuida = AddButton(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), guida);
    cmdGuida->UseYellowColours();
    // The help address is built from the stored path at each click.
    connect(cmdGuida, &CustButton::Action, this, [this] { UrlOpener::current().ShowURL(WebSite::Address(m_helpPath)); });
    cmdClose = AddButton(QStringLiteral("cmdClose"), QStringLiteral("Chiudi"), close);
    connect(cmdClose, &CustButton::Action, this, [this] { done(QDialog::Rejected); });
}

CustButton* ChartWindow::AddButton(const QString& name, const QString& caption, const QRect& place)
{
    auto* button = new CustButton(this);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setGeometry(place);
    return button;
}

QLabel* ChartWindow::AddLabel(const QString& name, const QString& text, const QRect& place, int textSize)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    const QString face = QStringLiteral("System");
    // The font size is the one FittingTextSize gives for this text and rectangle, starting from
    // the requested textSize.
    label->setFont(ControlStyle::Font(face, ControlStyle::FittingTextSize(face, textSize, false, text, place.size()), false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Word wrap lets a long description break onto more lines inside its rectangle.
    label->setWordWrap(true);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, QColor(QRgb(0xFFFEFE)));
    label->setPalette(colors);
    return label;
}

QWidget* ChartWindow::AddCanvas(const QString& name, const QRect& place)
{
    auto* canvas = new QWidget(this);
    canvas->setObjectName(name);
    canvas->setGeometry(place);
    canvas->setFocusPolicy(Qt::NoFocus);
    // The window filters the canvas's events, so a subclass paints the canvas from its
    // eventFilter.
    canvas->installEventFilter(this);
    return canvas;
}

// Closing goes through the hidden button, so Escape, the close box and "Chiudi" all follow the
// same path.
void ChartWindow::reject() { pushChiudi->click(); }
