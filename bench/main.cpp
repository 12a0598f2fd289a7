#include "allocator_state.h"
#include "benchmark.h"
#include "generate_command.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

// quintaroll-bench [--list] [name...]: runs the named benchmarks in the order named, or all of
// them by name, and prints "name: value unit" for each. A benchmark that cannot run, or a
// name that is none, is reported on stderr and makes the exit status 1.
// quintaroll-bench generate ...: writes the columns of a generated system (generate_command.h).
// The benchmarks of windows open them offscreen unless QT_QPA_PLATFORM names a platform. Each
// benchmark starts from the same allocator (allocator_state.h).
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
        if (listOnly) {
            std::printf("%s\n", qPrintable(benchmark.name));
            continue;
        }
        Allocatore::RestituisciMemoriaLibera();
        const std::optional<double> value = benchmark.run();
        if (!value) {
            std::fprintf(stderr, "%s: failed\n", qPrintable(benchmark.name));
            status = 1;
            continue;
        }
        std::printf("%s: %.3f %s\n", qPrintable(benchmark.name), *value, qPrintable(benchmark.unit));
        std::fflush(stdout);
    }
    return status;
}
