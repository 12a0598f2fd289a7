#include "allocator_state.h"
#include "benchmark.h"
#include "generate_command.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <cstdio>

namespace {

// Runs the benchmark in this process and prints its line; 0, or 1 when it could not run.
int runHere(const Bench::Benchmark& benchmark)
{
    const std::optional<double> value = benchmark.run();
    if (!value) {
        std::fprintf(stderr, "%s: failed\n", qPrintable(benchmark.name));
        return 1;
    }
    std::printf("%s: %.3f %s\n", qPrintable(benchmark.name), *value, qPrintable(benchmark.unit));
    std::fflush(stdout);
    return 0;
}

// Runs the benchmark in a new process of this program, whose lines pass straight through; 0,
// or 1 when it could not run.
int runInOwnProcess(const Bench::Benchmark& benchmark)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {benchmark.name});
    if (child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit)
        return child.exitCode() == 0 ? 0 : 1;
    std::fprintf(stderr, "%s: failed\n", qPrintable(benchmark.name));
    return 1;
}

}  // namespace

// quintaroll-bench [--list] [name...]: runs the named benchmarks in the order named, or all of
// them by name, and prints "name: value unit" for each. A benchmark that cannot run, or a
// name that is none, is reported on stderr and makes the exit status 1. Of several
// benchmarks, each runs in a process of its own: none finds the heap, the caches of Qt and
// the system's libraries as an earlier one left them, so that a figure is the same alone, in
// a full run and in any order.
// quintaroll-bench generate ...: writes the columns of a generated system (generate_command.h).
// The benchmarks of windows open them offscreen unless QT_QPA_PLATFORM names a platform.
int main(int argc, char** argv)
{
    Allocatore::FissaSoglie();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    if (wanted.value(0) == QLatin1String("generate"))
        return ComandoGenera(wanted.mid(1));
    const bool listOnly = wanted.removeAll(QStringLiteral("--list")) > 0;

    int status = 0;
    QStringList unknown;
    const std::vector<Bench::Benchmark> chosen = wanted.isEmpty() ? Bench::All() : Bench::Named(wanted, &unknown);
    for (const QString& name : unknown) {
        std::fprintf(stderr, "%s: no such benchmark\n", qPrintable(name));
        status = 1;
    }
    for (const Bench::Benchmark& benchmark : chosen) {
        if (listOnly)
            std::printf("%s\n", qPrintable(benchmark.name));
        else
            status |= chosen.size() == 1 ? runHere(benchmark) : runInOwnProcess(benchmark);
    }
    return status;
}
