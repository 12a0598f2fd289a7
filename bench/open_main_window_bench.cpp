#include "benchmark.h"

#include "bench_connections.h"
#include "integral_system.h"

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
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <time.h>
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

// A user who has started the program once, over this build's seed files, whose archive then
// received the draws through the program's own import, and who saved the integral system of the
// 55 numbers so many times.
class FullInstallation {
public:
    FullInstallation(int draws, int integralSystems) : m_start(QCoreApplication::applicationDirPath(), m_user.path())
    {
        m_start.CreaCartelleProgramma();
        m_ok = m_user.isValid() && importDraws(draws) && saveIntegralSystems(integralSystems);
    }

    // The folder that holds the user's data folder; empty when the installation failed.
    QString UserFolder() const { return m_ok ? m_user.path() : QString(); }

private:
    bool importDraws(int draws)
    {
        DbSQLite archive;
        archive.SetDatabaseFile(m_start.pathAppIni() + QStringLiteral("Quintaroll.s3db"));
        if (!archive.Connect())
            return false;
        // Blocks on the disk at every draw are not what is timed here.
        archive.SQLExecute(QStringLiteral("pragma synchronous = off"));
        ArchiveRankings rankings(archive);
        DrawImport import(archive, rankings);
        const std::optional<QStringList> blocks = DrawPage::CutIntoBlocks(DrawPage::Compose(newestFirstDraws(draws)));
        if (!blocks)
            return false;
        import.SetBlocks(*blocks);
        const DrawImport::Totals totals = import.ImportAll();
        return !totals.failed && totals.stored == draws;
    }

    bool saveIntegralSystems(int count)
    {
        ConnessioniBenchmark connessioni;
        if (count > 0 && !connessioni.Utente(m_start.pathAppIni() + QStringLiteral("UserData.s3db")))
            return false;
        for (int i = 0; i < count; ++i) {
            if (!SalvaSistemaIntegrale())
                return false;
        }
        return true;
    }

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

// What a start is timed for.
enum class Figure {
    UntilPainted,  // from the seeding of the data folder to the window's first paint
    AfterPainted,  // the work of the window's thread in the seconds after its first paint
};

// How long after the first paint the window's thread is watched: what a user's first clicks
// meet.
constexpr int kAfterPaintMs = 3000;

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time the window's thread spends while its event loop runs on for a few seconds.
double threadWorkAfterPaint()
{
    const double start = threadMilliseconds();
    QEventLoop loop;
    QTimer::singleShot(kAfterPaintMs, &loop, &QEventLoop::quit);
    loop.exec();
    return threadMilliseconds() - start;
}

// One start as the program makes it, in a process that has started nothing before: the data
// folder seeded, the main window built and opened, shown and painted once. Milliseconds of the
// figure; none when the window was not painted.
std::optional<double> startOnce(const QString& userFolder, Figure figure)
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
    double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    window.removeEventFilter(&paint);
    if (paint.seen && figure == Figure::AfterPainted)
        ms = threadWorkAfterPaint();
    window.close();
    return paint.seen ? std::optional<double>(ms) : std::nullopt;
}

// The time a child process of this program gives for one start of the benchmark, read from its
// line.
std::optional<double> startInChild(const QString& benchmark, const QString& userFolder)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kUserFolderVariable), userFolder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {benchmark});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return std::nullopt;
    const QRegularExpression line(QStringLiteral("^%1: ([0-9.]+) ms$").arg(QRegularExpression::escape(benchmark)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(child.readAllStandardOutput()));
    bool ok = false;
    const double ms = match.captured(1).toDouble(&ok);
    return ok ? std::optional<double>(ms) : std::nullopt;
}

// The figure of a start of the main window shown offscreen over an archive of 20,000 draws and a
// user database holding so many integral systems, each start in a new process as a user's start
// is: the best of a few, in milliseconds. A child process times one start over the folder its
// environment names.
std::optional<double> bestStart(const QString& benchmark, int integralSystems, Figure figure)
{
    const DebugLog::Sink previous = DebugLog::SetSink([](const QString&) {});
    std::optional<double> best;
    if (qEnvironmentVariableIsSet(kUserFolderVariable)) {
        best = startOnce(qEnvironmentVariable(kUserFolderVariable), figure);
    } else {
        const FullInstallation installation(kArchiveDraws, integralSystems);
        for (int run = 0; !installation.UserFolder().isEmpty() && run < kRuns; ++run) {
            const std::optional<double> ms = startInChild(benchmark, installation.UserFolder());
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

}  // namespace

// From the seeding of the data folder to the window's first paint, with no saved system.
QUINTAROLL_BENCHMARK(open_main_window_ms_20000, "ms")
{
    return bestStart(QStringLiteral("open_main_window_ms_20000"), 0, Figure::UntilPainted);
}

// The same with three saved systems of 3,478,761 columns each (a user database of about
// 256 MB): the start does not grow with them.
QUINTAROLL_BENCHMARK(open_main_window_ms_20000_3x3478761, "ms")
{
    return bestStart(QStringLiteral("open_main_window_ms_20000_3x3478761"), 3, Figure::UntilPainted);
}

// The work of the window's thread in the 3 seconds after its first paint, with no saved system.
QUINTAROLL_BENCHMARK(window_thread_ms_after_paint_20000, "ms")
{
    return bestStart(QStringLiteral("window_thread_ms_after_paint_20000"), 0, Figure::AfterPainted);
}

// The same with three saved systems of 3,478,761 columns each: the window's thread is as free
// once the window shows as with none.
QUINTAROLL_BENCHMARK(window_thread_ms_after_paint_20000_3x3478761, "ms")
{
    return bestStart(QStringLiteral("window_thread_ms_after_paint_20000_3x3478761"), 3, Figure::AfterPainted);
}
