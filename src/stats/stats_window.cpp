/*
 * Builds the shared frame of the statistics dialogs and the helpers that add labels, buttons,
 * grids and drawn canvases to it. The constructor fixes size, flags and background and makes the
 * off-screen button that forwards to "Chiudi"; a subclass then calls PlaceFrame, which creates the
 * visible buttons that hidden button relies on. Each canvas keeps its paint function in a hash
 * keyed by the widget, and the dialog's event filter calls it on every paint event. Every way of
 * closing ends in done, which cancels each BackgroundRead child before the dialog finishes.
 */
#include "stats/stats_window.h"

#include "common/web_site.h"
#include "db/background_read.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "archive/archive_grid.h"
#include "ui/m_color.h"
#include "ui/url_opener.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Row height, in pixels, that every grid made by AddGrid gets.
constexpr int kGridRowHeight = 25;

}  // namespace

StatsWindow::StatsWindow(const QString& title, const QSize& size, const QString& helpPath, QWidget* parent)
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
    // The negative position puts the button outside the dialog, so it is never seen, yet it stays
    // a live child that reject can click.
    pushChiudi->setGeometry(-150, -100, 80, 22);
    pushChiudi->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 0, false));
    // Neither auto-default nor default, so Enter never presses it; only reject's click reaches it.
    pushChiudi->setAutoDefault(false);
    pushChiudi->setDefault(false);
    // The click is passed on to cmdClose, which exists only once PlaceFrame has run, so a subclass
    // must call PlaceFrame before Escape or the close box can close the window.
    connect(pushChiudi, &QPushButton::clicked, this, [this] { cmdClose->Push(); });
}

void StatsWindow::PlaceFrame(const QRect& title, const QRect& descr, const QString& description, const QRect& guida,
                             const QRect& close, const QString& titleText)
{
    // An empty titleText falls back to the title given to the constructor, so windows whose label
    // matches their title pass nothing.
    lblTitle = AddLabel(QStringLiteral("lblTitle"), titleText.isEmpty() ? windowTitle() : titleText, title, 24);
    lblDescr = AddLabel(QStringLiteral("lblDescr"), description, descr, 14);
    cmdGuida = AddButton(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), guida);
    cmdGuida->UseYellowColours();
    // The help path kept by the constructor is joined to the site's address only when the button
    // is clicked.
    connect(cmdGuida, &CustButton::Action, this, [this] { UrlOpener::current().ShowURL(WebSite::Address(m_helpPath)); });
    cmdClose = AddButton(QStringLiteral("cmdClose"), QStringLiteral("Chiudi"), close);
    // Going through done means this button also cancels the running searches.
    connect(cmdClose, &CustButton::Action, this, [this] { done(QDialog::Rejected); });
}

CustButton* StatsWindow::AddButton(const QString& name, const QString& caption, const QRect& place)
{
    auto* button = new CustButton(this);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setGeometry(place);
    return button;
}

QLabel* StatsWindow::AddLabel(const QString& name, const QString& text, const QRect& place, int textSize)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    const QString face = QStringLiteral("System");
    // The size handed to the label comes from FittingTextSize, which is fed the wished size, the
    // text and the label's rectangle.
    label->setFont(ControlStyle::Font(face, ControlStyle::FittingTextSize(face, textSize, false, text, place.size()), false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, QColor(QRgb(0xFFFEFE)));
    label->setPalette(colors);
    return label;
}

ArchiveGrid* StatsWindow::AddGrid(const QString& name, const QRect& place, int textSize)
{
    auto* grid = new ArchiveGrid(this);
    grid->setObjectName(name);
    grid->setGeometry(place);
    grid->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), textSize, false));
    grid->SetRowHeight(kGridRowHeight);
    return grid;
}

QWidget* StatsWindow::AddCanvas(const QString& name, const QRect& place, std::function<void(QPainter&)> paint)
{
    auto* canvas = new QWidget(this);
    canvas->setObjectName(name);
    canvas->setGeometry(place);
    canvas->setFocusPolicy(Qt::NoFocus);
    // Stored under the widget's pointer; eventFilter finds the function there on each paint event.
    m_canvasPainters.insert(canvas, std::move(paint));
    // Without this filter the plain QWidget would paint nothing of its own.
    canvas->installEventFilter(this);
    return canvas;
}

bool StatsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // Only widgets registered by AddCanvas are in the hash; paint events of any other watched
        // object go on to the base filter.
        if (const auto painter = m_canvasPainters.constFind(watched); painter != m_canvasPainters.cend()) {
            QPainter g(static_cast<QWidget*>(watched));
            (*painter)(g);
            // Returning true consumes the event, so the widget's own paintEvent does not run after
            // the drawing.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape and the close box thus take the same path as "Chiudi": pushChiudi, then cmdClose->Push(),
// then done(QDialog::Rejected).
void StatsWindow::reject() { pushChiudi->click(); }

void StatsWindow::done(int result)
{
    // findChildren searches recursively, so reads owned by any descendant widget are cancelled as
    // well.
    for (BackgroundRead* search : findChildren<BackgroundRead*>())
        search->Cancel();
    QDialog::done(result);
}
