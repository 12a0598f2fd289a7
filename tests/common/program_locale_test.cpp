// The program's language: the locale it formats with and Qt's Italian texts.
#include "common/debug_log.h"
#include "common/program_locale.h"
#include "db/sql_literals.h"
#include "saved/system_check.h"
#include "support/locale_scope.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDate>
#include <QTranslator>
#include <gtest/gtest.h>

// A system locale with no language (QLocale::c()) gives the same Italian amounts, counts and long
// dates as an Italian system. An English system keeps its own separators and date text.
TEST(ProgramLocale, FormatsAsItalianWhereTheSystemSetsNoLanguage)
{
    const struct {
        QLocale system;
        const char* amount;
        const char* count;
        const char* average;
        const char* longDate;
    } cases[] = {
        {QLocale::c(), "1.104", "3.478.761", "1.234.567,891", "lunedì 14 dicembre 2026"},
        {QLocale(QLocale::Italian, QLocale::Italy), "1.104", "3.478.761", "1.234.567,891", "lunedì 14 dicembre 2026"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,104", "3,478,761", "1,234,567.891",
         "Monday, December 14, 2026"},
    };
    for (const auto& c : cases) {
        // Held for each case so that the default locale Install sets does not carry over into the
        // next case.
        const LocaleScope restore;
        ProgramLocale::Install(c.system);
        const std::string name = c.system.name().toStdString();
        EXPECT_EQ(ImportoVincite(1104), QString::fromUtf8(c.amount)) << name;
        EXPECT_EQ(mDB::FormatNumber(3478761, 0), QString::fromUtf8(c.count)) << name;
        EXPECT_EQ(mDB::FormatNumber(1234567.891, 3), QString::fromUtf8(c.average)) << name;
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat), QString::fromUtf8(c.longDate)) << name;
    }
    // For turns the C locale into Italian (Italy) and passes a real locale such as German through.
    EXPECT_EQ(ProgramLocale::For(QLocale::c()), QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(ProgramLocale::For(QLocale(QLocale::German, QLocale::Germany)), QLocale(QLocale::German, QLocale::Germany));
}

TEST(ProgramLocale, QtSpeaksItalianOnceItsTranslationsAreLoaded)
{
    // The caller owns the returned translator, so the test removes it from the application before
    // deleting it.
    QTranslator* translator = ProgramLocale::LoadQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Apri"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Stampa"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractSocket", "Connection refused"), QStringLiteral("Connessione rifiutata"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(ProgramLocale, MissingTranslationsInstallNothing)
{
    TempFolder empty;
    DebugLogCapture log;
    // A folder without the Qt Italian file gives nullptr, leaves texts untranslated and logs the
    // missing qtbase_it.qm.
    EXPECT_EQ(ProgramLocale::LoadQtTranslations(*QCoreApplication::instance(), empty.path()), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
    EXPECT_TRUE(log.contains(QStringLiteral("qtbase_it.qm"))) << log.lines().join(u'\n').toStdString();
}
