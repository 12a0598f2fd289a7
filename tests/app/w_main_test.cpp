/*
 * Exercises the main window end to end: how its controls are laid out at several sizes, where it
 * is placed on a screen area, how tabs switch and select pages, help links, menus, modal
 * statistics and about windows, how databases open on an empty, damaged or seeded start, and the
 * new-version notice. Most tests build a MainWindow, whose members are constructed in declaration
 * order: two temporary folders, then a STARTUP over their paths, then a wMain over that start.
 * Tests that need real databases instead point STARTUP at ProgramFolder() and call
 * CreaCartelleProgramma before Open. Fakes and log captures are created before the call they
 * observe.
 */
#include "algorithms/cont_algoritmi.h"
#include "archive/archive_grid.h"
#include "app/main_menu_bar.h"
#include "app/start_lock_wait.h"
#include "app/w_info.h"
#include "app/w_main.h"
#include "app/window_placement.h"
#include "common/web_site.h"
#include "archive/cont_storico.h"
#include "builder/cont_crea_sistema.h"
#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/user_store.h"
#include "db/user_store_fixture.h"
#include "matrices/cont_matrici.h"
#include "printing/cont_imp_stampante.h"
#include "support/recording_url_opener.h"
#include "saved/cont_sistemi_salvati.h"
#include "support/fake_dialogs.h"
#include "support/lock_held_elsewhere.h"
#include "support/temp_folder.h"
#include "ui/cust_button.h"
#include "ui/cust_tab_button.h"
#include "ui/m_color.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// A main window over temporary folders; its data folder holds what a test puts there.
struct MainWindow {
    TempFolder program;
    TempFolder user;
    // Declared after both folders and before the window, because members are built in declaration
    // order: start reads the folders' paths, and the window reads start.
    STARTUP start{program.path(), user.path()};
    wMain window{start};

    // Sizes the area under the menu bar and lays the window out.
    void resizeBody(const QSize& size)
    {
        window.show();
        // Adds the menu bar's height so that the central widget, not the whole window, gets the
        // requested size. For example, a body of 1260 x 800 under a bar 25 high asks for 1260 x
        // 825.
        window.resize(size.width(), size.height() + window.menuBar()->height());
        // Lets the show and resize take effect, so the layout is applied before the size is
        // checked.
        QApplication::processEvents();
        // An ASSERT inside a void helper returns only from resizeBody; the calling test keeps
        // running with the failure recorded.
        ASSERT_EQ(window.centralWidget()->size(), size);
    }
    QList<CustTabButton*> tabs() const
    {
        // The six tab buttons, used to check that exactly the pushed or clicked tab is selected.
        return {window.cmdStorico, window.cmdCreaSistema, window.cmdSistemiSalvati,
                window.cmdTestStampa, window.cmdAlgoritmi, window.cmdMatrici};
    }
};

// The program's folder of this build, with its seed files.
QString ProgramFolder()
{
    const QString bin = qEnvironmentVariable("QUINTAROLL_BIN_DIR");
    // The environment variable wins when it is set; otherwise the bin folder is taken as a sibling
    // of the test executable's folder.
    return bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : bin;
}

// Records the texts of each notification it is asked to show and returns the fixed answer it was
// built with, so a test can read what was shown and also make showing fail.
class FakeCenter final : public NotificationCenter {
public:
    explicit FakeCenter(bool accept) : m_accept(accept) {}
    bool ShowNotification(const Notification& notification) override
    {
        shown.append(notification.texts);
        return m_accept;
    }
    QList<QStringList> shown;

private:
    bool m_accept;
};

}  // namespace

TEST(wMain, AnchoredControlsFollowTheWindowsEdges)
{
    MainWindow main;
    // Each row is a body size and the x where the right-hand column must land. For the 1500-wide
    // body that column is 185 from the right edge (1500 - 185 = 1315).
    const struct {
        QSize body;
        int rightColumn;  // left edge of the help button and of the settings tab
    } sizes[] = {{wMain::kMinimumSize, 915}, {QSize(1500, 900), 1315}, {wMain::kDesignSize, 1075}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.body.width());
        main.resizeBody(s.body);
        wMain& w = main.window;
        // The top bar is 44 high and always spans the body's full width.
        EXPECT_EQ(w.cnvTop->geometry(), QRect(0, 0, s.body.width(), 44));
        EXPECT_EQ(w.cmdGuida->geometry(), QRect(s.rightColumn, 7, 180, 30));
        EXPECT_EQ(w.cmdTestStampa->geometry(), QRect(s.rightColumn, 51, 180, 30));
        // The page area starts at y 81, just below the tab row (51 + 30), and takes the rest of
        // the height.
        EXPECT_EQ(w.tbPage->geometry(), QRect(0, 81, s.body.width(), s.body.height() - 81));
        // The left-hand tabs keep fixed positions whatever the width; only the right column moves.
        EXPECT_EQ(w.cmdStorico->geometry(), QRect(5, 51, 150, 30));
        EXPECT_EQ(w.cmdMatrici->geometry(), QRect(625, 51, 150, 30));
        // The separator line keeps the same 5001 width at every body size tested.
        EXPECT_EQ(w.Ln1->geometry(), QRect(0, 80, 5001, 1));
    }
    // Asks for a size below the least size; the window must not shrink its body under
    // kMinimumSize.
    main.window.resize(400, 300);
    QApplication::processEvents();
    EXPECT_GE(main.window.centralWidget()->width(), wMain::kMinimumSize.width());
    EXPECT_GE(main.window.centralWidget()->height(), wMain::kMinimumSize.height());
}

// The window opens at its designed size where the area has room; over a smaller area as large
// as the area allows and never below its least size, its frame on the area. A real frame larger
// than the estimate is fitted once the window is shown; after that the window is the user's.
TEST(wMain, OpensWithinTheAvailableAreaDownToItsLeastSize)
{
    enum class Fit { Designed, Bounded, Least };
    const struct {
        const char* what;
        QRect available;
        QMargins frameEstimate;
        Fit fit;
        // Whether the real frame lies within the area where the estimate put it: the first
        // paint then leaves the window where it is.
        bool placedOnce;
    } cases[] = {
        {"larger than designed", QRect(0, 0, 1920, 1080), WindowPlacement::kFrameEstimate, Fit::Designed, true},
        {"smaller than designed", QRect(40, 30, 1200, 760), WindowPlacement::kFrameEstimate, Fit::Bounded, true},
        // The offscreen platform draws a frame of 2 around a window.
        {"frame larger than the estimate", QRect(40, 30, 1200, 760), QMargins(), Fit::Bounded, false},
        {"smaller than the least size", QRect(40, 30, 1000, 600), WindowPlacement::kFrameEstimate, Fit::Least, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow main;
        wMain& w = main.window;
        // Placement happens before show, so the first geometry the window gets is the placed one.
        w.PlaceOn(c.available, c.frameEstimate);
        w.show();
        // Geometry captured right after show and before exposure, to compare with what remains
        // after the first paint.
        const QRect shown = w.geometry();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Two event passes, so that any refit triggered by the real frame has been carried out.
        QApplication::processEvents();
        QApplication::processEvents();
        const QSize body = w.centralWidget()->size();
        const QRect frame = w.frameGeometry();
        if (c.placedOnce) {
            EXPECT_EQ(w.geometry(), shown);
            // The frame as estimated, centred on the area where it has room.
            const QSize room = c.available.size() - w.size().grownBy(c.frameEstimate);
            EXPECT_EQ(frame.topLeft(),
                      c.available.topLeft() + QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2)));
        } else {
            EXPECT_NE(w.geometry(), shown);
        }
        EXPECT_GE(frame.left(), c.available.left());
        EXPECT_GE(frame.top(), c.available.top());
        // When even the least size does not fit, the body stays at the least size, and the frame's
        // top-left corner is placed on the area's corner.
        if (c.fit == Fit::Least) {
            EXPECT_EQ(body, wMain::kMinimumSize);
            EXPECT_EQ(frame.left(), c.available.left());
            EXPECT_EQ(frame.top(), c.available.top());
        } else {
            // In the other two fits, the whole frame must lie inside the area.
            EXPECT_LE(frame.right(), c.available.right());
            EXPECT_LE(frame.bottom(), c.available.bottom());
        }
        if (c.fit == Fit::Designed) {
            EXPECT_EQ(body, wMain::kDesignSize);
        }
        if (c.fit == Fit::Bounded) {
            EXPECT_GE(body.width(), wMain::kMinimumSize.width());
            EXPECT_GE(body.height(), wMain::kMinimumSize.height());
            EXPECT_LT(body.width(), wMain::kDesignSize.width());
            EXPECT_LT(body.height(), wMain::kDesignSize.height());
        }

        // The user's resize to the designed size must survive an update and two event passes, even
        // where that size goes past the area.
        main.resizeBody(wMain::kDesignSize);
        w.update();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(w.centralWidget()->size(), wMain::kDesignSize);
    }
}

TEST(wMain, PagesOpenWithTheirColourAndParentWindow)
{
    MainWindow main;
    wMain& w = main.window;
    EXPECT_EQ(w.cntStorico->ParentWindow, &w);
    EXPECT_EQ(w.cntCreaSist->ParentWindow, &w);
    // The saved-systems page opens without a selected system, so it raises no Open: its tab
    // gives it the window.
    EXPECT_EQ(w.cntSistSalvati->ParentWindow, nullptr);
    EXPECT_EQ(w.cntAlgoritmi->ParentWindow, &w);
    EXPECT_EQ(w.cntMatrici->ParentWindow, &w);
    // The order of the stacked pages. Index 4 is the print-settings page, which the cmdTestStampa
    // tab opens.
    const QList<PageContainer*> pages = {w.cntStorico, w.cntCreaSist, w.cntSistSalvati, w.cntAlgoritmi, w.cntImpStampa, w.cntMatrici};
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(w.tbPage->widget(i), pages[i]) << i;
        EXPECT_EQ(pages[i]->BackgroundColor(), mColor::WindowBackground()) << i;
    }
    // The window starts on the archive page, with the archive tab selected.
    EXPECT_EQ(w.tbPage->currentIndex(), 0);
    EXPECT_TRUE(w.cmdStorico->Selected());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quintaroll"));
}

TEST(wMain, EachTabShowsItsPageAndIsTheOnlyOneSelected)
{
    MainWindow main;
    wMain& w = main.window;
    const QList<CustTabButton*> tabs = main.tabs();
    // The last two rows push Crea sistema while it is already selected. Each pass first moves the
    // page away, so Push must still bring its page back, unlike a mouse click on the selected tab.
    const struct {
        CustTabButton* tab;
        int page;
        const char* caption;
    } cases[] = {
        {w.cmdCreaSistema, 1, "Crea sistema"},   {w.cmdSistemiSalvati, 2, "Sistemi salvati"},
        {w.cmdAlgoritmi, 3, "Algoritmi"},        {w.cmdTestStampa, 4, "Impostazioni di stampa"},
        {w.cmdMatrici, 5, "Matrici"},            {w.cmdStorico, 0, "Storico estrazioni"},
        {w.cmdCreaSistema, 1, "Crea sistema"},   {w.cmdCreaSistema, 1, "Crea sistema"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Shows a page other than the target, so that each Push has to change the page for the
        // check to pass.
        w.tbPage->setCurrentIndex(c.page == 0 ? 2 : 0);
        c.tab->Push();
        EXPECT_EQ(c.tab->Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(w.tbPage->currentIndex(), c.page);
        for (CustTabButton* tab : tabs)
            EXPECT_EQ(tab->Selected(), tab == c.tab) << tab->objectName().toStdString();
    }
}

TEST(wMain, TheSettingsTabLoadsTheStoredCalibrationAndFocusesTheFirstField)
{
    UserDatabase database;
    // Stores a zoom of 1.25 before the window exists, so that only a later load can bring it into
    // the field.
    database.Exec(QStringLiteral("update IM01_IMP_STAMPANTE set IM01_ZOOMX = 1.25"));
    MainWindow main;
    wMain& w = main.window;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* zoomX = w.cntImpStampa->txtZoomX;
    // Before the tab is pushed, the field does not yet hold the stored value.
    EXPECT_EQ(zoomX->text(), QStringLiteral("0"));

    w.cmdTestStampa->Push();
    EXPECT_EQ(w.tbPage->currentIndex(), 4);
    // The stored value comes back formatted with four decimals.
    EXPECT_EQ(zoomX->text(), QStringLiteral("1.2500"));
    EXPECT_EQ(QApplication::focusWidget(), zoomX);
    EXPECT_EQ(w.cntImpStampa->iCurrfocus, 0) << "the slip shows the zoom's guide";

    // Edits that were not saved give way to the stored values at the next press.
    zoomX->setText(QStringLiteral("9"));
    // Moving the focus to the txtColAlt field changes the page's tracked focus index to 4.
    w.cntImpStampa->txtColAlt->setFocus();
    EXPECT_EQ(w.cntImpStampa->iCurrfocus, 4);
    // The second push loads the stored values again, replacing the unsaved "9", and puts the focus
    // back on the first field.
    w.cmdTestStampa->Push();
    EXPECT_EQ(zoomX->text(), QStringLiteral("1.2500"));
    EXPECT_EQ(QApplication::focusWidget(), zoomX);
    EXPECT_EQ(w.cntImpStampa->iCurrfocus, 0);
}

TEST(wMain, ClickingTheSelectedTabDoesNothing)
{
    MainWindow main;
    wMain& w = main.window;
    // Sends a real press and release at (10, 10) inside the button, instead of calling Push, so
    // the button's mouse handling is what gets tested.
    const auto click = [](CustTabButton* tab) {
        const QPointF inside(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, inside, tab->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, tab->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(tab, &press);
        QApplication::sendEvent(tab, &release);
    };

    // The first click on an unselected tab switches to its page and moves the selection to it.
    click(w.cmdAlgoritmi);
    EXPECT_EQ(w.tbPage->currentIndex(), 3);
    EXPECT_TRUE(w.cmdAlgoritmi->Selected());
    EXPECT_FALSE(w.cmdStorico->Selected());

    // The page is changed directly, so Algoritmi stays selected while page 0 is shown.
    w.tbPage->setCurrentIndex(0);
    // Clicking the tab that is already selected leaves the page at 0 and the selection unchanged.
    click(w.cmdAlgoritmi);
    EXPECT_EQ(w.tbPage->currentIndex(), 0);
    for (CustTabButton* tab : main.tabs())
        EXPECT_EQ(tab->Selected(), tab == w.cmdAlgoritmi) << tab->objectName().toStdString();
}

TEST(wMain, HelpButtonOpensThePageOfTheCurrentPage)
{
    MainWindow main;
    wMain& w = main.window;
    // The opener's addresses list collects each address opened, in order; the last one is checked
    // after each press.
    RecordingUrlOpener opener;
    const struct {
        CustTabButton* tab;
        const char* path;
    } cases[] = {
        {w.cmdStorico, "/come-iniziare/"},        {w.cmdCreaSistema, "/sistemi/"},
        {w.cmdSistemiSalvati, "/verifica-sistema/"}, {w.cmdAlgoritmi, "/algoritmi/"},
        {w.cmdTestStampa, "/impostazioni-stampante/"}, {w.cmdMatrici, "/matrici/"},
    };
    for (const auto& c : cases) {
        c.tab->Push();
        w.cmdGuida->Push();
        // QList::value returns an empty string when the list is empty, so a press that opens
        // nothing fails the comparison instead of crashing.
        EXPECT_EQ(opener.addresses.value(opener.addresses.size() - 1), WebSite::BaseAddress() + QLatin1String(c.path));
    }
    // Exactly one address is opened per press of the help button.
    EXPECT_EQ(opener.addresses.size(), 6);
    // Indices outside the six pages give an empty address.
    EXPECT_TRUE(wMain::HelpAddress(6).isEmpty());
    EXPECT_TRUE(wMain::HelpAddress(-1).isEmpty());
    // The base address has no trailing slash, so joining it with paths that start with "/" never
    // produces a double slash.
    EXPECT_FALSE(WebSite::BaseAddress().endsWith(QLatin1Char('/')));
}

TEST(wMain, HelpMenuOpensTheSitesPages)
{
    MainWindow main;
    RecordingUrlOpener opener;
    auto* bar = main.window.menuBarMain;
    const struct {
        const char* item;
        const char* path;
    } cases[] = {
        {"mnuVideoTutorial", "/come-iniziare/"},       {"mnuGuidaAiSistemi", "/sistemi/"},
        {"mnuGuidaAgliAlgoritmi", "/algoritmi/"},      {"mnuGuidaVerificaSistema", "/verifica-sistema/"},
        {"mnuGuidaMatrici", "/matrici/"},              {"mnuGuidaSettingStampante", "/impostazioni-stampante/"},
        {"mnuGuidaStatistiche", "/statistiche/"},      {"mnuSitoWeb", ""},
    };
    for (const auto& c : cases) {
        // Items are looked up by object name. mnuSitoWeb has an empty path, so it must open the
        // bare base address.
        bar->Item(QLatin1String(c.item))->trigger();
        EXPECT_EQ(opener.addresses.value(opener.addresses.size() - 1), WebSite::BaseAddress() + QLatin1String(c.path)) << c.item;
    }
}

TEST(wMain, StatisticsMenuShowsItsWindowsModallyWithinTheMainWindow)
{
    MainWindow main;
    // The last row opens Cronomia Frequenze a second time, checking that it opens again after the
    // first copy was closed.
    auto* bar = main.window.menuBarMain;
    const struct {
        const char* item;
        const char* title;
    } cases[] = {
        {"mnuStatsFreqAmbi", "Frequenze Ambi"},
        {"mnuStatsFreqTerni", "Frequenze Terni"},
        {"mnuStatsFreqGemelli", "Frequenze Gemelli"},
        {"mnuStatsPronNumRit", "Pronostico numeri in base ai ritardi"},
        {"mnuStatsPronNumSpia", "Pronostico numeri Spia e Simpatici"},
        {"mnuStatsCronomiaFreq", "Cronomia Frequenze"},
        {"mnuStatsCronomiaRit", "Cronomia Ritardi"},
        {"mnuStatsAndamentoNumeri", "Andamento dei numeri nel tempo"},
        {"mnuStatsNumeriInUscitaRit", "Andamento dei ritardi per numero"},
        {"mnuStatsCronomiaFreq", "Cronomia Frequenze"},
    };
    for (const auto& c : cases) {
        QAction* item = bar->Item(QLatin1String(c.item));
        ASSERT_TRUE(item->isEnabled()) << c.item;
        QString title;
        // Queued before trigger, which blocks until the modal window closes, so this runs inside
        // the modal's event loop. It reads the title, checks the parent, and closes the window so
        // that trigger can return.
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            title = window->windowTitle();
            EXPECT_EQ(window->parentWidget(), &main.window);
            window->close();
        });
        item->trigger();
        // The title stays empty if the timer callback never ran.
        EXPECT_EQ(title, QLatin1String(c.title));
        // After close, no modal window may remain.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(wMain, MenuBarHoldsTheFourMenusInOrder)
{
    // Built on its own, without a main window, to check only the menu structure.
    MainMenuBar bar;
    QStringList menus;
    for (QAction* menu : bar.actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Statistiche", "&Help"}));

    const QList<QAction*> help = bar.Item(QStringLiteral("mnuHelp"))->menu()->actions();
    // Eleven actions, with separators at 7 and 9 setting the website item apart from the guides
    // before it and the about item after it.
    ASSERT_EQ(help.size(), 11);
    EXPECT_EQ(help.first()->text(), QStringLiteral("Guida per iniziare"));
    EXPECT_EQ(help.last()->text(), QStringLiteral("Informazioni su..."));
    EXPECT_TRUE(help[7]->isSeparator());
    EXPECT_EQ(help[8]->text(), QStringLiteral("Visita il sito web..."));
    EXPECT_TRUE(help[9]->isSeparator());

    QStringList withShortcut;
    // findChildren searches recursively, so actions inside every menu are included.
    for (QAction* item : bar.findChildren<QAction*>()) {
        if (!item->shortcut().isEmpty())
            withShortcut << item->objectName();
    }
    withShortcut.sort();
    // Only the five edit actions carry a keyboard shortcut.
    EXPECT_EQ(withShortcut, (QStringList{"EditCopy", "EditCut", "EditPaste", "EditSelectAll", "EditUndo"}));
    EXPECT_EQ(bar.Item(QStringLiteral("FileQuit"))->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(bar.Item(QStringLiteral("mnuStatsNumeriInUscitaRit"))->text(), QStringLiteral("Andamento dei ritardi per numero"));
}

TEST(wMain, OpeningWithoutDatabasesIsLoggedAndTheWindowStillOpens)
{
    MainWindow main;
    // Created before Open, so the log lines written while opening are captured.
    DebugLogCapture log;
    main.window.Open();

    EXPECT_EQ(main.window.windowTitle(), QStringLiteral("Quintaroll - Ver. 5.10"));
    EXPECT_FALSE(log.lines().isEmpty());
    // The program folder is an empty temporary folder here, and Open must not create either
    // database file in it.
    EXPECT_FALSE(QFile::exists(main.start.pathAppIni() + QStringLiteral("Quintaroll.s3db")));
    EXPECT_FALSE(QFile::exists(main.start.pathAppIni() + QStringLiteral("UserData.s3db")));
    for (CustTabButton* tab : main.tabs()) {
        // Open sets the tabs' selected colours even when no database could be opened.
        EXPECT_EQ(tab->ColorBackSelected, mColor::WindowBackground());
        EXPECT_EQ(tab->ColorBorderSelected, mColor::WindowBorder());
    }
    EXPECT_EQ(main.window.palette().color(QPalette::Window), mColor::WindowTopBarBack());
    EXPECT_EQ(main.window.Ln1->palette().color(QPalette::Window), mColor::WindowBorder());
}

TEST(wMain, AUserDatabaseThatCannotBeUsedIsSaidOnceAndTheWindowStillOpens)
{
    MainWindow main;
    ASSERT_TRUE(QDir().mkpath(main.start.pathAppIni()));
    const QString path = main.start.pathAppIni() + QStringLiteral("UserData.s3db");
    {
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // About 6400 bytes of plain text, with no SQLite header, so the file exists but cannot be
        // opened as a database.
        damaged.write(QByteArray("not a database, ").repeated(400));
    }
    FakeDialogs dialogs;
    main.window.Open();
    // The user database is reached through a static accessor, so its connection is closed here,
    // after Open, before the temporary folder goes away.
    userDB::uDB().Close();

    // The failure is reported in one dialog, not once per attempt to use the database.
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].message, QStringLiteral("Il database dei dati utente non può essere usato."));
    // The explanation begins with the file's native path on a line of its own.
    EXPECT_TRUE(dialogs.calls[0].explanation.startsWith(QDir::toNativeSeparators(path) + QLatin1Char('\n')));
    EXPECT_TRUE(dialogs.calls[0].explanation.contains(QStringLiteral("danneggiato")));
    EXPECT_EQ(main.window.windowTitle(), QStringLiteral("Quintaroll - Ver. 5.10"));
}

TEST(wMain, VersionLineShowsVersionAndBuildDate)
{
    EXPECT_EQ(wMain::VersionLine(), QStringLiteral("Ver. 5.10 del 19/04/2024"));
}

TEST(wMain, NewVersionNoticeUsesOneCentreForTheRun)
{
    MainWindow main;
    wMain& w = main.window;
    int created = 0;
    FakeCenter* center = nullptr;
    bool accept = true;
    // The factory counts how many centres are made and keeps a pointer to the last one, so the
    // test can inspect it and emit its signals.
    w.SetNotificationCenterFactory([&] {
        ++created;
        auto made = std::make_unique<FakeCenter>(accept);
        center = made.get();
        return made;
    });
    DebugLogCapture log;
    w.VisualizzaPopupNuovaVersione(QStringLiteral("5.20"));
    // A second notice, with an empty version, must go to the same centre.
    w.VisualizzaPopupNuovaVersione(QString());

    EXPECT_EQ(created, 1);
    ASSERT_EQ(center->shown.size(), 2);
    const QString body = QStringLiteral("Nuova versione disponibile.\nVai su ") + WebSite::BaseAddress() + QStringLiteral(" e scaricala.");
    // Each notice carries three texts: the title with the version, the body containing the site
    // address, and an empty third text.
    EXPECT_EQ(center->shown[0], (QStringList{QStringLiteral("Quintaroll - Vers. 5.20"), body, QString()}));
    EXPECT_EQ(center->shown[1][0], QStringLiteral("Quintaroll - Vers. "));
    // The window keeps the latest notice, whose picture is QRL_128.png in the pathAppIni folder.
    ASSERT_TRUE(w.WinCurrentNotification().has_value());
    EXPECT_EQ(w.WinCurrentNotification()->texts[0], QStringLiteral("Quintaroll - Vers. "));
    EXPECT_EQ(w.WinCurrentNotification()->picture, main.start.pathAppIni() + QStringLiteral("QRL_128.png"));
    // Each notice that the centre accepts writes one success line to the log.
    EXPECT_EQ(log.lines().count(QStringLiteral("wMain.ShowMessagePopupShow Popup - Ok!")), 2);

    RecordingUrlOpener opener;
    // Only Activated opens an address, the download page. Dismissed with 7 is logged as the
    // number, Dismissed with 2 is logged as "Time Out", and Failed is logged with its error code.
    emit center->Activated();
    emit center->Dismissed(7);
    emit center->Dismissed(2);
    emit center->Failed(-5);
    EXPECT_EQ(opener.addresses, QStringList{WebSite::Address(QStringLiteral("/download/?mov=upd"))});
    EXPECT_TRUE(log.contains(QStringLiteral("WinUserNotificationCenter.Activated - Activated.")));
    EXPECT_EQ(log.lines().count(QStringLiteral("WinUserNotificationCenter.Dismissed - r: 7")), 1);
    EXPECT_EQ(log.lines().count(QStringLiteral("WinUserNotificationCenter.Dismissed - r: Time Out")), 1);
    EXPECT_EQ(log.lines().count(QStringLiteral("WinUserNotificationCenter.Failed - ErrorCode: -5")), 1);
}

TEST(wMain, RefusedNoticeIsOnlyLogged)
{
    MainWindow main;
    // A centre that refuses every notice, so showing fails.
    main.window.SetNotificationCenterFactory([] { return std::make_unique<FakeCenter>(false); });
    DebugLogCapture log;
    main.window.ShowMessagePopup(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("b"));
    // A refusal writes a failure line as the last log entry and opens nothing.
    EXPECT_EQ(log.lines().last(), QStringLiteral("wMain.ShowMessagePopupShow Popup - Failed! - "));
}

TEST(wMain, FreshStartSeedsOpensAndClosesBothDatabases)
{
    TempFolder user;
    // Uses the build's real program folder, so the seed files are there to copy into the user
    // folder.
    const STARTUP start(ProgramFolder(), user.path());
    // Must run before the window is built, so that the three databases and the picture are already
    // in pathAppIni.
    start.CreaCartelleProgramma();
    for (const char* name : {"Quintaroll.s3db", "Quintaroll_ini.s3db", "UserData.s3db", "QRL_128.png"})
        EXPECT_TRUE(QFile::exists(start.pathAppIni() + QLatin1String(name))) << name;

    {
        // Scoped, so that the window is destroyed before the temporary folder.
        wMain window(start);
        DebugLogCapture log;
        window.Open();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Quintaroll - Ver. 5.10"));
        EXPECT_TRUE(mDB::DB().IsConnected());
        EXPECT_TRUE(userDB::uDB().IsConnected());
        EXPECT_EQ(mDB::DB().pathDb, start.pathAppIni() + QStringLiteral("Quintaroll.s3db"));
        EXPECT_EQ(mDB::GetDatabaseVersion(mDB::DB()), QStringLiteral("5.10"));
        EXPECT_EQ(userDB::GetDatabaseVersion(), QStringLiteral("5.10"));
        EXPECT_FALSE(log.contains(QStringLiteral("ErrorCode")));
        // A fresh start must not log any error code or an overwrite of the database.
        EXPECT_FALSE(log.contains(QStringLiteral("bSovrascriviDB: SI")));

        // Closing the window disconnects both the archive and the user database.
        window.close();
        EXPECT_FALSE(mDB::DB().IsConnected());
        EXPECT_FALSE(userDB::uDB().IsConnected());
    }
}

// The start limits how long the archive and the user database wait for locks held elsewhere;
// once it is over, both wait as usual again: another program writing to either for longer than
// the whole start may wait is waited for.
TEST(wMain, AfterTheStartBothDatabasesWaitForABriefWriteElsewhere)
{
    TempFolder user;
    const STARTUP start(ProgramFolder(), user.path());
    start.CreaCartelleProgramma();
    wMain window(start);
    window.Open();
    const std::pair<DbSQLite*, QString> connections[] = {
        {&mDB::DB(), start.pathAppIni() + QStringLiteral("Quintaroll.s3db")},
        {&userDB::uDB(), start.pathAppIni() + QStringLiteral("UserData.s3db")},
    };
    for (const auto& [db, file] : connections) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(db->IsConnected());
        // Once Open returns, no start-time lock limit remains on the connection.
        EXPECT_FALSE(db->LockWaitLeft().has_value());
        // Another connection holds a write lock for longer than the start's whole wait
        // (kStartLockWait plus 500 ms). The statement below succeeds only if the connection waits
        // for the lock to be released.
        const LockHeldElsewhere other(file, LockHeldElsewhere::Kind::Write, kStartLockWait + std::chrono::milliseconds(500));
        EXPECT_TRUE(db->SQLExecute(QStringLiteral("create table QR_DOPO_AVVIO (X INTEGER);")))
            << db->ErrorMessage().toStdString();
    }
    window.close();
}

TEST(wMain, OpeningListsTheStoredAlgorithmsInTheEditorAndInTheBuilder)
{
    TempFolder user;
    const STARTUP start(ProgramFolder(), user.path());
    start.CreaCartelleProgramma();
    {
        DbSQLite seeded;
        seeded.SetDatabaseFile(start.pathAppIni() + QStringLiteral("UserData.s3db"));
        ASSERT_TRUE(seeded.Connect());
        // Two algorithms are inserted, the first with spaces around its name, to see how each view
        // shows names.
        ASSERT_TRUE(seeded.SQLExecute(QStringLiteral("insert into AL01_ALGORITMI (AL01_DATA, AL01_NOME, AL01_DESCR) "
                                                     "values ('2026-05-04', ' beta ', 'b'), ('2026-05-04', 'alfa', 'a')")));
        seeded.Close();
    }

    wMain window(start);
    window.Open();
    ASSERT_EQ(window.cntAlgoritmi->grdAlgoritmi->RowCount(), 2);
    // The editor grid lists the rows in the order they were inserted, with the name exactly as
    // stored in column 2, and selects the first row.
    EXPECT_EQ(window.cntAlgoritmi->grdAlgoritmi->CellText(0, 2), QStringLiteral(" beta "));
    EXPECT_EQ(window.cntAlgoritmi->grdAlgoritmi->SelectedRow(), 0);
    QComboBox* popup = window.cntCreaSist->cboAlgoritmi;
    ASSERT_EQ(popup->count(), 2);
    // The builder's combo box shows names with the surrounding spaces trimmed, in the same order
    // as the grid.
    EXPECT_EQ(popup->itemText(0), QStringLiteral("beta"));
    EXPECT_EQ(popup->itemText(1), QStringLiteral("alfa"));
    EXPECT_EQ(popup->currentIndex(), 0);
    // Each combo item carries the row's columns as a map, so the description can be read from the
    // selected item.
    EXPECT_EQ(popup->currentData().toMap().value(QStringLiteral("AL01_DESCR")).toString(), QStringLiteral("b"));
    window.close();
}

TEST(wMain, AboutCommandShowsTheAboutWindowModallyAndReturnsWhenItCloses)
{
    MainWindow main;
    QString shownVersions;
    bool wasModal = false;
    // Queued before the command, which blocks until the about window closes. The callback reads
    // the window's state and closes it through its own button.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<wInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        wasModal = about->isModal();
        shownVersions = about->lblVersDB->text();
        about->cmdClose->Push();
    });
    EXPECT_TRUE(main.window._mnuInfoSu_Action());
    EXPECT_TRUE(wasModal);
    // With no database opened, the versions label reads "(-)".
    EXPECT_EQ(shownVersions, QStringLiteral("(-)"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(wMain, VersionLineEndsTwoHundredPixelsLeftOfTheRightEdge)
{
    MainWindow main;
    for (const QSize& body : {wMain::kMinimumSize, wMain::kDesignSize}) {
        main.resizeBody(body);
        // Renders the top bar to an image, so the version text can be found by its pixels.
        const QImage top = main.window.cnvTop->grab().toImage();
        const int limit = body.width() - 200;
        int rightmost = -1;
        // Scans the top 30 rows to the left of the help button. A pixel counts as text when all
        // three channels are below 0x80, and the rightmost such column is kept.
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < main.window.cmdGuida->x(); ++x) {
                const QColor pixel = top.pixelColor(x, y);
                if (pixel.red() < 0x80 && pixel.green() < 0x80 && pixel.blue() < 0x80)
                    rightmost = qMax(rightmost, x);
            }
        }
        // The text must end within 10 pixels to the left of width - 200. For example, a 1260-wide
        // body gives a window from 1050 to 1060.
        EXPECT_LE(rightmost, limit) << body.width();
        EXPECT_GE(rightmost, limit - 10) << body.width();
    }
}
