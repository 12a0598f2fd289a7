/*
 * Drives the main window, wMain, over a temporary data folder to check how its archive page,
 * system builder, matrices page and saved-systems page fill at opening, after a refresh and after
 * a download. Draws are stored with the program's own DrawImport before the window is built, and
 * downloads come from a LocalHttpServer whose base address is set on the window. OpenedMainWindow
 * owns the folder and the window and keeps two observations: notification titles caught by
 * SilentCenter and a count of AfterRefreshData signals. withDownloadWindow presses the archive
 * page's download button and runs test steps inside the modal sync window from a zero-delay timer,
 * because the press returns only after that window closes.
 */
#include "app/w_main.h"
#include "archive/archive_grid.h"
#include "archive/cont_storico.h"
#include "builder/cont_crea_sistema.h"
#include "db/archive_store.h"
#include "db/background_read.h"
#include "db/giocaonline_store.h"
#include "db/user_store.h"
#include "matrices/cont_matrici.h"
#include "saved/cont_sistemi_salvati.h"
#include "support/temp_folder.h"
#include "sync/draw_import.h"
#include "sync/draw_page.h"
#include "sync/local_http_server.h"
#include "sync/sync_fixture.h"
#include "sync/sync_window.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/cust_tab_button.h"
#include "ui/list_grid.h"
#include "ui/numbers55.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

// The download tests serve these two paths under the server's base address, so they must be the
// paths the sync window asks for.
const QString kProgramPath = QStringLiteral("/get-program-data/");
const QString kPagePath = QStringLiteral("/archivio-estrazioni.php");

// In the served program data, the VERSIONE row's TB01_URL carries a version, which shows up as a
// notice title, and the GIOCA row's address and tab values end up in the window's link dictionary.
const QByteArray kProgramData =
    R"([{"TB01_ID": 0, "TB01_DATAREG": null, "TB01_DATAMOD": null, "TB01_CODICE": "VERSIONE",
         "TB01_URL": "5.11", "TB01_HTMLFOCUS_WIN": 0, "TB01_HTMLFOCUS_MAC": 0, "TB01_INITIALTABS_WIN": 0, "TB01_INITIALTABS_MAC": 0},
        {"TB01_ID": 3, "TB01_DATAREG": null, "TB01_DATAMOD": null, "TB01_CODICE": "GIOCA",
         "TB01_URL": "https://example.org/gioca", "TB01_HTMLFOCUS_WIN": 1, "TB01_HTMLFOCUS_MAC": 0,
         "TB01_INITIALTABS_WIN": 4, "TB01_INITIALTABS_MAC": 5}])";

// Uses QUINTAROLL_BIN_DIR when it is set and non-empty; otherwise it uses a bin folder beside the
// folder of the test executable.
QString binDir()
{
    const QString bin = qEnvironmentVariable("QUINTAROLL_BIN_DIR");
    return bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : bin;
}

// Stores draws, oldest first, with the program's own import; gives how many were new.
int importDraws(DbSQLite& db, const std::vector<ParsedDraw>& draws)
{
    ArchiveRankings rankings(db);
    DrawImport import(db, rankings);
    import.SetBlocks(*DrawPage::CutIntoBlocks(DrawPage::Compose(NewestFirst(draws))));
    const DrawImport::Totals totals = import.ImportAll();
    EXPECT_FALSE(totals.failed) << totals.error.toStdString();
    // Only draws new to the database count: in the refresh test, 30 draws imported over 20 already
    // stored give 10.
    return totals.stored;
}

int distinctNumbers(const std::vector<ParsedDraw>& draws)
{
    // A set keeps each number once, so the result is how many different numbers were drawn, one
    // row each in the late-numbers grid.
    std::set<qint64> numbers;
    for (const ParsedDraw& draw : draws)
        numbers.insert(draw.numbers.begin(), draw.numbers.end());
    return static_cast<int>(numbers.size());
}

class SilentCenter final : public NotificationCenter {
public:
    explicit SilentCenter(QStringList& titles) : m_titles(titles) {}
    // Shows nothing: it appends the notification's first text, or an empty string if there is
    // none, and reports success so the window proceeds as if the notice were shown.
    bool ShowNotification(const Notification& notification) override
    {
        m_titles.append(notification.texts.value(0));
        return true;
    }

private:
    // Refers to OpenedMainWindow::notices, so the centre must not outlive that list.
    QStringList& m_titles;
};

// The main window opened on a data folder seeded as at a first start, whose archive holds
// the given draws; prepare, when given, may change the data folder before the window opens.
struct OpenedMainWindow {
    TempFolder user;
    // Declared after user, and members start in declaration order, so user.path() already exists
    // when start is built.
    STARTUP start{binDir(), user.path()};
    std::unique_ptr<wMain> window;
    QStringList notices;
    int refreshes = 0;  // ends of complete refreshes of the archive page

    explicit OpenedMainWindow(const std::vector<ParsedDraw>& draws,
                              const std::function<void(const STARTUP&)>& prepare = {})
    {
        // The folders are created first, so prepare can write into the seeded databases before the
        // window reads them.
        start.CreaCartelleProgramma();
        if (prepare)
            prepare(start);
        // With no draws, the archive is left as seeded, which is the empty-archive case.
        if (!draws.empty()) {
            DbSQLite archive;
            archive.SetDatabaseFile(start.pathAppIni() + QStringLiteral("Quintaroll.s3db"));
            EXPECT_TRUE(archive.Connect());
            // Every draw given must be new to the freshly seeded archive, so the stored count must
            // equal the list's size.
            EXPECT_EQ(importDraws(archive, draws), static_cast<int>(draws.size()));
        }
        window = std::make_unique<wMain>(start);
        // Set before Open, so the factory is already in place for anything the opening raises.
        window->SetNotificationCenterFactory([this] { return std::make_unique<SilentCenter>(notices); });
        // Connected before Open, so the opening's own refresh is counted: a window opened on draws
        // starts at one.
        QObject::connect(window->cntStorico, &contStorico::AfterRefreshData, [this] { ++refreshes; });
        window->Open();
    }
    // The window closes in the destructor's body, before window and then user are destroyed in
    // reverse declaration order, so it closes while its data folder still exists.
    ~OpenedMainWindow() { window->close(); }

    contStorico& page() const { return *window->cntStorico; }
    int rows() const { return page().grdEstrazioni()->RowCount(); }
    // Row 0 of the archive grid holds the newest draw; its ES01_DATA tag is compared with an ISO
    // date.
    QString newestShown() const { return page().grdEstrazioni()->Content().Tag(0).value(QStringLiteral("ES01_DATA")).toString(); }
};

// Runs the given steps on the download window once the archive page's button has shown it,
// then presses the button and returns when the window has closed.
void withDownloadWindow(OpenedMainWindow& main, const std::function<void(wSync&)>& steps)
{
    bool seen = false;
    // The timer fires in the event loop that the press runs for the modal window, so that window
    // is the active modal widget by then; a failing ASSERT only leaves the lambda, and seen stays
    // false.
    QTimer::singleShot(0, [&] {
        auto* sync = qobject_cast<wSync*>(QApplication::activeModalWidget());
        ASSERT_NE(sync, nullptr);
        seen = true;
        EXPECT_TRUE(sync->isModal());
        EXPECT_EQ(sync->parentWidget(), main.window.get());
        EXPECT_EQ(sync->ParentWindow, static_cast<SyncParentWindow*>(main.window.get()));
        // No run has started yet.
        EXPECT_FALSE(sync->bAggiornaStorico);
        steps(*sync);
    });
    // Returns only when the sync window has closed, so the checks below and the caller's see its
    // outcome.
    main.page().cmdAggiornaEstrazioni()->Push();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Saves, into the seeded user database, a system of one column holding the newest draw's
// first three numbers and two others.
void SaveSystemOfNewestDraw(const STARTUP& start, const ParsedDraw& newest)
{
    // Insert_SS01_SS02 takes no database argument, so the shared connection from userDB::uDB is
    // pointed at the seeded file for it and closed afterwards.
    DbSQLite& db = userDB::uDB();
    db.SetDatabaseFile(start.pathAppIni() + QStringLiteral("UserData.s3db"));
    ASSERT_TRUE(db.Connect());
    std::array<qint64, 5> numbers{newest.numbers[0], newest.numbers[1], newest.numbers[2], 0, 0};
    // Fills the last two places with the smallest numbers not in the draw: for a draw of 2 5 7 9
    // 11 the column is 2 5 7 1 3, which hits that draw exactly three times.
    for (qint64 n = 1, i = 3; i < 5; ++n) {
        if (std::find(newest.numbers.begin(), newest.numbers.end(), n) == newest.numbers.end())
            numbers[static_cast<size_t>(i++)] = n;
    }
    SS01_SISTEMI header;
    header.SS01_NOME = QStringLiteral("Sistema salvato");
    header.SS01_DATA = QDate::currentDate();
    header.SS01_TOT_COLONNE = 1;
    // The header's single column matches the one column built here as column 1.
    EXPECT_TRUE(userDB::Insert_SS01_SS02(header, std::vector<ClsColonna>{ColonnaOrdinata(1, numbers)}));
    db.Close();
}

// The draw-popup item of a draw.
QString DrawItem(const ParsedDraw& draw)
{
    // The seconds are always zero, since the QTime is built from hour and minute only.
    return draw.date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
           + QTime(draw.hour, draw.minute).toString(QStringLiteral("HH:mm:ss"));
}

// How many numbers of the draw the first column shown on the saved-systems page holds.
int HitsOfFirstColumn(const contSistemiSalvati& page, const ParsedDraw& draw)
{
    int hits = 0;
    // Cells 1 to 5 of the first row hold the column's numbers; cell 6, which the tests compare
    // with this count, holds the page's own hit count.
    for (int column = 1; column <= 5; ++column) {
        const qint64 n = page.grdColonne->CellText(0, column).toLongLong();
        // Each shown number counts at most once, however often it appears in the draw.
        hits += std::count(draw.numbers.begin(), draw.numbers.end(), n) > 0 ? 1 : 0;
    }
    return hits;
}

}  // namespace

TEST(wMainArchive, OpeningFillsTheArchivePageAndPresetsTheBuilder)
{
    const std::vector<ParsedDraw> draws = RandomDraws(40);
    OpenedMainWindow main(draws);
    contStorico& page = main.page();

    EXPECT_EQ(main.rows(), 40);
    EXPECT_EQ(main.newestShown(), draws.back().date.toString(Qt::ISODate));
    // One row for each different number drawn.
    EXPECT_EQ(page.grdRitardatari()->RowCount(), distinctNumbers(draws));
    EXPECT_GT(page.grdSomma()->RowCount(), 0);
    EXPECT_GT(page.grdGruppi11Tot()->RowCount(), 0);
    // Only the opening has refreshed the page so far.
    EXPECT_EQ(main.refreshes, 1);
    EXPECT_GT(page.SommaMedia, 0);
    EXPECT_GT(page.DistanzaMax, page.DistanzaMin);

    // The sum range keeps the archive's preset; the opening's reset puts the sliders back
    // to 4 and 30 and leaves every condition off and the groups empty.
    const contCreaSistema& builder = *main.window->cntCreaSist;
    // The builder's ParentWindow is the window itself, seen through its PageHost base.
    EXPECT_EQ(builder.ParentWindow, static_cast<PageHost*>(main.window.get()));
    // The sum bounds are the archive's mean sum minus 50 and plus 50.
    EXPECT_EQ(builder.txtSommaMin->text(), QString::number(page.SommaMedia - 50));
    EXPECT_EQ(builder.txtSommaMax->text(), QString::number(page.SommaMedia + 50));
    EXPECT_EQ(builder.sldDistanzaMin->value(), 4);
    EXPECT_EQ(builder.sldDistanzaMax->value(), 30);
    EXPECT_FALSE(builder.IsCondizionato());
    EXPECT_EQ(builder.GrpNum1Min, 0);
    EXPECT_EQ(builder.GrpNum3Max, 1);
    EXPECT_TRUE(builder.GrpNums2.isEmpty());
    EXPECT_TRUE(builder.bSistemaDaRiElaborare);
}

// The opening lists the matrices and shows the first one's header; its columns are read only
// when the page is shown, which leaves the window's thread free once the window shows.
TEST(wMainArchive, OpeningListsTheMatricesAndTheirTabShowsTheColumnsAndKeepsTheSelection)
{
    // Before opening, two matrices go into the user database: 'Dieci' with one column and 'Otto'
    // with three.
    OpenedMainWindow main({}, [](const STARTUP& start) {
        DbSQLite user;
        user.SetDatabaseFile(start.pathAppIni() + QStringLiteral("UserData.s3db"));
        ASSERT_TRUE(user.Connect());
        ASSERT_TRUE(user.SQLExecute(QStringLiteral(
            "insert into SS03_SISTEMI_MATRICE (SS03_ID, SS03_NOME, SS03_TOT_NUMERI, SS03_GARANZIA_DEL, "
            "SS03_GARANZIA_CON, SS03_TOT_COLONNE) values (1, 'Dieci', 10, 3, 5, 1), (2, 'Otto', 8, 5, 5, 3);"
            "insert into SS04_MATRICE (SS04_ID_SS03, SS04_NUM1, SS04_NUM2, SS04_NUM3, SS04_NUM4, SS04_NUM5, SS04_POS) "
            "values (1, 6, 7, 8, 9, 10, 1), (2, 1, 2, 3, 4, 5, 1), (2, 2, 3, 4, 5, 6, 2), (2, 4, 5, 6, 7, 8, 3)")));
        user.Close();
    });
    contMatrici& page = *main.window->cntMatrici;
    // Row 0 is 'Otto', the matrix inserted second, and its header fills the page's fields.
    ASSERT_EQ(page.grdSistemi->RowCount(), 2);
    EXPECT_EQ(page.grdSistemi->CellText(0, 1), QStringLiteral("Otto"));
    EXPECT_EQ(page.txtNome->text(), QStringLiteral("Otto"));
    main.window->show();
    // Waits until the BackgroundRead child exists and has finished, then lets queued events run,
    // so that any column read the opening might trigger would already have happened.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* check = main.window->findChild<BackgroundRead*>();
        return check && !check->IsRunning();
    }));
    QTest::qWait(100);
    EXPECT_EQ(page.Colonne().size(), 0);
    EXPECT_EQ(page.grdColonne->RowCount(), 0);

    // Cleared so that the check below proves showing the page sets it again.
    page.ParentWindow = nullptr;
    main.window->cmdMatrici->Push();
    EXPECT_EQ(page.ParentWindow, static_cast<PageHost*>(main.window.get()));
    EXPECT_EQ(main.window->tbPage->currentWidget(), &page);
    // 'Otto' has three columns; its row 2 is 4 5 6 7 8, so cell 5 reads 8, and the selected row 0
    // puts 1 to 5 into the number boxes, ending with 5.
    ASSERT_EQ(page.grdColonne->RowCount(), 3);
    EXPECT_EQ(page.grdColonne->SelectedRow(), 0);
    EXPECT_EQ(page.grdColonne->CellText(2, 5), QStringLiteral("8"));
    EXPECT_EQ(page.txtNum5->text(), QStringLiteral("5"));

    // Leaving the tab and coming back must keep 'Dieci' selected and show its single column, 6 7 8
    // 9 10.
    page.grdSistemi->SelectRow(1);
    main.window->cmdStorico->Push();
    main.window->cmdMatrici->Push();
    EXPECT_EQ(page.grdSistemi->SelectedRow(), 1);
    EXPECT_EQ(page.txtNome->text(), QStringLiteral("Dieci"));
    ASSERT_EQ(page.grdColonne->RowCount(), 1);
    EXPECT_EQ(page.txtNum1->text(), QStringLiteral("6"));
}

TEST(wMainArchive, EveryLaterRefreshPresetsTheSlidersAndTheSumsOnlyWhileTheSumConditionIsOff)
{
    OpenedMainWindow main(RandomDraws(30));
    contStorico& page = main.page();
    contCreaSistema& builder = *main.window->cntCreaSist;

    // A sum range of 120 to 130 with the sum condition on must survive the refresh untouched.
    builder.ScriviTesto(builder.txtSommaMin, QStringLiteral("120"));
    builder.ScriviTesto(builder.txtSommaMax, QStringLiteral("130"));
    builder.chkSomme->SetValue(true);
    // Closing without a run still refreshes the page, which gives the second refresh.
    withDownloadWindow(main, [](wSync& sync) { sync.cmdClose->Push(); });
    EXPECT_EQ(main.refreshes, 2);
    EXPECT_EQ(builder.txtSommaMin->text(), QStringLiteral("120"));
    EXPECT_EQ(builder.txtSommaMax->text(), QStringLiteral("130"));
    // The distance sliders follow the archive, clamped: the minimum into 1..16 and the maximum
    // into 16..84, so a DistanzaMax of 90 would give 84.
    EXPECT_EQ(builder.sldDistanzaMin->value(), std::clamp<qint64>(page.DistanzaMin, 1, 16));
    EXPECT_EQ(builder.sldDistanzaMax->value(), std::clamp<qint64>(page.DistanzaMax, 16, 84));
    EXPECT_TRUE(builder.chkDistanzaMax->Caption().endsWith(QStringLiteral(": ") + QString::number(builder.sldDistanzaMax->value())));

    // With the sum condition off again, the next refresh presets the sums from the mean.
    builder.chkSomme->SetValue(false);
    withDownloadWindow(main, [](wSync& sync) { sync.cmdClose->Push(); });
    EXPECT_EQ(builder.txtSommaMin->text(), QString::number(page.SommaMedia - 50));
    EXPECT_EQ(builder.txtSommaMax->text(), QString::number(page.SommaMedia + 50));
}

TEST(wMainArchive, AnEmptyArchiveShowsAnEmptyPageAndPresetsNothing)
{
    OpenedMainWindow main({});
    EXPECT_EQ(main.rows(), 0);
    // An empty archive raises no refresh at opening, so the builder keeps its defaults of 100, 200
    // and 4.
    EXPECT_EQ(main.refreshes, 0);
    const contCreaSistema& builder = *main.window->cntCreaSist;
    EXPECT_EQ(builder.txtSommaMin->text(), QStringLiteral("100"));
    EXPECT_EQ(builder.txtSommaMax->text(), QStringLiteral("200"));
    EXPECT_EQ(builder.sldDistanzaMin->value(), 4);
    EXPECT_EQ(main.window->windowTitle(), QStringLiteral("Quintaroll - Ver. 5.10"));
}

TEST(wMainArchive, ArchivePageCarriesTheMainWindowsColours)
{
    OpenedMainWindow main({});
    const contStorico& page = main.page();
    const struct {
        const char* name;
        QColor value;
        QRgb expected;
    } colours[] = {
        {"ColorCellDivider", page.ColorCellDivider, 0xC0C0C0},   {"ColorCellText", page.ColorCellText, 0x222222},
        {"ColorCellTextSel", page.ColorCellTextSel, 0xFFFFFF},   {"ColorRisBack", page.ColorRisBack, 0xFEFEFE},
        {"ColorRisBackAlt", page.ColorRisBackAlt, 0xEDEDED},     {"ColorRisBackSel", page.ColorRisBackSel, 0xCCCCCC},
        {"ColorRowBack", page.ColorRowBack, 0xFFFFFF},           {"ColorRowBackAlt", page.ColorRowBackAlt, 0xFFFBEC},
        {"ColorRowBackSel", page.ColorRowBackSel, 0x1165FD},     {"ColorRowBackExt", page.ColorRowBackExt, 0xF9F9F9},
        {"ColorRowBackExtAlt", page.ColorRowBackExtAlt, 0xFEEDEA}, {"ColorRowBackExtSel", page.ColorRowBackExtSel, 0x158BFD},
        {"ColorSchedBack", page.ColorSchedBack, 0xEEEEEE},       {"ColorSchedBackAlt", page.ColorSchedBackAlt, 0xDDDDDD},
        {"ColorSchedBackSel", page.ColorSchedBackSel, 0x808080}, {"ColorTextPos", page.ColorTextPos, 0x808080},
        {"ColorTextPosSel", page.ColorTextPosSel, 0xCCCCCC},
    };
    // Only the RGB bits are compared, because the mask drops alpha; a failure prints the colour's
    // name.
    for (const auto& c : colours)
        EXPECT_EQ(c.value.rgb() & 0xFFFFFF, c.expected) << c.name;
}

TEST(wMainArchive, RefreshArchivePageShowsDrawsStoredSinceTheLastRefresh)
{
    const std::vector<ParsedDraw> draws = RandomDraws(30);
    // Opens on the first 20 draws; all 30 are then imported behind the window's back through
    // mDB::DB, and only 10 of them are new.
    OpenedMainWindow main({draws.begin(), draws.begin() + 20});
    ASSERT_EQ(main.rows(), 20);

    EXPECT_EQ(importDraws(mDB::DB(), draws), 10);
    // The page does not change until it is asked to.
    EXPECT_EQ(main.rows(), 20);
    SyncParentWindow& parent = *main.window;
    // Called through the SyncParentWindow interface, the type the sync window holds as its
    // ParentWindow; it reads the new rows and fires one more refresh.
    parent.RefreshArchivePage();
    EXPECT_EQ(main.rows(), 30);
    EXPECT_EQ(main.newestShown(), draws.back().date.toString(Qt::ISODate));
    EXPECT_EQ(main.refreshes, 2);
}

TEST(wMainArchive, RefreshDicGiocaOnlineReplacesTheLinksByThoseOfTheArchive)
{
    OpenedMainWindow main({});
    SyncParentWindow& parent = *main.window;
    // Two links are written straight into the archive's TB01 table; the dictionary stays empty
    // until it is refreshed, then holds exactly those two, keyed by code.
    for (const char* code : {"GIOCA", "SCHEDINA"}) {
        TB01_GIOCAONLINE link;
        link.TB01_ID = 7;
        link.TB01_CODICE = QLatin1String(code);
        link.TB01_URL = QStringLiteral("https://example.org/") + QLatin1String(code);
        link.TB01_INITIALTABS_MAC = 5;
        ASSERT_TRUE(mDB::InsertUpdate_TB01(mDB::DB(), link));
    }
    EXPECT_TRUE(main.window->dicGiocaOnline().isEmpty());

    parent.RefreshDicGiocaOnline();
    const DicGiocaOnline& links = main.window->dicGiocaOnline();
    EXPECT_EQ(links.keys().size(), 2);
    EXPECT_EQ(links.value(QStringLiteral("SCHEDINA")).TB01_URL, QStringLiteral("https://example.org/SCHEDINA"));
    EXPECT_EQ(links.value(QStringLiteral("GIOCA")).TB01_INITIALTABS_MAC, 5);

    // Once the table is emptied, the refresh replaces the dictionary rather than merging into it,
    // so it becomes empty.
    ASSERT_TRUE(mDB::DB().SQLExecute(QStringLiteral("delete from TB01_GIOCAONLINE")));
    parent.RefreshDicGiocaOnline();
    EXPECT_TRUE(main.window->dicGiocaOnline().isEmpty());
}

TEST(wMainArchive, DownloadButtonClosedWithoutARunRefreshesThePageOnce)
{
    OpenedMainWindow main(RandomDraws(5));
    withDownloadWindow(main, [](wSync& sync) { sync.cmdClose->Push(); });
    // The opening's refresh plus one after the window closes; no rows are added.
    EXPECT_EQ(main.refreshes, 2);
    EXPECT_EQ(main.rows(), 5);
}

TEST(wMainArchive, DownloadRunStoresNewDrawsThatThePageShowsWhenTheWindowCloses)
{
    const std::vector<ParsedDraw> draws = RandomDraws(50);
    // The archive holds the first 40 draws, while the served page lists all 50.
    OpenedMainWindow main({draws.begin(), draws.begin() + 40});
    LocalHttpServer server;
    server.Serve(kProgramPath, {200, kProgramData, 0, false});
    server.Serve(kPagePath, {200, DrawPage::Compose(NewestFirst(draws)).toUtf8(), 0, false});
    main.window->SetSyncEndpoints(SyncEndpoints{server.BaseUrl(), server.BaseUrl()});

    QStringList lines;
    withDownloadWindow(main, [&](wSync& sync) {
        sync.SetTimerIntervals(20, 2);
        sync.cmdSync->Push();
        // bAggiornaStorico stays true while the run lasts; this waits up to 30 seconds for it to
        // go false.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sync.bAggiornaStorico; }, 30000));
        lines = sync.LogLines();
        EXPECT_EQ(main.rows(), 40);  // the page waits for the window to close
        sync.cmdClose->Push();
    });

    // The run's log ends with the line that marks its end.
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("Fine Aggiornamento."));
    EXPECT_EQ(main.rows(), 50);
    EXPECT_EQ(main.newestShown(), draws.back().date.toString(Qt::ISODate));
    EXPECT_EQ(main.refreshes, 2);  // the opening's and the button's
    // The version in the served program data raises one notice, whose title SilentCenter caught.
    EXPECT_EQ(main.notices, QStringList{QStringLiteral("Quintaroll - Vers. 5.11")});
    // The download also refreshed the link dictionary from the served GIOCA row.
    EXPECT_EQ(main.window->dicGiocaOnline().value(QStringLiteral("GIOCA")).TB01_URL, QStringLiteral("https://example.org/gioca"));
}

TEST(wMainArchive, ClosingTheDownloadWindowDuringARunRefreshesThePageTwice)
{
    OpenedMainWindow main(RandomDraws(5));
    LocalHttpServer server;
    server.Serve(kProgramPath, {200, kProgramData, 5000, false});
    main.window->SetSyncEndpoints(SyncEndpoints{server.BaseUrl(), server.BaseUrl()});

    withDownloadWindow(main, [](wSync& sync) {
        sync.cmdSync->Push();
        // The run must still be under way when the window is rejected.
        ASSERT_TRUE(sync.bAggiornaStorico);
        sync.reject();
    });
    // Rejecting during a run gives two refreshes on top of the opening's, and no draws are added.
    EXPECT_EQ(main.refreshes, 3);
    EXPECT_EQ(main.rows(), 5);
}

TEST(wMainArchive, TheSavedSystemsPageChecksTheSavedSystemsAgainstTheNewestDrawAfterStartAndAfterADownload)
{
    const std::vector<ParsedDraw> draws = RandomDraws(12);
    OpenedMainWindow main({draws.begin(), draws.begin() + 10},
                          [&](const STARTUP& start) { SaveSystemOfNewestDraw(start, draws[9]); });
    contSistemiSalvati& page = *main.window->cntSistSalvati;
    ASSERT_EQ(page.grdSistemi->RowCount(), 1);
    EXPECT_EQ(page.grdSistemi->SelectedRow(), 0);
    EXPECT_EQ(page.grdSistemi->CellText(0, 2), QStringLiteral("Sistema salvato"));
    // The popup starts at the newest draw, whose numbers and extras fill the boxes.
    EXPECT_EQ(page.cboConcorso->currentText(), DrawItem(draws[9]));
    EXPECT_EQ(page.txtNum[0]->text(), QString::number(draws[9].numbers[0]));
    EXPECT_EQ(page.txtExt[4]->text(), QString::number(draws[9].extras[4]));
    EXPECT_EQ(page.ColorTextPosSel, QColor(0x444444));

    // The tab shows the page, with the system's columns checked, and makes the window its parent.
    main.window->show();
    main.window->cmdSistemiSalvati->Push();
    EXPECT_EQ(main.window->tbPage->currentIndex(), 2);
    EXPECT_EQ(page.ParentWindow, static_cast<PageHost*>(main.window.get()));
    ASSERT_EQ(page.grdColonne->RowCount(), 1);
    EXPECT_TRUE(page.cmdVerificaSistema->isEnabled());
    // Cell 6 shows the three hits the seeded column was built to have.
    EXPECT_EQ(page.grdColonne->CellText(0, 6), QStringLiteral("3"));
    // Its system goes back into the builder, which comes to the front.
    page.cmdCaricaSistema->Push();
    // Index 1 is the builder's page, and the tab buttons' selection moves with it.
    EXPECT_EQ(main.window->tbPage->currentIndex(), 1);
    EXPECT_TRUE(main.window->cmdCreaSistema->Selected());
    EXPECT_FALSE(main.window->cmdSistemiSalvati->Selected());

    LocalHttpServer server;
    server.Serve(kProgramPath, {200, kProgramData, 0, false});
    // The served page holds all twelve draws, so the download stores draws 10 and 11.
    server.Serve(kPagePath, {200, DrawPage::Compose(NewestFirst(draws)).toUtf8(), 0, false});
    main.window->SetSyncEndpoints(SyncEndpoints{server.BaseUrl(), server.BaseUrl()});
    withDownloadWindow(main, [&](wSync& sync) {
        sync.SetTimerIntervals(20, 2);
        sync.cmdSync->Push();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sync.bAggiornaStorico; }, 30000));
        sync.cmdClose->Push();
    });
    // After the download, the page moves to the new newest draw and checks the column against it
    // again.
    EXPECT_EQ(page.cboConcorso->currentText(), DrawItem(draws[11]));
    EXPECT_EQ(page.txtNum[0]->text(), QString::number(draws[11].numbers[0]));
    EXPECT_EQ(page.txtExt[4]->text(), QString::number(draws[11].extras[4]));
    EXPECT_EQ(page.grdColonne->CellText(0, 6), QString::number(HitsOfFirstColumn(page, draws[11])));
}

// The start leaves the window's thread free once the window shows: the selected saved system's
// columns are read only when the user asks for them, by showing the page or by handing a draw of
// the archive over for a check, and they are checked against that draw then.
TEST(wMainArchive, TheSelectedSystemsColumnsAreReadOnlyWhenTheUserAsksForThem)
{
    const std::vector<ParsedDraw> draws = RandomDraws(10);
    const struct {
        const char* name;
        int archiveRow;  // the archive page's row of the draw checked, newest first
        void (*ask)(OpenedMainWindow& main);
    } cases[] = {
        {"the page shown", 0, [](OpenedMainWindow& main) { main.window->cmdSistemiSalvati->Push(); }},
        {"a draw handed over", 3, [](OpenedMainWindow& main) { main.page().grdEstrazioni()->SelectRow(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own window on a fresh folder, so the first case's reads cannot help
        // the second.
        OpenedMainWindow main(draws, [&](const STARTUP& start) { SaveSystemOfNewestDraw(start, draws[9]); });
        contSistemiSalvati& page = *main.window->cntSistSalvati;
        main.window->show();
        // Until the check of the column pages in the background has handed its result over, and
        // the event loop has nothing left to do.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const auto* check = main.window->findChild<BackgroundRead*>();
            return check && !check->IsRunning();
        }));
        QTest::qWait(100);
        // Nothing has been read yet, and the check button stays disabled.
        EXPECT_EQ(page.grdColonne->RowCount(), 0);
        EXPECT_FALSE(page.cmdVerificaSistema->isEnabled());

        c.ask(main);
        // Rows count from the newest, so row r of ten draws is draws[9 - r]: row 3 is draws[6] and
        // row 0 is draws[9].
        const ParsedDraw& checked = draws[static_cast<size_t>(9 - c.archiveRow)];
        EXPECT_EQ(page.txtNum[0]->text(), QString::number(checked.numbers[0]));
        ASSERT_EQ(page.grdColonne->RowCount(), 1);
        EXPECT_TRUE(page.cmdVerificaSistema->isEnabled());
        EXPECT_EQ(page.grdColonne->CellText(0, 6), QString::number(HitsOfFirstColumn(page, checked)));
    }
}

TEST(wMainArchive, ASystemTheBuilderSavesIsListedAndSelectedOnTheSavedSystemsPage)
{
    OpenedMainWindow main(RandomDraws(4));
    contCreaSistema& builder = *main.window->cntCreaSist;
    contSistemiSalvati& page = *main.window->cntSistSalvati;
    EXPECT_EQ(page.grdSistemi->RowCount(), 0);

    // Six numbers are picked on the builder's grid, then two reduced columns are loaded over them.
    for (const qint64 n : {4, 9, 16, 25, 36, 49})
        builder.oNumeri->SelezionaNumero(n);
    ColonneCompatte built;
    built.Append({4, 9, 16, 25, 36});
    built.Append({9, 16, 25, 36, 49});
    ASSERT_TRUE(builder.CaricaRidotte(built));
    // The name prompt is replaced by one that always answers "Quadrati".
    builder.SetNameAsker([](const QString&) { return std::optional<QString>(QStringLiteral("Quadrati")); });
    builder.SalvaSistema();

    // Saving lists and selects the system on the other page at once.
    ASSERT_EQ(page.grdSistemi->RowCount(), 1);
    EXPECT_EQ(page.grdSistemi->SelectedRow(), 0);
    EXPECT_EQ(page.grdSistemi->CellText(0, 2), QStringLiteral("Quadrati"));
    // Cell 6 of its row reads 2, matching the two columns loaded.
    EXPECT_EQ(page.grdSistemi->CellText(0, 6), QStringLiteral("2"));
    EXPECT_EQ(page.grdColonne->CellText(1, 5), QStringLiteral("49"));
    // The hit cell depends on the random draws, so only its presence is checked.
    EXPECT_FALSE(page.grdColonne->CellText(1, 6).isEmpty());
}
