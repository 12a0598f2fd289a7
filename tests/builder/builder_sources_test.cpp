// The page's pickers, algorithm runner and file import against a small archive and user database.
#include "builder/cont_crea_sistema.h"
#include "builder_archive.h"
#include "db/archive_store.h"
#include "db/user_store.h"
#include "db/user_store_fixture.h"
#include "stored_algorithm.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

// Points the program's archive connection at the given archive while it lives.
class ArchiveConnection
{
public:
    // Points the shared archive connection at the test archive and connects; a failed connect is
    // reported but the test goes on.
    explicit ArchiveConnection(const StatsArchive& archive)
    {
        mDB::DB().SetDatabaseFile(archive.path());
        EXPECT_TRUE(mDB::DB().Connect());
    }
    // Closes the connection so the next test can point it at another archive.
    ~ArchiveConnection() { mDB::DB().Close(); }
};

// Joins the three counter labels with ", " so all three can be compared in one check.
QString Counters(const contCreaSistema& page)
{
    return page.lblNumSel->text() + QStringLiteral(", ") + page.lblNumDesel->text() + QStringLiteral(", ") +
           page.lblNumDis->text();
}

// Counts the board numbers 1..55 in the given state; index 0 is never looked at. Here 1 is
// selected, -1 disabled and 0 free.
int Count(const contCreaSistema& page, qint64 state)
{
    int count = 0;
    for (qint64 n = 1; n <= 55; ++n)
        count += page.oNumeri->Numeri[n] == state ? 1 : 0;
    return count;
}

}  // namespace

TEST(BuilderSources, ThePickerRowsActOnTheirNumbersWithTheDesignedValues)
{
    BuilderArchive archive;
    ArchiveConnection connection(archive);
    contCreaSistema page;

    page.cmdRitardatari->Push();  // "Disabilita" the 30 numbers absent for longest
    // Any picker action marks the page as needing a new run.
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    EXPECT_EQ(Count(page, -1), 30);
    EXPECT_EQ(page.oNumeri->Numeri[2], -1);
    EXPECT_EQ(page.oNumeri->Numeri[1], 0);
    // 30 disabled and 25 free make up all 55 numbers.
    EXPECT_EQ(Counters(page), QStringLiteral("Numeri selezionati: 0, Numeri liberi: 25, Numeri disabilitati: 30"));

    page.cmdFrequenti->Push();  // "Seleziona" the 30 most drawn, disabled ones included
    // Number 1 was free and number 2 disabled; both end up selected.
    EXPECT_EQ(page.oNumeri->Numeri[1], 1);
    EXPECT_EQ(page.oNumeri->Numeri[2], 1);
    EXPECT_EQ(Count(page, 1), 30);

    page.cmdEstrazioni->Push();  // "Disabilita" the numbers of the 3 latest draws
    for (qint64 n : {1, 12, 23, 34, 45, 46, 50, 51, 55})
        EXPECT_EQ(page.oNumeri->Numeri[n], -1) << n;

    // A count without a number takes every number of the ranking.
    page.txtRitardatari->setText(QStringLiteral("ab"));
    // With index 1 chosen on this row and every number taken, all 55 end up free, so the earlier
    // selected and disabled states are gone.
    page.cboRitardatari->setCurrentIndex(1);
    page.cmdRitardatari->Push();
    EXPECT_EQ(Counters(page), QStringLiteral("Numeri selezionati: 0, Numeri liberi: 55, Numeri disabilitati: 0"));
}

// An archive with no draws leaves the selected 9 as it was, yet the page is still marked for a new
// run.
TEST(BuilderSources, AnArchiveWithoutDrawsChangesNoNumberButMarksThePage)
{
    StatsArchive archive;
    ArchiveConnection connection(archive);
    contCreaSistema page;
    page.oNumeri->SelezionaNumero(9);
    page.cmdFrequenti->Push();
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    EXPECT_EQ(Counters(page), QStringLiteral("Numeri selezionati: 1, Numeri liberi: 54, Numeri disabilitati: 0"));
}

TEST(BuilderSources, TheChosenAlgorithmRunsOnAClearedBoard)
{
    BuilderArchive archive;
    ArchiveConnection connection(archive);
    UserDatabase user;
    // The twins selected, then the two most delayed numbers disabled.
    const QVariantMap voce = VoceAlgoritmo(
        QStringLiteral("Gemelli"), {{.AL02_TIPO = 3}, {.AL02_AL = 2, .AL02_TIPO = 0, .AL02_DAL = 1, .AL02_COMANDO = 2}});

    contCreaSistema page;
    page.cboAlgoritmi->clear();
    page.cboAlgoritmi->addItem(QStringLiteral("Gemelli"), voce);
    // Set before the run to show it clears the board first: both are back to 0 afterwards.
    page.oNumeri->SelezionaNumero(7);
    page.oNumeri->DisabilitaNumero(8);
    page.cmdEseguiAlgoritmo->Push();
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    EXPECT_EQ(page.oNumeri->Numeri[7], 0);
    EXPECT_EQ(page.oNumeri->Numeri[8], 0);
    // The twins 11, 22, 33, 44 and 55 are selected by the first step.
    for (qint64 n : {11, 22, 33, 44, 55})
        EXPECT_EQ(page.oNumeri->Numeri[n], 1) << n;
    // The second step disables 2 and 3, giving 5 selected, 2 disabled and 48 free.
    EXPECT_EQ(page.oNumeri->Numeri[2], -1);
    EXPECT_EQ(page.oNumeri->Numeri[3], -1);
    EXPECT_EQ(Counters(page), QStringLiteral("Numeri selezionati: 5, Numeri liberi: 48, Numeri disabilitati: 2"));
}

// Runs twice, once with the designed popup items and once with the popup emptied.
TEST(BuilderSources, WithNoAlgorithmChosenTheRunOnlyClearsTheBoard)
{
    BuilderArchive archive;
    ArchiveConnection connection(archive);
    UserDatabase user;
    contCreaSistema page;
    // The designed items carry no algorithm; an emptied popup has none chosen.
    for (bool emptied : {false, true}) {
        if (emptied)
            page.cboAlgoritmi->clear();
        page.oNumeri->SelezionaNumero(7);
        page.oNumeri->DisabilitaNumero(8);
        // Reset on each pass so the check below shows this run set it again.
        page.bSistemaDaRiElaborare = false;
        page.cmdEseguiAlgoritmo->Push();
        EXPECT_TRUE(page.bSistemaDaRiElaborare);
        EXPECT_EQ(Counters(page), QStringLiteral("Numeri selezionati: 0, Numeri liberi: 55, Numeri disabilitati: 0"));
    }
}

TEST(BuilderSources, TheFileImportSelectsTheNumbersOfTheFirstLine)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("numeri.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the first line counts: 70 is beyond 55 and is dropped, and 40 on the second line is not
    // read.
    file.write("5;12;33;70\n40\n");
    file.close();

    contCreaSistema page;
    page.oNumeri->DisabilitaNumero(12);
    // An empty path acts as a cancel: the flag stays false and 12 stays disabled.
    page.SetFileChooser([] { return QString(); });
    page.ImportaNumeriCSV();
    EXPECT_FALSE(page.bSistemaDaRiElaborare);
    EXPECT_EQ(page.lblNumDis->text(), QStringLiteral("Numeri disabilitati: 1"));

    page.SetFileChooser([&] { return path; });
    page.ImportaNumeriCSV();
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    // 12 was disabled and is now selected, so the disabled count goes from 1 to 0.
    EXPECT_EQ(page.oNumeri->GetNumeriSelezionati(), (QList<qint64>{0, 5, 12, 33}));
    EXPECT_EQ(Counters(page), QStringLiteral("Numeri selezionati: 3, Numeri liberi: 52, Numeri disabilitati: 0"));
}

// A path that cannot be opened gives one dialog, leaves the selection at 3 and leaves the flag
// false.
TEST(BuilderSources, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    TempFolder folder;
    FakeDialogs dialogs;
    contCreaSistema page;
    page.oNumeri->SelezionaNumero(3);
    page.SetFileChooser([&] { return folder.file(QStringLiteral("missing.csv")); });
    page.ImportaNumeriCSV();
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Importa numeri da CSV"));
    EXPECT_FALSE(page.bSistemaDaRiElaborare);
    EXPECT_EQ(page.oNumeri->GetNumeriSelezionati(), (QList<qint64>{0, 3}));
}
