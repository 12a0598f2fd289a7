#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

// The language the program speaks: its own texts are Italian, so numbers, amounts and dates
// follow the user's locale where one is set and the Italian one where none is.
namespace ProgramLocale {

// The locale to format with for that system locale: the system's own, except the C/POSIX
// locale (no language chosen), for which it is Italian of Italy.
QLocale For(const QLocale& system);

// Makes For(system) the default locale of the run, the one QLocale() gives.
void Install(const QLocale& system = QLocale::system());

// Loads Qt's own Italian texts (qtbase_it.qm) from the folder, by default Qt's translations
// folder, so that Qt's dialogs and error reasons speak Italian whatever the locale. Returns
// the installed translator, owned by the application; a missing or unreadable file installs
// nothing: null and a debug line.
QTranslator* LoadQtTranslations(QCoreApplication& app, const QString& folder = QString());

}  // namespace ProgramLocale
