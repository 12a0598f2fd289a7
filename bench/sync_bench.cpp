#include "benchmark.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "sync/draw_block.h"
#include "sync/draw_page.h"
#include "sync/program_data.h"
#include "sync/sync_window.h"
#include "ui/cust_button.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace {

constexpr int kWindowDraws = 1000;
constexpr int kRefusedBlocks = 200000;
constexpr int kLinks = 20000;

// A new archive made as the seed archive is made, and a folder that answers the download's
// two addresses with saved documents, as QUINTAROLL_SITE_URL and QUINTAROLL_DATA_URL let a
// user point the program at one.
struct SyncSetting {
    QTemporaryDir folder;
    DbSQLite db;

    bool Create(const QString& page)
    {
        db.SetDatabaseFile(folder.filePath(QStringLiteral("Quintaroll.s3db")));
        if (!folder.isValid() || !db.CreateDatabaseFile() || !SeedDatabases::CreateArchive(db))
            return false;
        db.Close();
        return db.Connect() && QDir(folder.path()).mkpath(QStringLiteral("get-program-data")) &&
               write(QStringLiteral("get-program-data/index.json"), "[]") &&
               write(QStringLiteral("archivio-estrazioni.php"), page.toUtf8());
    }

    SyncEndpoints Endpoints() const
    {
        const QString base = QUrl::fromLocalFile(folder.path()).toString();
        return {base, base};
    }

private:
    bool write(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
};

// Draws from 2 January 2001 on, the given number of minutes apart, newest first; numbers
// and extras from a fixed pattern, or all 0 when refused.
std::vector<ParsedDraw> drawsNewestFirst(int count, int minutesApart, bool valid)
{
    std::vector<ParsedDraw> draws(static_cast<size_t>(count));
    const QDateTime first(QDate(2001, 1, 2), QTime(9, 5));
    for (int i = 0; i < count; ++i) {
        ParsedDraw& draw = draws[static_cast<size_t>(count - 1 - i)];
        const QDateTime when = first.addSecs(qint64{60} * minutesApart * i);
        draw.date = when.date();
        draw.hour = when.time().hour();
        draw.minute = when.time().minute();
        if (!valid)
            continue;
        for (int k = 0; k < 5; ++k) {
            draw.numbers[static_cast<size_t>(k)] = (i * 7 + 11 * k) % 55 + 1;
            draw.extras[static_cast<size_t>(k)] = (i * 3 + 11 * k + 5) % 55 + 1;
        }
        std::sort(draw.numbers.begin(), draw.numbers.end());
        std::sort(draw.extras.begin(), draw.extras.end());
    }
    return draws;
}

struct WindowRun {
    double seconds = 0;
    double longestStallMs = 0;  // the longest wait of the window's event loop
    QStringList log;
};

// Presses the download window's start button and waits for the end of the run, as a user
// does. The polls for the two replies are shortened to 10 ms, so that the figure is the
// window's own work; the import runs at its designed pace.
std::optional<WindowRun> runWindow(SyncSetting& setting)
{
    wSync window(setting.db, setting.Endpoints());
    window.SetTimerIntervals(10, wSync::kImportTickMs);
    window.show();

    WindowRun run;
    QElapsedTimer clock;
    QElapsedTimer sinceProbe;
    QEventLoop loop;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        run.longestStallMs = std::max(run.longestStallMs, static_cast<double>(sinceProbe.nsecsElapsed()) / 1e6);
        sinceProbe.restart();
        if (!window.bAggiornaStorico)
            loop.quit();
    });
    const DebugLog::Sink previous = DebugLog::SetSink([](const QString&) {});
    clock.start();
    sinceProbe.start();
    probe.start();
    window.cmdSync->Push();
    loop.exec();
    run.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    DebugLog::SetSink(previous);
    run.log = window.LogLines();
    if (run.log.value(run.log.size() - 1) != QStringLiteral("Fine Aggiornamento."))
        return std::nullopt;
    return run;
}

}  // namespace

// A download of 1,000 new draws into a new archive through the download window, from the
// press of its start button to the end of the run: milliseconds per stored draw.
QUINTAROLL_BENCHMARK(sync_window_ms_per_draw, "ms")
{
    SyncSetting setting;
    if (!setting.Create(DrawPage::Compose(drawsNewestFirst(kWindowDraws, 12 * 60, true))))
        return std::nullopt;
    const std::optional<WindowRun> run = runWindow(setting);
    if (!run)
        return std::nullopt;
    auto stored = setting.db.SQLSelect(QStringLiteral("select count(*) as N from ES01_ESTRAZIONI"));
    if (!stored || stored->IntegerValue(QStringLiteral("N")) != kWindowDraws)
        return std::nullopt;
    return run->seconds * 1000.0 / kWindowDraws;
}

// A download of a page of 200,000 blocks that are all refused (their numbers are not
// numbers of the game): the longest time the window did not answer its events. The blocks
// carry no extras, so that the page stays well under the download's size cap and the run
// reaches the import; it must end with the refusals summed up.
QUINTAROLL_BENCHMARK(sync_window_refused_200000_longest_stall_ms, "ms")
{
    SyncSetting setting;
    QString page = DrawPage::Compose(drawsNewestFirst(kRefusedBlocks, 1, false));
    page.remove(QStringLiteral("<td><span style=\"color:#088796\">0</span></td>"));
    if (!setting.Create(page))
        return std::nullopt;
    const std::optional<WindowRun> run = runWindow(setting);
    if (!run || run->log.filter(QStringLiteral("Errore")).size() > 0
        || run->log.filter(QStringLiteral("non elencate una per una")).size() != 1)
        return std::nullopt;
    return run->longestStallMs;
}

// The program-data step of a download over a document of 20,000 link records, every one
// new to the archive: the document read and its links stored.
QUINTAROLL_BENCHMARK(sync_program_data_20000_links_ms, "ms")
{
    SyncSetting setting;
    if (!setting.Create(QString()))
        return std::nullopt;
    QJsonArray links;
    for (int i = 0; i < kLinks; ++i) {
        links.append(QJsonObject{{QStringLiteral("TB01_ID"), i + 1},
                                 {QStringLiteral("TB01_DATAREG"), QStringLiteral("2024-01-01 10:00:00")},
                                 {QStringLiteral("TB01_DATAMOD"), QJsonValue()},
                                 {QStringLiteral("TB01_CODICE"), QStringLiteral("LINK%1").arg(i)},
                                 {QStringLiteral("TB01_URL"), QStringLiteral("https://example.org/gioca/%1").arg(i)},
                                 {QStringLiteral("TB01_HTMLFOCUS_WIN"), 1},
                                 {QStringLiteral("TB01_HTMLFOCUS_MAC"), 0},
                                 {QStringLiteral("TB01_INITIALTABS_WIN"), 2},
                                 {QStringLiteral("TB01_INITIALTABS_MAC"), 3}});
    }
    const QString document = QString::fromUtf8(QJsonDocument(links).toJson(QJsonDocument::Compact));
    const DebugLog::Sink previous = DebugLog::SetSink([](const QString&) {});
    QElapsedTimer timer;
    timer.start();
    const std::optional<QJsonArray> elements = ProgramData::Parse(document);
    const bool stored = elements && ProgramData::Store(setting.db, *elements);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    DebugLog::SetSink(previous);
    if (!stored)
        return std::nullopt;
    return ms;
}
