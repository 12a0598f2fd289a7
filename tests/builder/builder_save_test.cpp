// Saving the built system from the builder page: what is saved, what is said first, what a
// failed write says, and how the window waits while the columns are written.
#include "builder/cont_crea_sistema.h"
#include "builder_page.h"
#include "db/user_store.h"
#include "db/user_store_fixture.h"
#include "stored_algorithm.h"
#include "support/fake_dialogs.h"
#include "support/widget_events.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace
{

// The ten played numbers of every run here; the saved SS01_NUMERI string and the "10N" in the
// proposed name come from them.
const QList<qint64> kNumeri{4, 9, 14, 20, 27, 31, 38, 42, 47, 53};

// Where a click on the board lands on number 1.
const QPointF kNumeroUno(43, 45);

// Saved columns holding a number that is not among their system's played numbers.
qint64 ColonneEstranee(UserDatabase& database)
{
    // One predicate per column field SS02_NUM1..5. Wrapping both the list and the number in commas
    // makes the match whole: for the list "4,9,14", the number 1 is looked for as ",1," in
    // ",4,9,14," and instr returns 0, while a bare "1" would match inside "14".
    QStringList fuori;
    for (int i = 1; i <= 5; ++i)
        fuori.append(QStringLiteral("instr(',' || s.SS01_NUMERI || ',', ',' || c.SS02_NUM%1 || ',') = 0").arg(i));
    // Joined with " or ", so a column counts once if any of its five numbers is outside its own
    // system's list, reached through SS02_ID_SS01.
    return database
        .Scalar(QStringLiteral("select count(*) from SS02_COLONNE c join SS01_SISTEMI s on s.SS01_ID = c.SS02_ID_SS01 "
                               "where ")
                + fuori.join(QStringLiteral(" or ")))
        .toLongLong();
}

// Calls back into the test from inside a statement of the user database: "select osserva()".
void RegistraOsservatore(std::function<void()>* osserva)
{
    // Captureless, so it converts to the plain C function pointer sqlite needs; the std::function
    // arrives as the function's user data.
    const auto chiama = [](sqlite3_context* contesto, int, sqlite3_value**) {
        (*static_cast<std::function<void()>*>(sqlite3_user_data(contesto)))();
        // Gives the SQL call a NULL result so the select completes.
        sqlite3_result_null(contesto);
    };
    // Registers a zero-argument function on the user database handle. The std::function is passed
    // as user data with no destroy callback, so it is not owned and must outlive every statement
    // that calls it.
    ASSERT_EQ(sqlite3_create_function_v2(userDB::uDB().Handle(), "osserva", 0, SQLITE_UTF8, osserva, chiama, nullptr,
                                         nullptr, nullptr),
              SQLITE_OK);
}

}  // namespace

// Each case builds a system, changes the panel in one way, then saves; every saved value must
// still be the run's.
TEST(BuilderSave, TheSavedSystemIsTheOneTheRunBuiltWhateverThePanelShowsNow)
{
    // Each case gives a name, a change made after the run, and whether that change should bring
    // the warning before saving.
    const struct {
        const char* nome;
        std::function<void(contCreaSistema&)> cambia;
        bool cambiato;
    } casi[] = {
        {"nothing", [](contCreaSistema&) {}, false},
        {"a click on a number", [](contCreaSistema& p) { WidgetEvents::Click(p.oNumeri, kNumeroUno); }, true},
        {"Azzera", [](contCreaSistema& p) { p.cmdAzzera->Push(); }, true},
        {"an algorithm",
         [](contCreaSistema& p) {
             // Emptied so the added item is the only and current entry when the algorithm runs.
             p.cboAlgoritmi->clear();
             // The twins and 1, 2, 3: eight numbers.
             p.cboAlgoritmi->addItem(QStringLiteral("Otto"),
                                     VoceAlgoritmo(QStringLiteral("Otto"), {{.AL02_TIPO = 3},
                                                                            {.AL02_AL = 3, .AL02_TIPO = 4, .AL02_DAL = 1}}));
             p.cmdEseguiAlgoritmo->Push();
         },
         true},
        {"a condition",
         [](contCreaSistema& p) {
             // With the sums condition turned on at 60, the saved sum fields must still hold the
             // run's values, 0 and 100.
             p.chkSomme->SetValue(true);
             p.ScriviTesto(p.txtSommaMin, QStringLiteral("60"));
         },
         true},
        {"the guarantee", [](contCreaSistema& p) { p.cboRiduzione->setCurrentIndex(3); }, true},
    };
    // A fresh database and page per case, so the row counts checked below belong to that case
    // alone.
    for (const auto& caso : casi) {
        UserDatabase database;
        PaginaConNumeri pagina(kNumeri);
        contCreaSistema& page = pagina.page;
        // The guarantee is chosen before the run; the case that sets index 3 afterwards must still
        // save index 2.
        page.cboRiduzione->setCurrentIndex(2);
        FakeDialogs dialogs;
        page.cmdElabora->Push();
        // Waits for the run to end, with any dialog it raises answered by the fakes; without a
        // finished run there is nothing to save.
        ASSERT_TRUE(pagina.AttendiFine(dialogs)) << caso.nome;
        // Read right after the run, before the change, so it counts what the run built.
        const qint64 colonne = page.Ridotte().size();

        caso.cambia(page);
        QString proposto;
        // Records the proposed name and answers "Prova", so saving never waits on a real prompt.
        page.SetNameAsker([&](const QString& nome) {
            proposto = nome;
            return std::optional<QString>(QStringLiteral("Prova"));
        });
        // Dialogs already raised by the run are left out, so only what saving says is counted.
        const qsizetype prima = dialogs.calls.size();
        page.cmdSalvaSistema->Push();

        // A changed panel is said before the name is asked; nothing else is said.
        ASSERT_EQ(dialogs.calls.size() - prima, caso.cambiato ? 1 : 0) << caso.nome;
        if (caso.cambiato) {
            EXPECT_EQ(dialogs.calls.last().message, QStringLiteral("Il sistema salvato sarà quello elaborato per ultimo."))
                << caso.nome;
        }
        // For example, a run that built 12 columns must propose "10N - G3 - C12".
        EXPECT_EQ(proposto, QStringLiteral("10N - G3 - C%1").arg(colonne)) << caso.nome;
        EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_NUMERI from SS01_SISTEMI")),
                  QStringLiteral("4,9,14,20,27,31,38,42,47,53"))
            << caso.nome;
        EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_TOT_NUMERI from SS01_SISTEMI")), 10) << caso.nome;
        EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_IDX_GARANZIA from SS01_SISTEMI")), 2) << caso.nome;
        EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_SOMMA_MIN_MAX from SS01_SISTEMI")), 0) << caso.nome;
        EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_SOMMA_MIN_VAL from SS01_SISTEMI")), 100) << caso.nome;
        // Every column of the run is saved, none dropped and none added by the change.
        EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), colonne) << caso.nome;
        EXPECT_EQ(ColonneEstranee(database), 0) << caso.nome;
    }
}

// A system loaded into the page from two ready columns is saved with the six numbers and guarantee
// set beforehand.
TEST(BuilderSave, ALoadedSystemIsSavedWithThePanelItWasLoadedInto)
{
    UserDatabase database;
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    for (const qint64 n : {3, 8, 21, 34, 40, 55})
        page.oNumeri->SelezionaNumero(n);
    page.AggiornaLabel();
    page.cboRiduzione->setCurrentIndex(1);
    ColonneCompatte colonne;
    colonne.Append({3, 8, 21, 34, 40});
    colonne.Append({8, 21, 34, 40, 55});
    // CaricaRidotte reports whether the columns were taken; the save below relies on them.
    ASSERT_TRUE(page.CaricaRidotte(colonne));
    // Echoes the proposal, so SS01_NOME holds exactly the name the page built: six numbers and two
    // columns give "6N - G4 - C2".
    page.SetNameAsker([](const QString& nome) { return std::optional<QString>(nome); });
    FakeDialogs dialogs;
    page.cmdSalvaSistema->Push();
    // No dialog at all is expected here, neither a warning nor an error.
    EXPECT_TRUE(dialogs.calls.isEmpty());
    EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_NOME from SS01_SISTEMI")), QStringLiteral("6N - G4 - C2"));
    EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_NUMERI from SS01_SISTEMI")), QStringLiteral("3,8,21,34,40,55"));
    EXPECT_EQ(ColonneEstranee(database), 0);
}

TEST(BuilderSave, AFullDiskIsSaidAsSuchAndLeavesNothingBehind)
{
    UserDatabase database;
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    ColonneCompatte colonne;
    // Twenty thousand columns, so the write lasts long enough to hit the disk limit; the last
    // number runs 5..54, always within a byte.
    for (int i = 0; i < 20000; ++i)
        colonne.Append({1, 2, 3, 4, static_cast<quint8>(5 + i % 50)});
    ASSERT_TRUE(page.CaricaRidotte(colonne));
    page.SetNameAsker([](const QString&) { return std::optional<QString>(QStringLiteral("Pieno")); });
    // The system's row and its first columns still fit: the disk fills part way through the save.
    database.StopGrowing();
    FakeDialogs dialogs;
    page.cmdSalvaSistema->Push();
    // Exactly one dialog, the failure, with the disk error in its explanation.
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Salva sistema"));
    EXPECT_EQ(dialogs.calls[0].message, QStringLiteral("Il sistema non è stato salvato."));
    EXPECT_TRUE(dialogs.calls[0].explanation.contains(QStringLiteral("Disco pieno"))) << qPrintable(dialogs.calls[0].explanation);
    // Both tables are empty afterwards: the system row already written is removed along with the
    // partial columns.
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 0);
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 0);
    // The wait cursor is taken down on the failing path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BuilderSave, WhileTheColumnsAreWrittenTheCursorWaitsAndClicksReachNothing)
{
    UserDatabase database;
    PaginaConNumeri pagina(kNumeri);
    contCreaSistema& page = pagina.page;
    FakeDialogs dialogs;
    page.cmdElabora->Push();
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    page.SetNameAsker([](const QString& nome) { return std::optional<QString>(nome); });

    // Set only inside the trigger, so it reflects the cursor while the save is under way.
    bool attesa = false;
    // Runs from inside the insert of the system row: it records the cursor shape and tries to
    // select number 1.
    std::function<void()> osserva = [&] {
        attesa = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        WidgetEvents::Click(page.oNumeri, kNumeroUno);
    };
    RegistraOsservatore(&osserva);
    // Fires the callback right after the system row is inserted, which is during the save.
    database.Exec(QStringLiteral("create trigger osserva after insert on SS01_SISTEMI begin select osserva(); end;"));
    page.cmdSalvaSistema->Push();
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);
    EXPECT_TRUE(attesa);
    // Number 1 is still 0: the click made during the save changed nothing.
    EXPECT_EQ(page.oNumeri->Numeri[1], 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Once saved, the page takes clicks again.
    WidgetEvents::Click(page.oNumeri, kNumeroUno);
    // The same click now sets number 1 to 1, so the earlier result came from the save, not from
    // the click point.
    EXPECT_EQ(page.oNumeri->Numeri[1], 1);
}
