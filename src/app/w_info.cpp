/*
 * Builds the About dialog in code. buildControls places each child at fixed coordinates on a 580
 * by 350 frameless box. Event_Open then applies the theme colours, fills in the year, the version
 * with its build date and the two database versions, and stretches the border over the box. Escape
 * reaches reject, which clicks the hidden push button; its handler pushes the visible close
 * button, whose Action ends the dialog.
 */
#include "app/w_info.h"

#include "ui/url_opener.h"
#include "common/app_version.h"
#include "ui/cust_button.h"
#include "ui/cust_image_button.h"
#include "ui/m_color.h"
#include "ui/m_funz.h"
#include "ui/program_picture.h"
#include "ui/rectangle_shape.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kSize{580, 350};

// A canvas that shows a picture at its own size from its top-left corner.
class Backdrop final : public QWidget {
public:
    Backdrop(QWidget* parent, const QPixmap& picture) : QWidget(parent), m_picture(picture) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A picture that failed to load leaves the area unpainted.
        if (!m_picture.isNull())
            QPainter(this).drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

const QPixmap& imgLogo128()
{
    // A static local, loaded on the first call and shared by every later dialog.
    static const QPixmap picture = LoadProgramPicture(ProgramFolder(), QStringLiteral("imgLogo128"), 3);
    return picture;
}

const QPixmap& img_trustpilot()
{
    static const QPixmap picture = LoadProgramPicture(ProgramFolder(), QStringLiteral("img_trustpilot"), 2);
    return picture;
}

// Text sizes are taken as pixels, the unit in which the window's boxes were laid out.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry, int size, Qt::Alignment alignment)
{
    auto* lbl = new QLabel(parent);
    lbl->setObjectName(QLatin1String(name));
    lbl->setGeometry(geometry);
    // Bold, italic and underline are reset so each label starts plain; the alignment also gets
    // vertical centring, and the colour set here is replaced in Event_Open.
    QFont font = lbl->font();
    font.setPixelSize(size);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    lbl->setFont(font);
    lbl->setAlignment(alignment | Qt::AlignVCenter);
    lbl->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette colors = lbl->palette();
    colors.setColor(QPalette::WindowText, QColor(QRgb(0xFFFEFE)));
    lbl->setPalette(colors);
    return lbl;
}

void setTextColor(QLabel* lbl, const QColor& color)
{
    QPalette colors = lbl->palette();
    colors.setColor(QPalette::WindowText, color);
    lbl->setPalette(colors);
}

// Caption, font and colours for the normal, hover, pressed and disabled states.
void styleCloseButton(CustButton* button)
{
    button->SetCaption(QStringLiteral("Chiudi"));
    button->TextFont = QStringLiteral("Open Sans");
    button->TextSize = 14;
    button->TextBold = false;
    button->TextUnderline = false;
    button->Radius = 6;
    button->ColorBack = QColor(QRgb(0x0F7FFE));
    button->ColorBorder = QColor(QRgb(0x0F7FFE));
    button->ColorText = QColor(QRgb(0xFFFFFE));
    button->ColorBackOver = QColor(QRgb(0x2BA5FE));
    button->ColorBorderOver = QColor(QRgb(0x0F7FFE));
    button->ColorTextOver = QColor(QRgb(0xFFFFFE));
    button->ColorBackDown = QColor(QRgb(0x0D6FDF));
    button->ColorBorderDown = QColor(QRgb(0x0F7FFE));
    button->ColorTextDown = QColor(QRgb(0xFFFFFE));
    button->ColorBackDisable = QColor(QRgb(0xC0C0C0));
    button->ColorBorderDisable = QColor(QRgb(0x808080));
    button->ColorTextDisable = QColor(QRgb(0x808080));
}

// Unlike the close button, no caption or text colours are set; the icon is the cached picture
// above.
void styleReviewButton(CustImageButton* button)
{
    button->Icon = img_trustpilot();
    button->Radius = 6;
    button->ColorBack = QColor(QRgb(0xFDC300));
    button->ColorBorder = QColor(QRgb(0xFDC300));
    button->ColorBackOver = QColor(QRgb(0xFFD953));
    button->ColorBorderOver = QColor(QRgb(0xFDC300));
    button->ColorBackDown = QColor(QRgb(0xD7A700));
    button->ColorBorderDown = QColor(QRgb(0xFDC300));
    button->ColorBackDisable = QColor(QRgb(0xC0C0C0));
    button->ColorBorderDisable = QColor(QRgb(0x808080));
}

}  // namespace

wInfo::wInfo(const QString& archiveVersion, const QString& userVersion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("wInfo"));
    setModal(true);
    setWindowTitle(QString());
    setFixedSize(kSize);
    buildControls();
    // Must follow buildControls, since it colours and fills the labels that buildControls creates.
    Event_Open(archiveVersion, userVersion);
    // Centred on the available area; with no primary screen the dialog keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString wInfo::ReviewAddress() { return QStringLiteral("https://www.reviews.example/evaluate/quintaroll.example"); }

void wInfo::buildControls()
{
    // A temporary geometry that Event_Open widens to the whole dialog; created first, so later
    // siblings paint above it.
    rctBorder = new RectangleShape(this, QColor(QRgb(0xFFFFFF)), 1, QColor(QRgb(0x000000)));
    rctBorder->setObjectName(QStringLiteral("rctBorder"));
    rctBorder->setGeometry(0, 297, 22, 20);

    lblTitle = label(this, "lblTitle", {160, 10, 200, 40}, 32, Qt::AlignLeft);
    lblTitle->setText(App::Title());
    lblVersion = label(this, "lblVersion", {165, 55, 280, 25}, 20, Qt::AlignLeft);
    lblCopyright = label(this, "lblCopyright", {10, 325, 450, 20}, 14, Qt::AlignLeft);
    // YYYY is a placeholder that Event_Open replaces with the current year.
    lblCopyright->setText(QStringLiteral("© YYYY Quintaroll - Tutti i diritti riservati"));

    IMG_LOGO = new Backdrop(this, imgLogo128());
    IMG_LOGO->setObjectName(QStringLiteral("IMG_LOGO"));
    IMG_LOGO->setGeometry(10, 10, 128, 128);
    IMG_LOGO->setFocusPolicy(Qt::NoFocus);

    cmdClose = new CustButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    styleCloseButton(cmdClose);
    cmdClose->setGeometry(10, 292, 150, 30);
    connect(cmdClose, &CustButton::Action, this, &wInfo::cmdClose_Action);

    // Placed outside the visible area, so it is reached only through reject; not a default button,
    // so Enter does not press it.
    pushChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    pushChiudi->setObjectName(QStringLiteral("pushChiudi"));
    pushChiudi->setGeometry(-150, -100, 80, 22);
    pushChiudi->setAutoDefault(false);
    pushChiudi->setDefault(false);
    connect(pushChiudi, &QPushButton::clicked, this, &wInfo::pushChiudi_Action);

    lblVersDB = label(this, "lblVersDB", {480, 325, 90, 20}, 14, Qt::AlignRight);

    cmdTrustPilot = new CustImageButton(this);
    cmdTrustPilot->setObjectName(QStringLiteral("cmdTrustPilot"));
    styleReviewButton(cmdTrustPilot);
    cmdTrustPilot->setGeometry(450, 10, 120, 60);
    connect(cmdTrustPilot, &CustImageButton::Action, this, &wInfo::cmdTrustPilot_Action);

    // Created last, so the band paints above the border rectangle that Event_Open stretches under
    // it.
    rctFascia = new RectangleShape(this, QColor(QRgb(0x4E95AA)), 0, QColor(QRgb(0x4E95AA)));
    rctFascia->setObjectName(QStringLiteral("rctFascia"));
    rctFascia->setGeometry(1, 145, 578, 140);
}

void wInfo::Event_Open(const QString& archiveVersion, const QString& userVersion)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, mColor::WindowBackground());
    setPalette(colors);
    // Without auto-fill the Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    for (QLabel* lbl : {lblTitle, lblVersion, lblCopyright, lblVersDB})
        setTextColor(lbl, mColor::WindowBackText());
    rctFascia->SetColors(mColor::WindowMidBarBack(), mColor::WindowBorder());

    lblCopyright->setText(lblCopyright->text().replace(QStringLiteral("YYYY"), QString::number(QDate::currentDate().year())));
    // Reads "Ver. ", the version, a translatable "del" and the build date in long European form.
    lblVersion->setText(QStringLiteral("Ver. ") + App::VersioneMaxjMin() + QStringLiteral(" ") + tr("del") +
                        QStringLiteral(" ") + mFunz::LongEuropeanDate(App::DATACOMPILAZIONE(), QStringLiteral("/")));
    // For the versions 2.13 and 2.10 this shows "(2.13-2.10)".
    lblVersDB->setText(QStringLiteral("(") + archiveVersion + QStringLiteral("-") + userVersion + QStringLiteral(")"));

    // Runs after setFixedSize, so width and height are those of kSize.
    rctBorder->setGeometry(0, 0, width(), height());
    rctBorder->SetColors(mColor::WindowBackground(), QColor(QRgb(0x000000)));
}

// Rejected is the only result this dialog gives.
void wInfo::cmdClose_Action() { done(QDialog::Rejected); }

void wInfo::pushChiudi_Action() { cmdClose->Push(); }

// Replaces QDialog's own reject, so Escape takes the same path as the buttons instead of closing
// at once.
void wInfo::reject() { pushChiudi->click(); }

void wInfo::cmdTrustPilot_Action()
{
    // The review page is opened first, then the dialog closes as rejected.
    UrlOpener::current().ShowURL(ReviewAddress());
    cmdClose_Action();
}
