#include "benchmark.h"

#include "common/program_locale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTranslator>

// What the program's language adds to its start: choosing the locale and loading Qt's
// Italian texts.
QUINTAROLL_BENCHMARK(program_language_ms, "ms")
{
    const QLocale previous;
    QElapsedTimer timer;
    timer.start();
    ProgramLocale::Install();
    QTranslator* translator = ProgramLocale::LoadQtTranslations(*QCoreApplication::instance());
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QLocale::setDefault(previous);
    if (!translator)
        return std::nullopt;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    return ms;
}
