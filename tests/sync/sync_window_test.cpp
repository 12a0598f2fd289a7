/*
 * Drives the synchronisation window end to end against a local HTTP server and a freshly seeded
 * temporary archive, checking what a run stores, what it logs and how its buttons, label and
 * progress bar behave. WindowFixture ties a SyncArchive, a LocalHttpServer and a RecordingParent
 * to one wSync whose two endpoints both point at that server. Each test registers answers for the
 * program-data path and the draw-page path, presses start, then lets the Qt event loop run through
 * QTest::qWaitFor until bAggiornaStorico turns false. Replies, timers and imports only advance
 * while a test waits, so each check after a wait sees a settled window.
 */
#include "local_http_server.h"
#include "sync_fixture.h"

#include "common/debug_log.h"
#include "db/archive_store.h"
#include "sync/draw_page.h"
#include "sync/sync_parent_window.h"
#include "sync/sync_window.h"
#include "ui/cust_button.h"
#include "support/environment_scope.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Paths under the server's base address that the window requests; answers registered under any
// other path are never fetched by a run.
const QString kProgramPath = QStringLiteral("/get-program-data/");
const QString kPagePath = QStringLiteral("/archivio-estrazioni.php");

// A JSON array of two program-data rows: the version row's TB01_URL has spaces around it, which
// the first test expects the parent to receive trimmed, and the GIOCA row carries nonzero focus
// and tab columns that the import must store.
const QByteArray kProgramData =
    R"([{"TB01_ID": 0, "TB01_DATAREG": "2024-01-01 10:00:00", "TB01_DATAMOD": null, "TB01_CODICE": "VERSIONE",
         "TB01_URL": " 5.11 ", "TB01_HTMLFOCUS_WIN": 0, "TB01_HTMLFOCUS_MAC": 0, "TB01_INITIALTABS_WIN": 0, "TB01_INITIALTABS_MAC": 0},
        {"TB01_ID": 3, "TB01_DATAREG": null, "TB01_DATAMOD": null, "TB01_CODICE": "GIOCA",
         "TB01_URL": "https://example.org/gioca", "TB01_HTMLFOCUS_WIN": 1, "TB01_HTMLFOCUS_MAC": 2,
         "TB01_INITIALTABS_WIN": 4, "TB01_INITIALTABS_MAC": 5}])";

// Stands in for the main window and only records the calls a run makes on it, so tests can count
// dictionary refreshes, archive-page refreshes and the version strings a run reports.
struct RecordingParent : SyncParentWindow {
    int dictionaryRefreshes = 0;
    int pageRefreshes = 0;
    QStringList versions;
    void RefreshDicGiocaOnline() override { ++dictionaryRefreshes; }
    void VisualizzaPopupNuovaVersione(const QString& version) override { versions.append(version); }
    void RefreshArchivePage() override { ++pageRefreshes; }
};

// One window over one archive and one server; every test that builds it starts from an empty,
// newly seeded archive, so draw counts begin at zero.
struct WindowFixture {
    SyncArchive archive;
    LocalHttpServer server;
    RecordingParent parent;
    wSync window;

    WindowFixture()
        : window(archive.db, SyncEndpoints{server.BaseUrl(), server.BaseUrl()})
    {
        // Without a parent the window would have nowhere to report refreshes and versions, and the
        // counters checked by the tests would stay at zero.
        window.ParentWindow = &parent;
        // Short intervals keep runs quick; tests that need a slower import set larger values
        // before pressing start.
        window.SetTimerIntervals(20, 2);
        // Shown so that the close test can see it hidden again and the log table has a viewport to
        // paint.
        window.show();
    }

    void servePage(const std::vector<ParsedDraw>& oldestFirst)
    {
        // Takes draws oldest first, as RandomDraws gives them, and reverses them because the
        // composed page lists the newest draw first.
        server.Serve(kPagePath, {200, DrawPage::Compose(NewestFirst(oldestFirst)).toUtf8(), 0, false});
    }

    // Presses start and waits until the run has ended (the start button comes back); the
    // ceiling is generous because a sanitized build on a loaded machine is slow.
    bool runToEnd(int ms = 120000)
    {
        // Goes through the button itself, so a run starts the same way a click starts it and the
        // button states change as they would for a user.
        window.cmdSync->Push();
        return waitForEnd(ms);
    }

    bool waitForEnd(int ms = 120000)
    {
        // The flag is cleared when a run ends for any reason, so this returns true on success,
        // failure, time-out and stop alike; false means the ceiling passed.
        return QTest::qWaitFor([this] { return !window.bAggiornaStorico; }, ms);
    }

    bool idle() const
    {
        // The resting state after a run: start and close usable, stop disabled.
        return window.cmdSync->isEnabled() && window.cmdClose->isEnabled() && !window.cmdFerma->isEnabled();
    }

    qint64 draws() { return archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")); }
};

}  // namespace

// A full run on an empty archive: program data first, then every draw of a 120-draw page, then a
// second run with nothing new and a third run with 30 newer draws.
TEST(wSync, RunImportsProgramDataAndNewDraws)
{
    WindowFixture f;
    f.server.Serve(kProgramPath, {200, kProgramData, 0, false});
    const std::vector<ParsedDraw> draws = RandomDraws(120);
    f.servePage(draws);
    // Loads the archive's synchronisation point into the window before the first run.
    f.window.SetLastSync();

    ASSERT_TRUE(f.runToEnd());
    EXPECT_TRUE(f.idle());
    EXPECT_EQ(f.draws(), 120);
    // The counter follows the draws stored: 120 draws from an empty archive leave it at 120.
    EXPECT_EQ(f.archive.scalar(QStringLiteral("select UP01_LAST_COUNTER from UP01_SYNC")), 120);
    EXPECT_EQ(f.archive.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 2);
    EXPECT_EQ(f.archive.text(QStringLiteral("select TB01_HTMLFOCUS_WIN || TB01_HTMLFOCUS_MAC || TB01_INITIALTABS_MAC "
                                            "from TB01_GIOCAONLINE where TB01_CODICE = 'GIOCA'")),
              QStringLiteral("105"));
    // One version popup, with the spaces of the served value removed.
    EXPECT_EQ(f.parent.versions, QStringList{QStringLiteral("5.11")});
    EXPECT_EQ(f.parent.dictionaryRefreshes, 1);

    const QStringList lines = f.window.LogLines();
    ASSERT_GE(lines.size(), 5);
    // Four fixed opening lines come before any draw; then each draw gets a pair of lines, the
    // oldest first, which is the first day's morning draw.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{QStringLiteral("Inizio Aggiornamento..."),
                                             QStringLiteral("Aggiorno dati programma - INI..."),
                                             QStringLiteral("Aggiorno dati programma - END."),
                                             QStringLiteral("Recupero estrazioni...")}));
    EXPECT_EQ(lines[4], QStringLiteral("Recupero estrazione del 30/12/2023 - 09:05 - INI"));
    EXPECT_EQ(lines[5], QStringLiteral("Recupero estrazione del 30/12/2023 - 09:05 - END"));
    EXPECT_EQ(lines.last(), QStringLiteral("Fine Aggiornamento."));
    EXPECT_EQ(lines.count(QStringLiteral("Fine Aggiornamento.")), 1);
    // The log keeps its newest line selected after a run.
    EXPECT_EQ(f.window.lstInfo->currentRow(), lines.size() - 1);
    // The bar's maximum is the number of new draws on the page, 120 here.
    EXPECT_EQ(f.window.prgEstr->maximum(), 120);
    EXPECT_EQ(f.window.prgEstr->value(), 120);
    EXPECT_EQ(f.window.lblLastSync->text(), QStringLiteral("Ultima sincronizzazione: ") + DrawLogText(draws.back().DateTime()));
    // Every kept trace line is bounded in size, even when a whole page passes through the run.
    for (const QString& trace : f.window.lstLog())
        EXPECT_LE(trace.size(), 400);

    // A second run finds nothing new and stores nothing.
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(f.draws(), 120);
    EXPECT_EQ(f.window.LogLines().last(), QStringLiteral("Fine Aggiornamento."));
    // A finished run with the window still open asks the parent for no archive-page refresh.
    EXPECT_EQ(f.parent.pageRefreshes, 0);

    // A page of the stored draws and newer ones: the bar only moves forward, to its end.
    std::vector<ParsedDraw> more = RandomDraws(150);
    // The first 120 draws of the page are the stored ones, so only the last 30 are new.
    std::copy(draws.begin(), draws.end(), more.begin());
    f.servePage(more);
    std::vector<int> shown;
    // Records every value the bar takes during the third run.
    QObject::connect(f.window.prgEstr, &QProgressBar::valueChanged, [&](int value) { shown.push_back(value); });
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(f.draws(), 150);
    ASSERT_FALSE(shown.empty());
    // Non-decreasing values: the bar never steps back even though the page starts with draws the
    // run skips.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), f.window.prgEstr->maximum());
}

// Every way a download can fail, for either document, must end the run with an error line just
// before the closing line, store nothing, and leave the window ready for a good run.
TEST(wSync, EveryFailedDownloadEndsTheRunVisibly)
{
    struct Case {
        const char* name;
        bool programDataFails;
        LocalHttpServer::Answer answer;
        const char* line;
    };
    // The fields of each answer are the status, the body, a delay and whether the connection is
    // dropped; line is the start of the expected error line.
    const Case cases[] = {
        {"program data error status", true, {500, "oops", 0, false}, "Errore nello scaricare i dati programma: "},
        {"program data dropped", true, {200, "", 0, true}, "Errore nello scaricare i dati programma: "},
        {"program data empty", true, {200, "  \n", 0, false}, "Errore nello scaricare i dati programma: risposta vuota."},
        {"program data not an array", true, {200, "{\"TB01_ID\": 0}", 0, false}, "Dati programma non validi"},
        {"program data broken", true, {200, "[{\"TB01_ID\": 0", 0, false}, "Dati programma non validi"},
        {"page error status", false, {404, "<html>testo_arancione</html>", 0, false}, "Errore nello scaricare le estrazioni: "},
        {"page dropped", false, {200, "", 0, true}, "Errore nello scaricare le estrazioni: "},
        {"page empty", false, {200, "", 0, false}, "Errore nello scaricare le estrazioni: risposta vuota."},
        {"page without marker", false, {200, "<html>manutenzione</html>", 0, false}, "Pagina delle estrazioni non valida"},
    };
    for (const Case& c : cases) {
        WindowFixture f;
        // Program data is fetched first, so when it fails the page is served but must never be
        // requested.
        if (c.programDataFails) {
            f.server.Serve(kProgramPath, c.answer);
            f.servePage(RandomDraws(3));
        } else {
            // An empty JSON array is valid program data, so only the page answer decides the
            // outcome.
            f.server.Serve(kProgramPath, {200, "[]", 0, false});
            f.server.Serve(kPagePath, c.answer);
        }
        ASSERT_TRUE(f.runToEnd(10000)) << c.name;
        EXPECT_TRUE(f.idle()) << c.name;
        const QStringList lines = f.window.LogLines();
        ASSERT_GE(lines.size(), 2) << c.name;
        // The error line sits right before the single closing line; the whole log is printed when
        // it does not.
        EXPECT_TRUE(lines[lines.size() - 2].startsWith(QString::fromUtf8(c.line))) << c.name << ": " << lines.join(" / ").toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("Fine Aggiornamento.")) << c.name;
        EXPECT_EQ(f.draws(), 0) << c.name;
        // A failure on the page after good program data still leaves the program-data table empty,
        // since the served array is empty.
        EXPECT_EQ(f.archive.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 0) << c.name;
        if (c.programDataFails) {
            EXPECT_EQ(f.server.RequestCount(kPagePath), 0) << c.name;
        }

        // The start button works again: a good run follows.
        f.server.Serve(kProgramPath, {200, "[]", 0, false});
        f.servePage(RandomDraws(3));
        ASSERT_TRUE(f.runToEnd(10000)) << c.name;
        EXPECT_EQ(f.draws(), 3) << c.name;
    }
}

// The page answer is held back five seconds while the run has to end within four, so only the
// window's own time-out can end it.
TEST(wSync, TimeOutEndsTheRun)
{
    WindowFixture f;
    f.window.SetTimeOuts(31, 1);
    f.server.Serve(kProgramPath, {200, "[]", 0, false});
    // The body contains the page marker, so the failure has to come from the delay, not from the
    // content.
    f.server.Serve(kPagePath, {200, "late testo_arancione", 5000, false});
    ASSERT_TRUE(f.runToEnd(4000));
    EXPECT_TRUE(f.idle());
    const QStringList lines = f.window.LogLines();
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral("Errore nello scaricare le estrazioni: Time-out")));
    EXPECT_EQ(lines.last(), QStringLiteral("Fine Aggiornamento."));
}

// Stop is pressed while the page request is still waiting for its delayed reply.
TEST(wSync, StopDuringARequestEndsTheRunAndDropsTheReply)
{
    WindowFixture f;
    f.server.Serve(kProgramPath, {200, "[]", 0, false});
    f.server.Serve(kPagePath, {200, DrawPage::Compose(NewestFirst(RandomDraws(2))).toUtf8(), 500, false});
    f.window.cmdSync->Push();
    // Waiting for the request to reach the server makes sure the stop lands during the request,
    // not before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.server.RequestCount(kPagePath) == 1; }, 5000));
    EXPECT_TRUE(f.window.cmdFerma->isEnabled());
    EXPECT_FALSE(f.window.cmdSync->isEnabled());
    f.window.cmdFerma->Push();
    // Checked with no waiting after the push: stopping makes the window idle at once.
    EXPECT_TRUE(f.idle());
    EXPECT_FALSE(f.window.bAggiornaStorico);
    EXPECT_EQ(f.window.LogLines().last(), QStringLiteral("Fine Aggiornamento."));
    // Longer than the reply's 500 ms delay, so a reply that arrived late would have had time to be
    // stored or logged; neither happens.
    QTest::qWait(800);
    EXPECT_EQ(f.draws(), 0);
    EXPECT_EQ(f.window.LogLines().last(), QStringLiteral("Fine Aggiornamento."));
}

// Stop during the import of draws halts it immediately, and a later run continues without
// duplicating what was stored.
TEST(wSync, StopEndsTheImportAtOnce)
{
    WindowFixture f;
    // A larger second interval slows the import so the test can catch it after a few draws.
    f.window.SetTimerIntervals(20, 30);
    f.server.Serve(kProgramPath, {200, "[]", 0, false});
    f.servePage(RandomDraws(60));
    f.window.cmdSync->Push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.draws() >= 3; }, 20000));
    f.window.cmdFerma->Push();
    EXPECT_TRUE(f.idle());
    EXPECT_FALSE(f.window.bAggiornaStorico);
    const qint64 stored = f.draws();
    const int lines = static_cast<int>(f.window.LogLines().size());
    // Nothing stored or logged after the stop, even with the event loop running for 300 ms.
    QTest::qWait(300);
    EXPECT_EQ(f.draws(), stored);
    EXPECT_EQ(f.window.LogLines().size(), lines);
    EXPECT_EQ(f.window.LogLines().last(), QStringLiteral("Fine Aggiornamento."));
    EXPECT_EQ(f.window.LogLines().count(QStringLiteral("Fine Aggiornamento.")), 1);

    // The next run goes on from the synchronisation point.
    f.window.SetTimerIntervals(20, 1);
    // The second run adds only the missing draws, ending at exactly 60.
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(f.draws(), 60);
}

// Closing while the program data is still on its way hides the window, asks the parent once to
// refresh the archive page, and drops the run.
TEST(wSync, ClosingDuringARunAbortsItAndRefreshesTheArchivePage)
{
    WindowFixture f;
    // Program data arrives 400 ms late, so the close below comes while it is pending.
    f.server.Serve(kProgramPath, {200, "[]", 400, false});
    f.servePage(RandomDraws(3));
    f.window.cmdSync->Push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.server.RequestCount(kProgramPath) == 1; }, 5000));
    f.window.cmdClose->Push();  // the close works through the same path as the close box
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_EQ(f.parent.pageRefreshes, 1);
    // Long enough for the delayed program data to arrive; the page is never requested and nothing
    // is stored.
    QTest::qWait(800);
    EXPECT_EQ(f.server.RequestCount(kPagePath), 0);
    EXPECT_EQ(f.archive.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 0);
}

// Starts from a set synchronisation point and a page of three draws: one at that point, one with
// an unreadable date and one newer.
TEST(wSync, ShowsTheSyncPointAndSkipsBadBlocksWithALine)
{
    WindowFixture f;
    ASSERT_TRUE(f.archive.db.SQLExecute(QStringLiteral(
        "update UP01_SYNC set UP01_LAST_ANNO = 2024, UP01_LAST_DATA = '2024-02-15', UP01_LAST_ORA = '20:30', UP01_LAST_COUNTER = 10")));
    f.window.SetLastSync();
    // The window reads the point from UP01_SYNC's date and time columns and the counter from
    // UP01_LAST_COUNTER.
    EXPECT_EQ(f.window.dSyncLast(), QDateTime(QDate(2024, 2, 15), QTime(20, 30)));
    EXPECT_EQ(f.window.UP01_LAST_COUNTER(), 10);

    QString page = DrawPage::Compose(NewestFirst({MakeDraw(QDate(2024, 2, 15), 20, 30, {1, 2, 3, 4, 5}),
                                                  MakeDraw(QDate(2024, 2, 16), 9, 5, {1, 2, 3, 4, 6}),
                                                  MakeDraw(QDate(2024, 2, 16), 20, 30, {1, 2, 3, 4, 7})}));
    // Misspelling the month makes that block's date unreadable while the rest of the page stays
    // intact.
    page.replace(QStringLiteral("16 Febbraio 2024 ore 9:05"), QStringLiteral("16 Febbraro 2024 ore 9:05"));
    f.server.Serve(kProgramPath, {200, "[]", 0, false});
    f.server.Serve(kPagePath, {200, page.toUtf8(), 0, false});
    ASSERT_TRUE(f.runToEnd());
    // Only the newest draw is stored: the one at the synchronisation point is not new and the
    // misspelled one is refused with a line.
    EXPECT_EQ(f.draws(), 1);
    // The stored draw continues the counter: 10 at the sync point, so 11.
    EXPECT_EQ(f.archive.scalar(QStringLiteral("select ES01_COUNTER from ES01_ESTRAZIONI")), 11);
    const QStringList lines = f.window.LogLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Estrazione scartata: data non valida (\"16 Febbraro 2024 ore 9:05\")")))
        << lines.join(" / ").toStdString();
    // The label moves to the newest stored draw.
    EXPECT_EQ(f.window.lblLastSync->text(), QStringLiteral("Ultima sincronizzazione: 16/02/2024 - 20:30"));
}

// A page that ends early must store nothing and say so, while a complete row with its extras
// missing is still stored with zero extras.
TEST(wSync, APageCutShortStoresNothingAndSaysSo)
{
    // The newest draw is 7 8 9 32 40 with the extras 16 18 24 26 41.
    std::vector<ParsedDraw> draws = RandomDraws(4);
    draws.back() = MakeDraw(draws.back().date, 20, 30, {7, 8, 9, 32, 40}, {16, 18, 24, 26, 41});
    const QString page = DrawPage::Compose(NewestFirst(draws));
    const QString marker = QString::fromLatin1(DrawPage::kDrawMarker);
    // Keeps the page up to and including the first occurrence of the text.
    const auto cutAfter = [&](const QString& text) { return page.left(page.indexOf(text) + text.size()); };
    // Start position of the n-th marker; with four draws on the page, the fourth marker opens the
    // oldest block.
    const auto nthMarker = [&](int n) {
        qsizetype at = -1;
        for (int i = 0; i < n; ++i)
            at = page.indexOf(marker, at + 1);
        return at;
    };
    // The newest draw without its extra cells, as a row of six pieces that ends.
    QString sixPieces = page;
    // Removes the five extra cells after the number 40, so that row ends with six pieces instead
    // of eleven.
    sixPieces.replace(QRegularExpression(QStringLiteral("<td>40</td>(<td><span[^<]*>\\d+</span></td>){5}")),
                      QStringLiteral("<td>40"));
    ASSERT_TRUE(sixPieces.contains(QStringLiteral("<td>40</tr>")));

    const QString incomplete = QStringLiteral("Errore nello scaricare le estrazioni: pagina incompleta, nessuna estrazione salvata.");
    struct Case {
        const char* name;
        QString body;
        qint64 stored;
        const char* newest;  // numbers and extras of the newest stored draw
    };
    // Cutting before the fourth marker leaves three whole blocks, yet nothing is stored: a cut
    // page is refused as a whole, not block by block.
    const Case cases[] = {
        {"whole page", page, 4, "7 8 9 32 40 16 18 24 26 41"},
        {"cut inside a number", cutAfter(QStringLiteral("<td>32</td><td>4")), 0, ""},
        {"cut inside an extra", cutAfter(QStringLiteral("<td><span style=\"color:#088796\">4")), 0, ""},
        {"cut at a block boundary", page.left(nthMarker(4)), 0, ""},
        {"cut right after the marker", page.left(nthMarker(1) + marker.size()), 0, ""},
        {"a row of six pieces", sixPieces, 4, "7 8 9 32 40 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        WindowFixture f;
        f.server.Serve(kProgramPath, {200, "[]", 0, false});
        f.server.Serve(kPagePath, {200, c.body.toUtf8(), 0, false, true});
        ASSERT_TRUE(f.runToEnd()) << c.name;
        EXPECT_EQ(f.draws(), c.stored) << c.name;
        const QStringList lines = f.window.LogLines();
        EXPECT_EQ(lines.last(), QStringLiteral("Fine Aggiornamento.")) << c.name;
        if (c.stored == 0) {
            ASSERT_GE(lines.size(), 2) << c.name;
            EXPECT_EQ(lines[lines.size() - 2], incomplete) << c.name;
            // A refused page leaves the counter untouched at zero.
            EXPECT_EQ(f.archive.scalar(QStringLiteral("select UP01_LAST_COUNTER from UP01_SYNC")), 0) << c.name;
        } else {
            // Compares the numbers and extras of the draw with the highest counter, joined by
            // spaces, with the expected text.
            EXPECT_EQ(f.archive.dump(QStringLiteral("select ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5, ES01_NUM1_EXT, "
                                                    "ES01_NUM2_EXT, ES01_NUM3_EXT, ES01_NUM4_EXT, ES01_NUM5_EXT "
                                                    "from ES01_ESTRAZIONI order by ES01_COUNTER desc limit 1"))
                          .replace(QLatin1Char('|'), QLatin1Char(' ')),
                      QString::fromLatin1(c.newest))
                << c.name;
        }
    }
}

// Refusals get lines only up to a limit, the rest are counted in one line, and the bar still ends
// full.
TEST(wSync, RefusedBlocksGetAFewLinesAndOneCountAndTheBarEndsFull)
{
    WindowFixture f;
    // Oldest first: 240 blocks whose numbers are no numbers of the game, three good draws,
    // and two draws dated in the future, the newest on the page.
    std::vector<ParsedDraw> draws = RandomDraws(243);
    // Numbers of zero make these 240 blocks unacceptable draws.
    for (size_t i = 0; i < 240; ++i)
        draws[i].numbers = {0, 0, 0, 0, 0};
    // Three days ahead of the real clock, so the last two draws lie in the future whenever the
    // test runs.
    const QDateTime later = QDateTime::currentDateTime().addDays(3);
    draws.push_back(MakeDraw(later.date(), 9, 5, {1, 2, 3, 4, 5}));
    draws.push_back(MakeDraw(later.date(), 20, 30, {1, 2, 3, 4, 6}));
    f.servePage(draws);
    f.server.Serve(kProgramPath, {200, "[]", 0, false});
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(f.draws(), 3);

    const QStringList lines = f.window.LogLines();
    // 240 bad blocks and 2 future draws are 242 refusals: 200 get their own line.
    EXPECT_EQ(lines.filter(QStringLiteral("scartata")).size(), 200);
    ASSERT_GE(lines.size(), 2);
    // The remaining 242 - 200 = 42 share one summary line.
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Altre 42 estrazioni non importate, non elencate una per una."));
    EXPECT_EQ(lines.last(), QStringLiteral("Fine Aggiornamento."));
    // Refused blocks still count toward the bar, which ends at its maximum.
    EXPECT_EQ(f.window.prgEstr->value(), f.window.prgEstr->maximum());

    // The count is of one run: the next one lists its first refusals again and counts the
    // others (the 240 blocks now lie before the synchronisation point).
    ASSERT_TRUE(f.runToEnd());
    // Only the lines added by the second run.
    const QStringList again = f.window.LogLines().mid(lines.size());
    EXPECT_EQ(again.filter(QStringLiteral("non importata")).size(), 200);
    ASSERT_GE(again.size(), 2);
    EXPECT_EQ(again[again.size() - 2], QStringLiteral("Altre 42 estrazioni non importate, non elencate una per una."));
}

// A full disk in the middle of the import stops at the failing draw, keeps every draw before it
// whole, and logs which draw failed and why.
TEST(wSync, ADrawThatFindsTheDiskFullSaysSoAndKeepsTheDrawsBeforeIt)
{
    WindowFixture f;
    // Room for a few draws with their statistics, far from 300.
    const auto pages = f.archive.db.SQLSelect(QStringLiteral("pragma page_count"));
    ASSERT_TRUE(pages.has_value());
    ASSERT_TRUE(f.archive.db.SQLExecute(
        QStringLiteral("pragma max_page_count = %1").arg(pages->IntegerValue(QStringLiteral("page_count")) + 12)));
    f.server.Serve(kProgramPath, {200, "[]", 0, false});
    const std::vector<ParsedDraw> draws = RandomDraws(300);
    f.servePage(draws);
    ASSERT_TRUE(f.runToEnd());
    const qint64 stored = f.draws();
    ASSERT_GT(stored, 0) << "the draws before the full disk are kept";
    ASSERT_LT(stored, 300);

    const QStringList lines = f.window.LogLines();
    ASSERT_GE(lines.size(), 3);
    // Draws are stored oldest first, so the one at index stored is the first that did not fit.
    const ParsedDraw& failed = draws[static_cast<size_t>(stored)];
    EXPECT_EQ(lines[lines.size() - 3],
              QStringLiteral("Estrazione del ") + DrawLogText(failed.DateTime()) + QStringLiteral(" non salvata:"));
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral("Disco pieno: "))) << lines[lines.size() - 2].toStdString();
    EXPECT_EQ(lines.last(), QStringLiteral("Fine Aggiornamento."));
    // The oldest draws are the ones stored, each whole, up to the one that found the disk full.
    const ParsedDraw& last = draws[static_cast<size_t>(stored - 1)];
    // Counts the draws dated up to the last stored one; equal to stored means exactly the oldest
    // draws were kept.
    EXPECT_EQ(f.archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI where ES01_DATA || ' ' || ES01_ORA "
                                              "<= '%1 %2'")
                                   .arg(last.date.toString(Qt::ISODate), last.StoredTime())),
              stored);
    // Both the counter and the statistics table match the draws kept, one statistics row per draw.
    EXPECT_EQ(f.archive.scalar(QStringLiteral("select UP01_LAST_COUNTER from UP01_SYNC")), stored);
    EXPECT_EQ(f.archive.scalar(QStringLiteral("select count(*) from ES04_STATS")), stored);
}

// The log table selects its newest line, puts a timestamp in its first column and paints its rows
// with alternating colours, a separate pair for the selected row, and a divider between columns.
TEST(wSync, LogPaintsItsRowsAndSelectsTheNewestLine)
{
    WindowFixture f;
    f.window.AddLogInfo(QStringLiteral("uno"));
    f.window.AddLogInfo(QStringLiteral("due"));
    f.window.AddLogInfo(QStringLiteral("tre"));
    EXPECT_EQ(f.window.lstInfo->currentRow(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} - \\d{2}:\\d{2}:\\d{2}$"))
                    .match(f.window.lstInfo->item(0, 0)->text())
                    .hasMatch());

    QWidget* viewport = f.window.lstInfo->viewport();
    // Renders the viewport into an image so cell colours can be read back pixel by pixel.
    QImage image(viewport->size(), QImage::Format_RGB32);
    viewport->render(&image);
    // Samples a point a few pixels inside each cell, away from its borders.
    const auto colourAt = [&](int row, int column) {
        const QRect cell = f.window.lstInfo->visualItemRect(f.window.lstInfo->item(row, column));
        return image.pixelColor(cell.left() + 3, cell.top() + 2).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(colourAt(0, 0), 0xEEEEEEu);
    EXPECT_EQ(colourAt(1, 0), 0xDDDDDDu);
    EXPECT_EQ(colourAt(0, 1), 0xFFFFFFu);
    EXPECT_EQ(colourAt(1, 1), 0xFFFBECu);
    EXPECT_EQ(colourAt(2, 0), 0x808080u);
    EXPECT_EQ(colourAt(2, 1), 0x0F7FFEu);
    const QRect divider = f.window.lstInfo->visualItemRect(f.window.lstInfo->item(1, 1));
    // The left edge of the second column carries the divider colour.
    EXPECT_EQ(image.pixelColor(divider.left(), divider.top() + 2).rgb() & 0xFFFFFF, 0xC0C0C0u);
}

// The static entry point opens the window modally on the shared database and shows the stored
// synchronisation point.
TEST(wSync, OpensModallyOnTheArchiveShowingTheSyncPoint)
{
    SyncArchive archive;
    ASSERT_TRUE(archive.db.SQLExecute(QStringLiteral(
        "update UP01_SYNC set UP01_LAST_ANNO = 2024, UP01_LAST_DATA = '2024-02-15', UP01_LAST_ORA = '20:30:00'")));
    // The archive is closed before the shared database opens the same file.
    archive.db.Close();
    DbSQLite& db = mDB::DB();
    db.SetDatabaseFile(archive.db.DatabaseFile());
    ASSERT_TRUE(db.Connect());

    RecordingParent parent;
    QString shown;
    QString title;
    int logTextSize = 0;
    // Fires inside the modal loop started below, reads what the window shows, then closes it so
    // the call returns.
    QTimer::singleShot(200, [&] {
        auto* window = qobject_cast<wSync*>(QApplication::activeModalWidget());
        // A failure here only leaves the lambda, and the window then stays open.
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        shown = window->lblLastSync->text();
        logTextSize = window->lstInfo->font().pixelSize();
        window->cmdClose->Push();
    });
    wSync::MostraFinestra(&parent, nullptr);
    db.Close();
    EXPECT_EQ(title, QStringLiteral("Aggiorna estrazioni"));
    // The stored time carries seconds, but the label shows hours and minutes only.
    EXPECT_EQ(shown, QStringLiteral("Ultima sincronizzazione: 15/02/2024 - 20:30"));
    EXPECT_EQ(logTextSize, 14);
    // A window closed without a run asks for no archive-page refresh.
    EXPECT_EQ(parent.pageRefreshes, 0);
}

// Endpoint addresses come from fixed defaults, can be overridden through two environment variables
// with or without a trailing slash, and can point at a local folder of saved documents.
TEST(wSync, AddressesFromTheEnvironmentReadSavedDocumentsFromAFolder)
{
    EXPECT_EQ(SyncEndpoints::Product().ProgramDataUrl(), QStringLiteral("https://www.quintaroll.example/get-program-data/"));
    EXPECT_EQ(SyncEndpoints::Product().DrawArchiveUrl(), QStringLiteral("https://dati.quintaroll.example/archivio-estrazioni.php"));
    {
        EnvironmentScope site("QUINTAROLL_SITE_URL", QStringLiteral("http://127.0.0.1:8080/"));
        EnvironmentScope data("QUINTAROLL_DATA_URL", QStringLiteral("https://mirror.example.org"));
        // The override ending in a slash and the one without both give a single slash before the
        // path.
        EXPECT_EQ(SyncEndpoints::Product().ProgramDataUrl(), QStringLiteral("http://127.0.0.1:8080/get-program-data/"));
        EXPECT_EQ(SyncEndpoints::Product().DrawArchiveUrl(), QStringLiteral("https://mirror.example.org/archivio-estrazioni.php"));
    }

    TempFolder saved;
    ASSERT_TRUE(QDir(saved.path()).mkpath(QStringLiteral("get-program-data")));
    const std::vector<ParsedDraw> draws = RandomDraws(5);
    // The program data is saved as index.json inside a folder named like its path, the draw page
    // under its own name.
    for (const auto& [name, content] : {std::pair{QStringLiteral("get-program-data/index.json"), kProgramData},
                                        std::pair{QStringLiteral("archivio-estrazioni.php"),
                                                  DrawPage::Compose(NewestFirst(draws)).toUtf8()}}) {
        QFile file(saved.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A file URL of the folder, used once without and once with a trailing slash.
    const QString folder = QUrl::fromLocalFile(saved.path()).toString();
    EnvironmentScope site("QUINTAROLL_SITE_URL", folder);
    EnvironmentScope data("QUINTAROLL_DATA_URL", folder + QLatin1Char('/'));

    SyncArchive archive;
    RecordingParent parent;
    wSync window(archive.db, SyncEndpoints::Product());
    window.ParentWindow = &parent;
    window.SetTimerIntervals(20, 2);
    window.show();
    window.cmdSync->Push();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.bAggiornaStorico; }, 30000));
    // Five draws and the trimmed version show both documents were read from the folder.
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 5) << window.LogLines().join(" / ").toStdString();
    EXPECT_EQ(parent.versions, QStringList{QStringLiteral("5.11")});
    EXPECT_EQ(window.LogLines().last(), QStringLiteral("Fine Aggiornamento."));
}
