#include "benchmark.h"

#include "app/startup.h"
#include "app/w_main.h"
#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "sync/draw_block.h"
#include "sync/draw_import.h"
#include "sync/draw_page.h"
#include "sync/draw_rankings.h"
#include "ui/control_style.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kArchiveDraws = 20000;
constexpr int kRuns = 5;
constexpr char kUserFolderVariable[] = "QUINTAROLL_BENCH_START_FOLDER";

// Three draws a day from 1 January 2000, newest first, numbers from a fixed seed.
std::vector<ParsedDraw> newestFirstDraws(int count)
{
    std::mt19937 random(510);
    std::vector<qint64> pool(55);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<ParsedDraw> draws(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ParsedDraw& draw = draws[static_cast<size_t>(count - 1 - i)];
        draw.date = QDate(2000, 1, 1).addDays(i / 3);
        draw.hour = 13 + 3 * (i % 3);
        draw.minute = 0;
        std::shuffle(pool.begin(), pool.end(), random);
        std::copy_n(pool.begin(), 5, draw.numbers.begin());
        std::copy_n(pool.begin() + 5, 5, draw.extras.begin());
        std::sort(draw.numbers.begin(), draw.numbers.end());
        std::sort(draw.extras.begin(), draw.extras.end());
    }
    return draws;
}

// A user who has started the program once, over this build's seed files, and whose archive
// then received the draws through the program's own import.
class FullInstallation {
public:
    explicit FullInstallation(int draws) : m_start(QCoreApplication::applicationDirPath(), m_user.path())
    {
        m_start.CreaCartelleProgramma();
        DbSQLite archive;
        archive.SetDatabaseFile(m_start.pathAppIni() + QStringLiteral("Quintaroll.s3db"));
        if (!m_user.isValid() || !archive.Connect())
            return;
        // Blocks on the disk at every draw are not what is timed here.
        archive.SQLExecute(QStringLiteral("pragma synchronous = off"));
        ArchiveRankings rankings(archive);
        DrawImport import(archive, rankings);
        const std::optional<QStringList> blocks = DrawPage::CutIntoBlocks(DrawPage::Compose(newestFirstDraws(draws)));
        if (!blocks)
            return;
        import.SetBlocks(*blocks);
        const DrawImport::Totals totals = import.ImportAll();
        m_ok = !totals.failed && totals.stored == draws;
    }

    // The folder that holds the user's data folder; empty when the installation failed.
    QString UserFolder() const { return m_ok ? m_user.path() : QString(); }

private:
    QTemporaryDir m_user;
    STARTUP m_start;
    bool m_ok = false;
};

// Sees the first paint of a window.
class FirstPaint : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        seen = seen || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// One start as the program makes it, in a process that has started nothing before: the data
// folder seeded, the main window built and opened, shown and painted once. Milliseconds; none
// when the window was not painted.
std::optional<double> startOnce(const QString& userFolder)
{
    ControlStyle::RegisterOpenSans();
    const STARTUP start(QCoreApplication::applicationDirPath(), userFolder);
    QElapsedTimer timer;
    timer.start();
    start.CreaCartelleProgramma();
    wMain window(start);
    window.Open();
    FirstPaint paint;
    window.installEventFilter(&paint);
    window.show();
    while (!paint.seen && timer.elapsed() < 10000)
        QCoreApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    window.removeEventFilter(&paint);
    window.close();
    return paint.seen ? std::optional<double>(ms) : std::nullopt;
}

// The time a child process of this program gives for one start, read from its line.
std::optional<double> startInChild(const QString& userFolder)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kUserFolderVariable), userFolder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("open_main_window_ms_20000")});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression line(QStringLiteral("^open_main_window_ms_20000: ([0-9.]+) ms$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(child.readAllStandardOutput()));
    bool ok = false;
    const double ms = match.captured(1).toDouble(&ok);
    return ok ? std::optional<double>(ms) : std::nullopt;
}

}  // namespace

// From the seeding of the data folder to the main window shown offscreen over an archive of
// 20,000 draws, each start in a new process as a user's start is: the best of a few, in
// milliseconds. A child process times one start over the folder its environment names.
QUINTAROLL_BENCHMARK(open_main_window_ms_20000, "ms")
{
    const DebugLog::Sink previous = DebugLog::SetSink([](const QString&) {});
    std::optional<double> best;
    if (qEnvironmentVariableIsSet(kUserFolderVariable)) {
        best = startOnce(qEnvironmentVariable(kUserFolderVariable));
    } else {
        const FullInstallation installation(kArchiveDraws);
        for (int run = 0; !installation.UserFolder().isEmpty() && run < kRuns; ++run) {
            const std::optional<double> ms = startInChild(installation.UserFolder());
            if (!ms) {
                best.reset();
                break;
            }
            best = best ? std::min(*best, *ms) : *ms;
        }
    }
    DebugLog::SetSink(previous);
    return best;
}
