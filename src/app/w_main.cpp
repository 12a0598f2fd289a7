/*
 * Builds and runs the program's main window: a painted top bar, six tab buttons that switch a
 * stacked page panel, and a menu bar whose commands open web help pages, modal statistics windows
 * and the about box. The constructor starts a file check on a worker thread, builds the controls,
 * wires the menu and runs each page's opening. Open must then be called once: it collects that
 * check, prepares the archive and the user database and loads each page, logging any failing step
 * and going on. Page indices 0 to 5 are shared by the tab actions, kHelpPaths and PushTab, so
 * their orders must stay in step with the order in which the pages are added. Work left by Open
 * and PlaceOn runs from the first paint, and closing cancels the background check, closes both
 * databases and quits the application.
 */
#include "app/w_main.h"

#include "algorithms/cont_algoritmi.h"
#include "ui/anchors.h"
#include "app/main_menu_bar.h"
#include "ui/program_picture.h"
#include "ui/url_opener.h"
#include "app/user_db_upgrade.h"
#include "app/w_info.h"
#include "common/web_site.h"
#include "archive/cont_storico.h"
#include "archive/draw_handover.h"
#include "builder/cont_crea_sistema.h"
#include "common/app_version.h"
#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/background_read.h"
#include "db/database_check.h"
#include "db/scoped_lock_wait.h"
#include "db/user_store.h"
#include "matrices/cont_matrici.h"
#include "printing/cont_imp_stampante.h"
#include "saved/cont_sistemi_salvati.h"
#include "stats/w_stats_andamento_numeri.h"
#include "stats/w_stats_andamento_ritardi.h"
#include "stats/w_stats_cronomia_freq.h"
#include "stats/w_stats_cronomia_rit.h"
#include "stats/w_stats_freq_ambi.h"
#include "stats/w_stats_freq_gemelli.h"
#include "stats/w_stats_freq_terni.h"
#include "stats/w_stats_pron_num_rit.h"
#include "stats/w_stats_pron_num_spia.h"
#include "sync/sync_window.h"
#include "ui/cust_button.h"
#include "ui/cust_tab_button.h"
#include "ui/m_color.h"
#include "ui/m_funz.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <utility>

namespace {

// Same width as kDesignSize, so the bar spans the body at design size; its 44-pixel height ends
// above the tab row, which starts at y 51.
constexpr QSize kTopBarDesignSize{1260, 44};

// Help path of each page of the page panel, by page number.
const char* const kHelpPaths[] = {
    "/come-iniziare/", "/sistemi/", "/verifica-sistema/", "/algoritmi/", "/impostazioni-stampante/", "/matrici/",
};

// Gives every tab the same look; afterwards only cmdStorico's selected-text colour is changed
// here, and openingColours later replaces each tab's selected background and border.
void styleTab(CustTabButton* tab, const QString& caption, const QRect& geometry)
{
    tab->Caption = caption;
    tab->TextFont = QStringLiteral("Open Sans");
    tab->TextSize = 14;
    tab->TextBold = false;
    tab->TextUnderline = false;
    tab->Radius = 10;
    tab->ColorBackUnselected = QColor(QRgb(0x0F7FFE));
    tab->ColorBorderUnselected = QColor(QRgb(0x0F7FFE));
    tab->ColorTextUnselected = QColor(QRgb(0xFFFFFE));
    tab->ColorBackSelected = QColor(QRgb(0x64C2DC));
    tab->ColorBorderSelected = QColor(QRgb(0x0F7FFE));
    tab->ColorTextSelected = QColor(QRgb(0xFEFEFE));
    tab->ColorBackOver = QColor(QRgb(0x2BA5FE));
    tab->ColorBorderOver = QColor(QRgb(0x0F7FFE));
    tab->ColorTextOver = QColor(QRgb(0xFFFFFE));
    tab->ColorBackDown = QColor(QRgb(0x0D6FDF));
    tab->ColorBorderDown = QColor(QRgb(0x0F7FFE));
    tab->ColorTextDown = QColor(QRgb(0xFFFFFE));
    tab->ColorBackDisable = QColor(QRgb(0xC0C0C0));
    tab->ColorBorderDisable = QColor(QRgb(0x808080));
    tab->ColorTextDisable = QColor(QRgb(0x808080));
    tab->setGeometry(geometry);
}

// Same font as the tabs, but a smaller corner radius and the button's yellow colour set.
void styleHelpButton(CustButton* button)
{
    button->SetCaption(QStringLiteral("Guida"));
    button->TextFont = QStringLiteral("Open Sans");
    button->TextSize = 14;
    button->TextBold = false;
    button->TextUnderline = false;
    button->Radius = 6;
    button->UseYellowColours();
}

// setAutoFillBackground is required: without it Qt does not paint the palette's Window role, and
// the widget stays transparent.
void fillWith(QWidget* widget, const QColor& color)
{
    QPalette colors = widget->palette();
    colors.setColor(QPalette::Window, color);
    widget->setPalette(colors);
    widget->setAutoFillBackground(true);
}

// Runs one step of the opening sequence; whatever it throws is logged and the sequence goes on.
template <typename Step>
void runStep(const char* name, Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        // The step name goes into the log line so that the failing step can be told apart; the
        // exception text is read in the local 8-bit encoding.
        DebugLog::Write(QStringLiteral("wMain.Open - ") + QLatin1String(name) + QStringLiteral(": ") +
                        QString::fromLocal8Bit(error.what()));
    } catch (...) {
        DebugLog::Write(QStringLiteral("wMain.Open - ") + QLatin1String(name) + QStringLiteral(": errore sconosciuto"));
    }
}

}  // namespace

// m_start must stay declared before m_fileChecks in the class, because members are initialised in
// declaration order and the worker thread reads m_start's path while the rest of the window is
// built.
wMain::wMain(const STARTUP& start, QWidget* parent)
    : QMainWindow(parent), m_start(start),
      m_fileChecks(std::async(std::launch::async, ArchivePreparation::CheckFiles, m_start.pathAppIni()))
{
    // Only stores how to make the centre; none exists until ShowMessagePopup first needs one, so a
    // test can replace the factory before then.
    m_centerFactory = [] { return NotificationCenter::CreateTrayCenter(App::Title()); };
    menuBarMain = new MainMenuBar(this);
    setMenuBar(menuBarMain);
    setWindowTitle(App::Title());
    setBackgroundColor(QColor(QRgb(0xCCCCCC)));

    m_body = new QWidget(this);
    // The body carries the design and minimum sizes; withMenuBar adds the menu bar's height to get
    // the window's size.
    m_body->setMinimumSize(kMinimumSize);
    m_body->resize(kDesignSize);
    setCentralWidget(m_body);
    buildControls();
    // Needs the items that MainMenuBar created in its constructor above.
    bindMenuCommands();
    resize(withMenuBar(kDesignSize));
    // Must stay after buildControls, which creates the pages and connects their Open signals to
    // the page hooks.
    openPages();
}

wMain::~wMain() = default;

QSize wMain::withMenuBar(const QSize& body) const
{
    // For example, with a menu bar hinting a height of 22, a 1260x800 body gives a 1260x822
    // window.
    return QSize(body.width(), body.height() + menuBarMain->sizeHint().height());
}

void wMain::buildControls()
{
    Ln1 = new QWidget(m_body);
    Ln1->setObjectName(QStringLiteral("Ln1"));
    // Not anchored: its fixed 5001-pixel width covers the body at any window width up to that, one
    // pixel high at y 80.
    Ln1->setGeometry(0, 80, 5001, 1);
    fillWith(Ln1, QColor(QRgb(0x0F7FFE)));

    cnvTop = new QWidget(m_body);
    cnvTop->setObjectName(QStringLiteral("cnvTop"));
    cnvTop->setFocusPolicy(Qt::NoFocus);
    cnvTop->setGeometry(QRect(QPoint(0, 0), kTopBarDesignSize));
    // Lets eventFilter paint the bar without a subclass of its own.
    cnvTop->installEventFilter(this);
    Anchors::Set(cnvTop, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge, kDesignSize);

    cmdGuida = new CustButton(cnvTop);
    cmdGuida->setObjectName(QStringLiteral("cmdGuida"));
    styleHelpButton(cmdGuida);
    cmdGuida->setGeometry(1075, 7, 180, 30);
    // Anchored against the bar's size, not the body's, because cnvTop is its parent; the 5-pixel
    // gap on the right (1260 - 1075 - 180) is kept as the bar stretches.
    Anchors::Set(cmdGuida, Qt::TopEdge | Qt::RightEdge, kTopBarDesignSize);
    connect(cmdGuida, &CustButton::Action, this, &wMain::cmdGuida_Action);

    tbPage = new QStackedWidget(m_body);
    tbPage->setObjectName(QStringLiteral("tbPage"));
    // Starts just under the one-pixel line at y 80 and fills the rest of the design body: 800 - 81
    // = 719 pixels high.
    tbPage->setGeometry(0, 81, 1260, 719);
    Anchors::Set(tbPage, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, kDesignSize);

    // Created without a parent; addWidget below makes tbPage their parent.
    cntImpStampa = new contImpStampante;
    cntStorico = new contStorico;
    cntCreaSist = new contCreaSistema;
    cntSistSalvati = new contSistemiSalvati;
    cntAlgoritmi = new contAlgoritmi;
    cntMatrici = new contMatrici;
    // The archive page's instance colours that differ from the page's defaults.
    cntStorico->ColorRowBackSel = QColor(QRgb(0x1165FD));
    cntStorico->ColorTextPosSel = QColor(QRgb(0xCCCCCC));
    cntStorico->ColorRowBackExtSel = QColor(QRgb(0x158BFD));
    // The saved-systems page's one instance colour that differs from its default.
    cntSistSalvati->ColorTextPosSel = QColor(QRgb(0x444444));
    // The archive page reaches the download window only through this callback.
    cntStorico->SetShowDownloadWindow([this] { showDownloadWindow(); });
    cntStorico->SetCheckTarget(cntSistSalvati);
    cntStorico->SetBuilderTarget(cntCreaSist);
    // The order here fixes each page's index: archive 0, builder 1, saved systems 2, algorithms 3,
    // printer settings 4, matrices 5. The tab actions, kHelpPaths and PushTab all rely on it.
    const QList<PageContainer*> pages = {cntStorico, cntCreaSist, cntSistSalvati, cntAlgoritmi, cntImpStampa, cntMatrici};
    for (PageContainer* page : pages)
        tbPage->addWidget(page);
    tbPage->setCurrentIndex(0);
    connect(cntStorico, &PageContainer::Open, this, &wMain::cntStorico_Open);
    connect(cntStorico, &contStorico::AfterRefreshData, this, &wMain::cntStorico_AfterRefreshData);
    connect(cntCreaSist, &PageContainer::Open, this, &wMain::cntCreaSist_Open);
    connect(cntSistSalvati, &PageContainer::Open, this, &wMain::cntSistSalvati_Open);
    // Both pages report unreadable user data to the same handler, which also serves the background
    // column check.
    connect(cntSistSalvati, &contSistemiSalvati::DatiUtenteIlleggibili, this, &wMain::userDataUnusable);
    connect(cntMatrici, &contMatrici::DatiUtenteIlleggibili, this, &wMain::userDataUnusable);
    connect(cntAlgoritmi, &PageContainer::Open, this, &wMain::cntAlgoritmi_Open);
    connect(cntMatrici, &PageContainer::Open, this, &wMain::cntMatrici_Open);

    // One row per tab: the member to fill, its object name, caption, geometry, anchors and press
    // handler.
    const struct {
        CustTabButton** tab;
        const char* name;
        const char* caption;
        QRect geometry;
        Qt::Edges anchors;
        void (wMain::*action)();
    } tabs[] = {
        {&cmdStorico, "cmdStorico", "Storico estrazioni", {5, 51, 150, 30}, Qt::LeftEdge | Qt::TopEdge, &wMain::cmdStorico_Action},
        {&cmdCreaSistema, "cmdCreaSistema", "Crea sistema", {160, 51, 150, 30}, Qt::LeftEdge | Qt::TopEdge,
         &wMain::cmdCreaSistema_Action},
        {&cmdSistemiSalvati, "cmdSistemiSalvati", "Sistemi salvati", {315, 51, 150, 30}, Qt::LeftEdge | Qt::TopEdge,
         &wMain::cmdSistemiSalvati_Action},
        {&cmdTestStampa, "cmdTestStampa", "Impostazioni di stampa", {1075, 51, 180, 30}, Qt::TopEdge | Qt::RightEdge,
         &wMain::cmdTestStampa_Action},
        {&cmdAlgoritmi, "cmdAlgoritmi", "Algoritmi", {470, 51, 150, 30}, Qt::LeftEdge | Qt::TopEdge,
         &wMain::cmdAlgoritmi_Action},
        {&cmdMatrici, "cmdMatrici", "Matrici", {625, 51, 150, 30}, Qt::LeftEdge | Qt::TopEdge, &wMain::cmdMatrici_Action},
    };
    for (const auto& t : tabs) {
        auto* tab = new CustTabButton(m_body);
        tab->setObjectName(QLatin1String(t.name));
        styleTab(tab, QString::fromUtf8(t.caption), t.geometry);
        Anchors::Set(tab, t.anchors, kDesignSize);
        connect(tab, &CustTabButton::Action, this, t.action);
        *t.tab = tab;
    }
    cmdStorico->ColorTextSelected = QColor(QRgb(0xFFFEFE));
    // The first tab starts selected to match the page panel's index 0.
    cmdStorico->SetSelected(true);
}

void wMain::bindMenuCommands()
{
    const struct {
        const char* item;
        bool (wMain::*command)();
    } commands[] = {
        {"mnuStatsFreqAmbi", &wMain::_mnuStatsFreqAmbi_Action},
        {"mnuStatsFreqTerni", &wMain::_mnuStatsFreqTerni_Action},
        {"mnuStatsFreqGemelli", &wMain::_mnuStatsFreqGemelli_Action},
        {"mnuStatsPronNumRit", &wMain::_mnuStatsPronNumRit_Action},
        {"mnuStatsPronNumSpia", &wMain::_mnuStatsPronNumSpia_Action},
        {"mnuStatsCronomiaFreq", &wMain::_mnuStatsCronomiaFreq_Action},
        {"mnuStatsCronomiaRit", &wMain::_mnuStatsCronomiaRit_Action},
        {"mnuStatsAndamentoNumeri", &wMain::_mnuStatsAndamentoNumeri_Action},
        {"mnuStatsNumeriInUscitaRit", &wMain::_mnuStatsNumeriInUscitaRit_Action},
        {"mnuVideoTutorial", &wMain::_mnuVideoTutorial_Action},
        {"mnuGuidaAiSistemi", &wMain::_mnuGuidaAiSistemi_Action},
        {"mnuGuidaAgliAlgoritmi", &wMain::_mnuGuidaAgliAlgoritmi_Action},
        {"mnuGuidaVerificaSistema", &wMain::_mnuGuidaVerificaSistema_Action},
        {"mnuGuidaMatrici", &wMain::_mnuGuidaMatrici_Action},
        {"mnuGuidaSettingStampante", &wMain::_mnuGuidaSettingStampante_Action},
        {"mnuGuidaStatistiche", &wMain::_mnuGuidaStatistiche_Action},
        {"mnuSitoWeb", &wMain::_mnuSitoWeb_Action},
        {"mnuInfoSu", &wMain::_mnuInfoSu_Action},
    };
    for (const auto& c : commands) {
        QAction* item = menuBarMain->Item(QLatin1String(c.item));
        const auto command = c.command;
        // The member pointer is copied into the lambda because the table is local; the command's
        // bool result is dropped.
        connect(item, &QAction::triggered, this, [this, command] { (this->*command)(); });
    }
    // Quitting goes through close, so closeEvent's shutdown runs for the menu item as for the
    // window's own close button.
    connect(menuBarMain->Item(QStringLiteral("FileQuit")), &QAction::triggered, this, &QWidget::close);

}

// Each page runs its own opening before the window's: the hooks give them their colours and
// their reference to this window.
void wMain::openPages()
{
    for (PageContainer* page : std::initializer_list<PageContainer*>{cntImpStampa, cntStorico, cntCreaSist,
                                                                    cntSistSalvati, cntAlgoritmi, cntMatrici})
        page->OpenPage();
}

void wMain::setBackgroundColor(const QColor& color) { fillWith(this, color); }

bool wMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cnvTop && event->type() == QEvent::Paint) {
        QPainter g(cnvTop);
        cnvTop_Paint(g);
        // Returning true stops cnvTop's own paint handling, so only cnvTop_Paint draws the bar.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QString wMain::VersionLine()
{
    return QStringLiteral("Ver. ") + App::VersioneMaxjMin() + QStringLiteral(" del ") +
           mFunz::LongEuropeanDate(App::DATACOMPILAZIONE(), QStringLiteral("/"));
}

void wMain::cnvTop_Paint(QPainter& g)
{
    // Static, so it is loaded at the first paint and shared by every later paint and every wMain;
    // when it cannot be loaded only the text is drawn.
    static const QPixmap logo = LoadProgramPicture(m_start.pathContents(), QStringLiteral("ImgQuintaroll"), 3);
    if (!logo.isNull())
        g.drawPixmap(3, 3, logo);

    QFont font = g.font();
    font.setPixelSize(16);  // in pixels, the unit in which the bar was laid out
    font.setBold(false);
    g.setFont(font);
    g.setPen(mColor::WindowTopBarText());
    const QString line = VersionLine();
    const int width = g.fontMetrics().horizontalAdvance(line);
    // Right edge of the text 200 pixels from the bar's right edge, baseline at y 20: with a
    // 1260-wide bar and a 160-pixel line the text starts at x 900.
    g.drawText(QPointF(cnvTop->width() - width - 200, 20), line);
}

// --- Page switching, help and page hooks --------------------------------------------------

QString wMain::HelpAddress(int page)
{
    // For example, page 4 gives "/impostazioni-stampante/", while -1 or 6 gives an empty string
    // and the help button does nothing.
    if (page < 0 || page >= static_cast<int>(std::size(kHelpPaths)))
        return QString();
    return WebSite::Address(QLatin1String(kHelpPaths[page]));
}

void wMain::cmdGuida_Action()
{
    const QString address = HelpAddress(tbPage->currentIndex());
    if (!address.isEmpty())
        UrlOpener::current().ShowURL(address);
}

void wMain::deselectOtherTabs(CustTabButton* selected)
{
    // The pressed tab is left alone; its own selected state is handled by the button.
    for (CustTabButton* tab : {cmdStorico, cmdCreaSistema, cmdSistemiSalvati, cmdTestStampa, cmdAlgoritmi, cmdMatrici}) {
        if (tab != selected)
            tab->SetSelected(false);
    }
}

void wMain::PushTab(Pagina pagina)
{
    // In page-index order, not in build order, so Pagina values map to the same index as tbPage;
    // pagina must be one of the six pages.
    CustTabButton* const tabs[] = {cmdStorico, cmdCreaSistema, cmdSistemiSalvati, cmdAlgoritmi, cmdTestStampa, cmdMatrici};
    tabs[static_cast<int>(pagina)]->Push();
}

void wMain::cmdStorico_Action()
{
    deselectOtherTabs(cmdStorico);
    tbPage->setCurrentIndex(0);
}

void wMain::cmdCreaSistema_Action()
{
    deselectOtherTabs(cmdCreaSistema);
    tbPage->setCurrentIndex(1);
}

void wMain::cmdSistemiSalvati_Action()
{
    // ParentWindow is assigned here as well as in the page's Open hook.
    cntSistSalvati->ParentWindow = this;
    deselectOtherTabs(cmdSistemiSalvati);
    tbPage->setCurrentIndex(2);
}

void wMain::cmdAlgoritmi_Action()
{
    deselectOtherTabs(cmdAlgoritmi);
    tbPage->setCurrentIndex(3);
}

// The stored calibration is loaded at every press.
void wMain::cmdTestStampa_Action()
{
    deselectOtherTabs(cmdTestStampa);
    cntImpStampa->LoadSettings();
    // Focus is moved to the horizontal zoom field before the page is shown.
    cntImpStampa->SpostaFocus(cntImpStampa->txtZoomX);
    tbPage->setCurrentIndex(4);
}

void wMain::cmdMatrici_Action()
{
    cntMatrici->ParentWindow = this;
    deselectOtherTabs(cmdMatrici);
    tbPage->setCurrentIndex(5);
}

void wMain::cntStorico_Open()
{
    cntStorico->SetBackgroundColor(mColor::WindowBackground());
    cntStorico->ParentWindow = this;
}

// Builder presets: the sum range around the archive's average sum, as the archive page
// itself presets it (not while the user has the sum condition on), and the distance sliders
// at the archive's smallest and largest distance. The builder's handlers clamp the values.
void wMain::cntStorico_AfterRefreshData()
{
    PresetBuilderSums(cntStorico->SommaMedia, *cntCreaSist);
    cntCreaSist->ImpostaDistanza(cntCreaSist->sldDistanzaMin, static_cast<int>(cntStorico->DistanzaMin));
    cntCreaSist->ImpostaDistanza(cntCreaSist->sldDistanzaMax, static_cast<int>(cntStorico->DistanzaMax));
}

void wMain::cntCreaSist_Open()
{
    cntCreaSist->SetBackgroundColor(mColor::WindowBackground());
    cntCreaSist->ParentWindow = this;
}

void wMain::cntSistSalvati_Open()
{
    cntSistSalvati->SetBackgroundColor(mColor::WindowBackground());
    cntSistSalvati->ParentWindow = this;
}

void wMain::cntAlgoritmi_Open()
{
    cntAlgoritmi->SetBackgroundColor(mColor::WindowBackground());
    cntAlgoritmi->ParentWindow = this;
}

void wMain::cntMatrici_Open()
{
    cntMatrici->SetBackgroundColor(mColor::WindowBackground());
    cntMatrici->ParentWindow = this;
}

// --- Menu commands --------------------------------------------------------------------------

bool wMain::showHelp(const QString& path)
{
    UrlOpener::current().ShowURL(WebSite::Address(path));
    return true;
}

// Each statistics window is made anew at every command and shown modally; the command
// returns once it has closed. The window is given the archive, then what else it needs.
template <typename Window, typename... Needs>
bool wMain::showStatsWindow(Needs... needs)
{
    // The window lives on the stack: exec blocks until it closes and it is destroyed when the
    // command returns.
    Window window(mDB::DB(), needs..., this);
    window.exec();
    return true;
}

// The first five windows also receive the builder page; the last four only the archive.
bool wMain::_mnuStatsFreqAmbi_Action() { return showStatsWindow<wStatsFreqAmbi>(cntCreaSist); }
bool wMain::_mnuStatsFreqTerni_Action() { return showStatsWindow<wStatsFreqTerni>(cntCreaSist); }
bool wMain::_mnuStatsFreqGemelli_Action() { return showStatsWindow<wStatsFreqGemelli>(cntCreaSist); }
bool wMain::_mnuStatsPronNumRit_Action() { return showStatsWindow<wStatsPronNumRit>(cntCreaSist); }
bool wMain::_mnuStatsPronNumSpia_Action() { return showStatsWindow<wStatsPronNumSpia>(cntCreaSist); }
bool wMain::_mnuStatsCronomiaFreq_Action() { return showStatsWindow<wStatsCronomiaFreq>(); }
bool wMain::_mnuStatsCronomiaRit_Action() { return showStatsWindow<wStatsCronomiaRit>(); }
bool wMain::_mnuStatsAndamentoNumeri_Action() { return showStatsWindow<wStatsAndamentoNumeri>(); }
bool wMain::_mnuStatsNumeriInUscitaRit_Action() { return showStatsWindow<wStatsAndamentoRitardi>(); }

bool wMain::_mnuVideoTutorial_Action() { return showHelp(QStringLiteral("/come-iniziare/")); }
bool wMain::_mnuGuidaAiSistemi_Action() { return showHelp(QStringLiteral("/sistemi/")); }
bool wMain::_mnuGuidaAgliAlgoritmi_Action() { return showHelp(QStringLiteral("/algoritmi/")); }
bool wMain::_mnuGuidaVerificaSistema_Action() { return showHelp(QStringLiteral("/verifica-sistema/")); }
bool wMain::_mnuGuidaMatrici_Action() { return showHelp(QStringLiteral("/matrici/")); }
bool wMain::_mnuGuidaSettingStampante_Action() { return showHelp(QStringLiteral("/impostazioni-stampante/")); }
// The one help path with no page of its own, so it is not in kHelpPaths.
bool wMain::_mnuGuidaStatistiche_Action() { return showHelp(QStringLiteral("/statistiche/")); }

bool wMain::_mnuSitoWeb_Action()
{
    UrlOpener::current().ShowURL(WebSite::BaseAddress());
    return true;
}

bool wMain::_mnuInfoSu_Action()
{
    // The about box receives the version of each of the two databases.
    wInfo window(mDB::GetDatabaseVersion(mDB::DB()), userDB::GetDatabaseVersion(), this);
    window.exec();
    return true;
}

// --- Opening and closing ----------------------------------------------------------------------

void wMain::Open()
{
    // Blocks until the worker thread's file check has finished.
    const ArchivePreparation::FileProblems problems = takeFileChecks();
    // Both waits last only until Open returns; the archive's wait time comes from the file check.
    const ScopedLockWait archiveWait(mDB::DB(), problems.archiveLockWait);
    const ScopedLockWait userWait(userDB::uDB(), kStartLockWait);
    runStep("colori", [this] { openingColours(); });
    // The archive is prepared before the archive page refreshes from it.
    runStep("archivio", [this, &problems] { prepareArchive(problems); });
    runStep("storico", [this] { cntStorico->RefreshData(); });
    // The user database is prepared before the saved-systems, algorithms and matrices pages load.
    runStep("UserData", [this] { prepareUserDatabase(); });
    runStep("sistemi salvati", [this] { cntSistSalvati->RefreshDataColonneRinviate(0); });
    runStep("algoritmi", [this] { cntAlgoritmi->RefreshData(); });
    runStep("matrici", [this] { cntMatrici->RefreshDataColonneRinviate(0); });
    runStep("titolo", [this] { setWindowTitle(App::Title() + QStringLiteral(" - Ver. ") + App::VersioneMaxjMin()); });
    // Runs after the archive page's refresh, so the sum range preset from the archive is already
    // in place.
    runStep("condizioni", [this] { resetBuilderConditions(); });
    // Set last; the next paint schedules afterFirstPaint once.
    m_afterFirstPaint = true;
}

bool wMain::event(QEvent* event)
{
    // Posted from the first paint, the work runs once the painted window is on the screen.
    if (event->type() == QEvent::Paint && m_afterFirstPaint) {
        // Cleared before posting, so later paints never schedule the work again.
        m_afterFirstPaint = false;
        QTimer::singleShot(0, this, &wMain::afterFirstPaint);
    }
    // By the first paint the window manager has drawn the window's frame.
    if (event->type() == QEvent::Paint && m_placementArea) {
        // std::exchange empties m_placementArea, so the real frame is checked only once.
        const QRect available = *std::exchange(m_placementArea, std::nullopt);
        QTimer::singleShot(0, this, [this, available] { fitRealFrame(available); });
    }
    return QMainWindow::event(event);
}

void wMain::afterFirstPaint() { runStep("controllo delle colonne", [this] { checkColumnPages(); }); }

void wMain::checkColumnPages()
{
    const DbSQLite& userDb = userDB::uDB();
    // When the user database is not connected or already refuses writes, no check runs and no
    // problem can be reported.
    if (!userDb.IsConnected() || userDb.WritesRefused() != DbSQLite::Refusal::None)
        return;
    // Opens its own connection on the database file and is owned by this window; closeEvent
    // cancels it.
    m_columnPagesCheck = new BackgroundRead(userDb.DatabaseFile(), this);
    m_columnPagesCheck->Start(
        [](DbSQLite& db) {
            // The check reads every page once: a small page cache keeps it from taking memory
            // it would never use again.
            db.SQLExecute(QStringLiteral("pragma cache_size = 16;"));
            // Runs on the worker thread with the worker's connection; what it returns reaches the
            // second callback.
            return DatabaseCheck::PagesProblem(db);
        },
        [this](const std::optional<QString>& problem) {
            // No result or an empty text means the pages passed the check.
            if (problem && !problem->isEmpty())
                userDataUnusable(*problem);
        });
}

void wMain::userDataUnusable(const QString& problem)
{
    // The message is shown only when RefuseFromNowOn returns true.
    if (UserDbUpgrade::RefuseFromNowOn(problem))
        sayFileUnusable(QStringLiteral("Il database dei dati utente non può essere usato."), userDB::uDB().pathDbUser,
                        problem);
}

void wMain::openingColours()
{
    // The window's own background takes the top-bar colour; the bar and the tab row are drawn over
    // it.
    setBackgroundColor(mColor::WindowTopBarBack());
    const std::initializer_list<CustTabButton*> tabs = {cmdStorico,   cmdCreaSistema, cmdSistemiSalvati,
                                                        cmdAlgoritmi, cmdMatrici,     cmdTestStampa};
    for (CustTabButton* tab : tabs)
        tab->ColorBackSelected = mColor::WindowBackground();
    Ln1->move(0, 80);
    fillWith(Ln1, mColor::WindowBorder());
    for (CustTabButton* tab : tabs) {
        tab->ColorBorderSelected = mColor::WindowBorder();
        // The tab is repainted so the new colours show at once.
        tab->update();
    }
}

// Every run begins with three empty user groups and the conditions off; the distance sliders
// go back to 4 and 30 while the sum range keeps the archive's preset.
void wMain::resetBuilderConditions()
{
    // Each group's minimum 0 and maximum 1.
    cntCreaSist->GrpNum1Min = 0;
    cntCreaSist->GrpNum1Max = 1;
    cntCreaSist->GrpNum2Min = 0;
    cntCreaSist->GrpNum2Max = 1;
    cntCreaSist->GrpNum3Min = 0;
    cntCreaSist->GrpNum3Max = 1;
    // Pushing the button runs the builder's own reset handler as a click would.
    cntCreaSist->cmdAzzeraCondizioni->Push();
}

ArchivePreparation::FileProblems wMain::takeFileChecks()
{
    // After the first get the future is no longer valid, so any later call runs the check again on
    // this thread.
    return m_fileChecks.valid() ? m_fileChecks.get() : ArchivePreparation::CheckFiles(m_start.pathAppIni());
}

void wMain::prepareArchive(const ArchivePreparation::FileProblems& problems)
{
    const ArchivePreparation::Outcome outcome = ArchivePreparation::PrepareArchive(mDB::DB(), m_start.pathAppIni(), problems);
    // Nothing is said when the outcome carries no problem text.
    if (!outcome.problem.isEmpty())
        sayFileUnusable(QStringLiteral("L'archivio delle estrazioni non può essere usato."), outcome.damagedFile, outcome.problem);
}

void wMain::showDownloadWindow() { wSync::MostraFinestra(this, this, m_syncEndpoints); }

void wMain::prepareUserDatabase()
{
    const UserDbUpgrade::Outcome outcome = UserDbUpgrade::PrepareUserDatabase(m_start.pathAppIni());
    if (!outcome.problem.isEmpty())
        sayFileUnusable(QStringLiteral("Il database dei dati utente non può essere usato."), userDB::uDB().pathDbUser,
                        outcome.problem);
}

// One message at start for a database file the program cannot use: the file and what is wrong.
void wMain::sayFileUnusable(const QString& message, const QString& path, const QString& problem)
{
    // The path is shown with the platform's separators, and the problem text on the next line.
    mFunz::ShowDialog(App::Title(), message, QDir::toNativeSeparators(path) + QLatin1Char('\n') + problem, false);
}

void wMain::closeEvent(QCloseEvent* event)
{
    // Stops a paint that arrives while closing from scheduling the column check.
    m_afterFirstPaint = false;
    if (m_columnPagesCheck)
        m_columnPagesCheck->Cancel();
    mDB::DB().Close();
    userDB::uDB().Close();
    event->accept();
    // Quits the whole application, not only this window.
    QCoreApplication::quit();
}

// --- Placement on the screen --------------------------------------------------------------------

void wMain::PlaceOn(const QRect& available, const QMargins& frameEstimate)
{
    // The estimated frame is used until the window is shown.
    const QRect placed = placementOver(available, frameEstimate);
    resize(placed.size());
    // Before the window is shown, a move places its frame: the window manager puts the frame's
    // top-left corner there whatever its real margins are.
    move(placed.topLeft() - QPoint(frameEstimate.left(), frameEstimate.top()));
    // Kept for the first paint, when event hands it to fitRealFrame.
    m_placementArea = available;
}

QRect wMain::placementOver(const QRect& available, const QMargins& frame) const
{
    // Both sizes include the menu bar: 1260x800 and 1100x686 bodies plus its height.
    return WindowPlacement::Place(available, withMenuBar(kDesignSize), withMenuBar(kMinimumSize), frame);
}

void wMain::fitRealFrame(const QRect& available)
{
    // By the first paint the window has a native handle, so its real frame margins can be read.
    const QMargins frame = windowHandle()->frameMargins();
    // Only when the frame-inclusive geometry sticks out of the area is the window placed again
    // with the real margins.
    if (!available.contains(geometry().marginsAdded(frame)))
        setGeometry(placementOver(available, frame));
}

// --- What the download window asks of this window --------------------------------------------

void wMain::RefreshDicGiocaOnline() { m_dicGiocaOnline = GiocaOnlineLinks::Load(mDB::DB()); }

// Called by the download window after it has changed the archive.
void wMain::RefreshArchivePage() { cntStorico->RefreshData(); }

// --- Notifications ------------------------------------------------------------------------------

void wMain::SetNotificationCenterFactory(NotificationCenterFactory factory) { m_centerFactory = std::move(factory); }

void wMain::VisualizzaPopupNuovaVersione(const QString& version)
{
    ShowMessagePopup(QStringLiteral("Quintaroll - Vers. ") + version, QStringLiteral("Nuova versione disponibile."),
                     QStringLiteral("Vai su ") + WebSite::BaseAddress() + QStringLiteral(" e scaricala."));
}

void wMain::ShowMessagePopup(const QString& title, const QString& line1, const QString& line2)
{
    DebugLog::Write(QStringLiteral("wMain.ShowMessagePopup"));
    DebugLog::Write(QStringLiteral("wMain.ShowMessagePopupTargetWindows"));
    if (!m_center) {
        // The centre is made once, at the first notification, and its signals are connected then,
        // so they are never connected twice.
        m_center = m_centerFactory();
        connect(m_center.get(), &NotificationCenter::Activated, this, &wMain::WinCenterNotif_Activated);
        connect(m_center.get(), &NotificationCenter::Dismissed, this, &wMain::WinCenterNotif_Dismissed);
        connect(m_center.get(), &NotificationCenter::Failed, this, &wMain::WinCenterNotif_Failed);
    }
    Notification notification;
    // The picture file is looked up under the application's path.
    notification.picture = m_start.pathAppIni() + QStringLiteral("QRL_128.png");
    // Title, then both lines joined by a line break, then an empty third text.
    notification.texts = {title, line1 + QLatin1Char('\n') + line2, QString()};
    // Stored before showing, so WinCurrentNotification reports it even when showing fails.
    m_currentNotification = notification;

    DebugLog::Write(QStringLiteral("wMain.ShowMessagePopupShow Popup!"));
    // The outcome only goes to the log; the user is not told.
    if (m_center->ShowNotification(*m_currentNotification))
        DebugLog::Write(QStringLiteral("wMain.ShowMessagePopupShow Popup - Ok!"));
    else
        DebugLog::Write(QStringLiteral("wMain.ShowMessagePopupShow Popup - Failed! - "));
}

void wMain::WinCenterNotif_Activated()
{
    DebugLog::Write(QStringLiteral("WinUserNotificationCenter.Activated - Activated."));
    // Activating the notice opens the site's download page.
    UrlOpener::current().ShowURL(WebSite::Address(QStringLiteral("/download/?mov=upd")));
}

void wMain::WinCenterNotif_Dismissed(qint64 reason)
{
    DebugLog::Write(QStringLiteral("WinUserNotificationCenter.Dismissed - r: ") + NotificationCenter::DismissReasonText(reason));
}

void wMain::WinCenterNotif_Failed(qint64 errorCode)
{
    DebugLog::Write(QStringLiteral("WinUserNotificationCenter.Failed - ErrorCode: ") + QString::number(errorCode));
}
