/*
 * Chooses the run's formatting locale and loads Qt's own Italian translations.
 */
#include "common/program_locale.h"

#include "common/debug_log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ProgramLocale {

QLocale For(const QLocale& system)
{
    // The C locale means no language was chosen, so Italian formatting is used in its place.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Italian, QLocale::Italy);
    return system;
}

void Install(const QLocale& system) { QLocale::setDefault(For(system)); }

QTranslator* LoadQtTranslations(QCoreApplication& app, const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&app);
    // If either loading or installing fails, the translator is deleted at once instead of
    // lingering under the application. The null result tells the caller that no Qt translation is
    // active.
    if (!translator->load(QStringLiteral("qtbase_it"), from) || !QCoreApplication::installTranslator(translator)) {
        DebugLog::Write(QStringLiteral("ProgramLocale.LoadQtTranslations - qtbase_it.qm not loaded from ") + from);
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace ProgramLocale
