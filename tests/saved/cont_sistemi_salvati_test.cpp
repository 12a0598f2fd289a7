/*
 * Drives the saved-systems page end to end: listing stored systems and choosing one by key,
 * deleting and renaming with their questions and failure messages, CSV export, checking columns
 * against typed or archived draws, clamping the draw fields, placing the separator on resize, and
 * printing. Each test builds a SavedPage, which opens the page over a fresh user database and lets
 * FakeDialogs answer its message boxes. Systems are stored with SaveSystem, then RefreshData is
 * called, because the list only shows what it reads at that point. Failures are caused by SQLite
 * triggers that abort or by a filled disk. Modal dialogs are stepped through by single-shot timers
 * that run inside their event loop.
 */
#include "saved_fixture.h"
#include "saved_host.h"

#include "../printing/fake_print_dialogs.h"
#include "../printing/pdf_pages.h"

#include "archive/draw_handover.h"
#include "common/debug_log.h"
#include "common/line_end.h"
#include "db/archive_store.h"
#include "printing/m_stampa.h"
#include "saved/cont_sistemi_salvati.h"
#include "saved/saved_columns.h"
#include "support/fake_dialogs.h"
#include "support/fake_file_dialogs.h"
#include "support/lock_held_elsewhere.h"
#include "ui/cust_button.h"
#include "ui/list_grid.h"
#include "ui/w_nome_sistema.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The saved-systems page over a fresh user database, its dialogs answered by a fake.
struct SavedPage {
    // Declared before the page, so the database exists when the page opens and is destroyed after
    // it, since members are destroyed in reverse order.
    UserDatabase db;
    // Tests change answer to choose the reply to a question. Every dialog shown is recorded in
    // calls and read back by title, message and explanation.
    FakeDialogs dialogs{true};
    contSistemiSalvati page;

    SavedPage() { page.OpenPage(); }

    ListGrid& list() { return *page.grdSistemi; }
    int selectedRow() { return page.grdSistemi->SelectedRow(); }
    // The key of the selected system is read from the first cell of its row.
    qint64 selectedKey() { return page.grdSistemi->CellText(selectedRow(), 0).toLongLong(); }
    // Returns the eight cells of one row of the column grid: the position, the five numbers, then
    // the two hit counts that tests compare through mid(6).
    QStringList column(int row) const
    {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells.append(page.grdColonne->CellText(row, c));
        return cells;
    }
    QStringList results(int row) const
    {
        return {page.grdRis->CellText(row, 0), page.grdRis->CellText(row, 1), page.grdRis->CellText(row, 2)};
    }
    // QStringList::value gives an empty string past the end of the list, so passing {} clears that
    // row of fields.
    void type(const QStringList& numeri, const QStringList& extra)
    {
        for (int i = 0; i < 5; ++i) {
            page.txtNum[static_cast<size_t>(i)]->setText(numeri.value(i));
            page.txtExt[static_cast<size_t>(i)]->setText(extra.value(i));
        }
    }
    // True only if all four system actions are on; the load button and the two print buttons are
    // not included.
    bool actionsEnabled() const
    {
        return page.cmdEliminaSistema->isEnabled() && page.cmdRinominaSistema->isEnabled()
               && page.cmdVerificaSistema->isEnabled() && page.cmdEsportaCSV->isEnabled();
    }
    // Unlike actionsEnabled, this includes the load and print buttons, so it is false only when
    // all seven are off.
    bool anyActionEnabled() const
    {
        for (CustButton* b : {page.cmdCaricaSistema, page.cmdEliminaSistema, page.cmdRinominaSistema,
                              page.cmdVerificaSistema, page.cmdEsportaCSV, page.cmdStampaProspetto,
                              page.cmdStampaSistema}) {
            if (b->isEnabled())
                return true;
        }
        return false;
    }
};

// Runs the steps on the name dialog once it is shown modally.
void OnNameDialog(const std::function<void(wNomeSistema&)>& steps, bool* seen)
{
    // The timer fires from the event loop that the modal dialog runs, so the steps reach the
    // dialog after it is shown and before Push returns. Setting seen lets the test tell that the
    // dialog really appeared, because a failing assertion inside the lambda only ends the lambda.
    QTimer::singleShot(0, [steps, seen] {
        auto* dialog = qobject_cast<wNomeSistema*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *seen = true;
        steps(*dialog);
    });
}

}  // namespace

TEST(contSistemiSalvati, ListsTheSystemsAndSelectsByKey)
{
    SavedPage p;
    // A and B share the latest date and A is saved first, while Vecchio is older. The expected
    // rows, A then B, show that the newest day comes first and the earlier key leads within a day.
    const qint64 a = SaveSystem("A", QDate(2024, 3, 5), "1,2,3,4,5,6", {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {2, 3, 4, 5, 6})});
    const qint64 old = SaveSystem("Vecchio", QDate(2024, 1, 1), "7,8,9,10,11", {ColonnaOrdinata(1, {7, 8, 9, 10, 11})});
    const qint64 b = SaveSystem("B", QDate(2024, 3, 5), "20,21,22,23,24", {ColonnaOrdinata(1, {20, 21, 22, 23, 24})});
    QSignalSpy refreshes(&p.page, &contSistemiSalvati::AfterRefreshData);

    // The first system of the latest day, not the newest one.
    p.page.RefreshData(0);
    EXPECT_EQ(refreshes.count(), 1);
    ASSERT_EQ(p.list().RowCount(), 3);
    EXPECT_EQ(p.selectedRow(), 0);
    EXPECT_EQ(p.selectedKey(), a);
    EXPECT_EQ(p.page.grdSistemi->CellText(1, 0).toLongLong(), b);
    // A has two columns, and its number list from "1,2,3,4,5,6" shows six entries.
    EXPECT_EQ(p.page.grdColonne->RowCount(), 2);
    EXPECT_EQ(p.page.lstNumeri->model()->columnCount(), 6);
    EXPECT_TRUE(p.actionsEnabled());
    // Selecting a system runs the check at once.
    EXPECT_EQ(p.column(0).mid(6), (QStringList{"0", "0"}));
    EXPECT_EQ(p.page.grdRis->RowCount(), 6);

    p.page.RefreshData(old);
    EXPECT_EQ(p.selectedKey(), old);
    // The first cell is the column position with a degree sign, followed by the five numbers and
    // the two zero hit counts.
    EXPECT_EQ(p.column(0), (QStringList{"1°", "7", "8", "9", "10", "11", "0", "0"}));
    // An unknown key falls back to the first row rather than leaving nothing selected.
    p.page.RefreshData(12345);
    EXPECT_EQ(p.selectedKey(), a);

    // Selecting by hand loads that system.
    p.page.grdSistemi->SelectRow(1);
    EXPECT_EQ(p.page.Ridotte().size(), 1);
    EXPECT_EQ(p.page.grdColonne->CellText(0, 1), QStringLiteral("20"));
    EXPECT_EQ(refreshes.count(), 3);

    // Headings of the list, and no sorting by a click on them.
    EXPECT_EQ(p.list().model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("con X numeri"));
    EXPECT_FALSE(p.list().isSortingEnabled());
    EXPECT_FALSE(p.page.grdColonne->isSortingEnabled());
}

TEST(contSistemiSalvati, WithoutSystemsTheListIsEmptyAndTheActionsDisabled)
{
    SavedPage p;
    QSignalSpy refreshes(&p.page, &contSistemiSalvati::AfterRefreshData);
    QSignalSpy opened(&p.page, &PageContainer::Open);
    // With no systems, neither RefreshData nor a second OpenPage emits AfterRefreshData or Open.
    p.page.RefreshData(0);
    p.page.OpenPage();
    EXPECT_EQ(p.list().RowCount(), 0);
    // The empty list still carries its seven headings.
    EXPECT_EQ(p.list().model()->columnCount(), 7);
    EXPECT_EQ(p.selectedRow(), -1);
    EXPECT_EQ(refreshes.count(), 0);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_FALSE(p.anyActionEnabled());
    EXPECT_EQ(p.page.grdColonne->RowCount(), 0);
}

TEST(contSistemiSalvati, TheOpeningColoursThePageAndItsLabels)
{
    SavedPage p;
    EXPECT_EQ(p.page.BackgroundColor(), QColor(0x7AB1C7));
    EXPECT_EQ(p.page.LnSisSalv->palette().color(QPalette::Window), QColor(0x4A95B0));
    // The sixteen labels, reached as lbl(0) to lbl(15), all share one text colour.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p.page.lbl(i)->palette().color(QPalette::WindowText), QColor(0xFEFEFE)) << i;
    EXPECT_EQ(p.page.lbl(11)->text(), QStringLiteral("Ext2."));
    EXPECT_EQ(p.page.txtNum[0]->maxLength(), 3);
}

TEST(contSistemiSalvati, DeletingAsksThenRemovesTheSystemWithItsColumns)
{
    SavedPage p;
    const qint64 a = SaveSystem("A", QDate(2024, 3, 5), "1,2,3,4,5", {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {1, 2, 3, 4, 6})});
    const qint64 b = SaveSystem("B", QDate(2024, 3, 4), "1,2,3,4,5", {ColonnaOrdinata(1, {1, 2, 3, 4, 5})});
    p.page.RefreshData(0);
    // Message texts are joined with the platform line end, so the expected explanation is built
    // the same way.
    const QString eol = PlatformLineEnd();

    // No: nothing changes.
    p.dialogs.answer = false;
    p.page.cmdEliminaSistema->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 1);
    EXPECT_EQ(p.dialogs.calls[0].title, QStringLiteral("Elimina Sistema"));
    EXPECT_EQ(p.dialogs.calls[0].explanation, "Stai per elimanre questo sistema." + eol + eol
                                                  + "Se prosegui non potrai più recuperarlo." + eol + eol
                                                  + "Sicuro di voler cancellare?");
    EXPECT_EQ(p.db.Count("SS01_SISTEMI"), 2);
    EXPECT_EQ(p.list().RowCount(), 2);

    // A failing deletion keeps the system and every column, and says so.
    p.dialogs.answer = true;
    p.dialogs.calls.clear();
    // This trigger aborts any delete on the header table. The three column rows that remain show
    // that A's columns were kept too, so columns and header go together or not at all. The
    // question and the failure make two dialogs.
    p.db.Exec("create trigger no_delete before delete on SS01_SISTEMI begin select raise(abort, 'locked'); end");
    p.page.cmdEliminaSistema->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 2);
    EXPECT_EQ(p.dialogs.calls[1].message, QStringLiteral("Eliminazione non riuscita"));
    EXPECT_EQ(p.db.Count("SS02_COLONNE"), 3);
    EXPECT_EQ(p.db.Count("SS01_SISTEMI"), 2);
    EXPECT_EQ(p.selectedKey(), a);
    // Dropped so that the next deletion succeeds.
    p.db.Exec("drop trigger no_delete");

    // Yes: the columns and the header go, then the message, then the list shows the rest.
    p.dialogs.calls.clear();
    p.page.cmdEliminaSistema->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 2);
    EXPECT_EQ(p.dialogs.calls[1].title, QStringLiteral("Sistema Eliminato"));
    EXPECT_EQ(p.dialogs.calls[1].explanation, QStringLiteral("Il sistema è stato eliminato."));
    EXPECT_EQ(p.db.Scalar("select count(*) from SS02_COLONNE where SS02_ID_SS01 = ?", {a}).toLongLong(), 0);
    EXPECT_EQ(p.list().RowCount(), 1);
    EXPECT_EQ(p.selectedKey(), b);

    // The last one: an empty list, the actions disabled; the played numbers stay.
    p.page.cmdEliminaSistema->Push();
    EXPECT_EQ(p.list().RowCount(), 0);
    EXPECT_FALSE(p.anyActionEnabled());
    EXPECT_EQ(p.page.grdColonne->RowCount(), 0);
    EXPECT_EQ(p.page.lstNumeri->CellText(0, 0), QStringLiteral("1"));
}

// Another program writing to the user database for a moment is waited for: a system holding
// most of the saved columns, whose deletion reads them before it writes, is deleted with them.
TEST(contSistemiSalvati, DeletingWaitsForAWriteLockHeldElsewhereForAMoment)
{
    SavedPage p;
    // Opened as the program opens it, with a write-ahead log.
    userDB::uDB().Close();
    ASSERT_TRUE(userDB::uDB().Connect());
    std::vector<ClsColonna> colonne;
    // Forty columns with ids 1 to 40, each differing only in its fifth number, which runs from 6
    // to 45.
    for (qint64 id = 1; id <= 40; ++id)
        colonne.push_back(ColonnaOrdinata(id, {1, 2, 3, 4, 5 + id}));
    const qint64 grande = SaveSystem("Grande", QDate(2024, 3, 5), "1,2,3,4,5", colonne);
    const qint64 piccolo = SaveSystem("Piccolo", QDate(2024, 3, 4), "1,2,3,4,5", {ColonnaOrdinata(1, {1, 2, 3, 4, 5})});
    p.page.RefreshData(0);
    ASSERT_EQ(p.selectedKey(), grande);

    // Another connection holds the write lock for 300 ms. The deletion has to wait it out rather
    // than fail, ending with one system and its single column.
    const LockHeldElsewhere other(userDB::uDB().DatabaseFile(), LockHeldElsewhere::Kind::Write,
                                  std::chrono::milliseconds(300));
    p.page.cmdEliminaSistema->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 2);
    EXPECT_EQ(p.dialogs.calls[1].title, QStringLiteral("Sistema Eliminato")) << p.dialogs.calls[1].explanation.toStdString();
    EXPECT_EQ(p.db.Count("SS01_SISTEMI"), 1);
    EXPECT_EQ(p.db.Count("SS02_COLONNE"), 1);
    EXPECT_EQ(p.selectedKey(), piccolo);
}

TEST(contSistemiSalvati, RenamingStoresTheTrimmedNameAndKeepsTheSystemSelected)
{
    SavedPage p;
    SaveSystem("Primo", QDate(2024, 3, 5), "1,2,3,4,5", {ColonnaOrdinata(1, {1, 2, 3, 4, 5})});
    // Saved with spaces around the name, which the dialog is expected to show trimmed and fully
    // selected.
    const qint64 key = SaveSystem("  Secondo ", QDate(2024, 3, 5), "1,2,3,4,5,6",
                                  {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {2, 3, 4, 5, 6})});
    p.page.RefreshData(key);
    // The check runs on 1,2,3,4,6 before renaming, so hits exist. The second column, 2,3,4,5,6,
    // hits 2, 3, 4 and 6, which gives 4.
    p.type({"1", "2", "3", "4", "6"}, {});
    p.page.VerificaSistema();
    const QStringList primaColonna = p.column(0);
    // Only the name changes: the columns shown are not read again, and their hits stay.
    QSignalSpy letture(p.page.grdColonne->model(), &QAbstractItemModel::modelReset);
    bool seen = false;

    OnNameDialog([](wNomeSistema& d) {
        EXPECT_EQ(d.txtNome->text(), QStringLiteral("Secondo"));
        EXPECT_EQ(d.txtNome->selectedText(), QStringLiteral("Secondo"));
        d.txtNome->setText(QStringLiteral("  Nuovo nome  "));
        d.SalvaSistema();
    }, &seen);
    // Push blocks in the dialog's modal loop, where the timer runs the steps.
    p.page.cmdRinominaSistema->Push();
    EXPECT_TRUE(seen);
    EXPECT_EQ(p.db.Scalar("select SS01_NOME from SS01_SISTEMI where SS01_ID = ?", {key}).toString(), "Nuovo nome");
    EXPECT_EQ(p.selectedKey(), key);
    EXPECT_EQ(p.page.grdSistemi->CellText(p.selectedRow(), 2), QStringLiteral("Nuovo nome"));
    EXPECT_EQ(letture.size(), 0);
    EXPECT_EQ(p.page.Ridotte().size(), 2);
    EXPECT_EQ(p.column(0), primaColonna);
    EXPECT_EQ(p.column(1)[6], QStringLiteral("4"));
    EXPECT_TRUE(p.actionsEnabled());
    // Another system selected afterwards shows its own columns.
    p.page.grdSistemi->SelectRow(p.selectedRow() == 0 ? 1 : 0);
    EXPECT_EQ(p.page.Ridotte().size(), 1);

    // Cancelled: nothing is written.
    seen = false;
    OnNameDialog([](wNomeSistema& d) {
        d.txtNome->setText(QStringLiteral("Scartato"));
        d.AnnullaSalvataggio();
    }, &seen);
    p.page.cmdRinominaSistema->Push();
    EXPECT_TRUE(seen);
    EXPECT_EQ(p.db.Scalar("select SS01_NOME from SS01_SISTEMI where SS01_ID = ?", {key}).toString(), "Nuovo nome");
    EXPECT_TRUE(p.dialogs.calls.isEmpty());

    // A failed write says so.
    p.db.Exec("create trigger no_update before update on SS01_SISTEMI begin select raise(abort, 'locked'); end");
    OnNameDialog([](wNomeSistema& d) { d.SalvaSistema(); }, &seen);
    p.page.cmdRinominaSistema->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 1);
    EXPECT_EQ(p.dialogs.calls[0].message, QStringLiteral("Rinomina non riuscita"));
}

TEST(contSistemiSalvati, AFullDiskIsSaidWhenDeletingOrRenamingFails)
{
    SavedPage p;
    const qint64 key = SaveSystem("Pieno", QDate(2024, 3, 5), "1,2,3,4,5", {ColonnaOrdinata(1, {1, 2, 3, 4, 5})});
    p.page.RefreshData(key);
    // FillDisk leaves no room for writes, so both the deletion and the rename fail, and their
    // explanations carry the disk-full text.
    p.db.FillDisk();
    p.dialogs.answer = true;

    p.page.cmdEliminaSistema->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 2);
    EXPECT_EQ(p.dialogs.calls[1].message, QStringLiteral("Eliminazione non riuscita"));
    EXPECT_TRUE(p.dialogs.calls[1].explanation.startsWith(QStringLiteral("Il sistema non è stato eliminato.")));
    EXPECT_TRUE(p.dialogs.calls[1].explanation.contains(QStringLiteral("Disco pieno")));
    // The single column and the selection survive the failed deletion.
    EXPECT_EQ(p.db.Count("SS02_COLONNE"), 1);
    EXPECT_EQ(p.selectedKey(), key);

    bool seen = false;
    OnNameDialog([](wNomeSistema& d) {
        d.txtNome->setText(QStringLiteral("Altro"));
        d.SalvaSistema();
    }, &seen);
    p.page.cmdRinominaSistema->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 3);
    EXPECT_EQ(p.dialogs.calls[2].message, QStringLiteral("Rinomina non riuscita"));
    EXPECT_TRUE(p.dialogs.calls[2].explanation.contains(QStringLiteral("Disco pieno")));
    // The stored name is unchanged after the failed rename.
    EXPECT_EQ(p.db.Scalar("select SS01_NOME from SS01_SISTEMI").toString(), QStringLiteral("Pieno"));
}

TEST(contSistemiSalvati, ExportingWritesTheColumnsToTheChosenFile)
{
    SavedPage p;
    TempFolder folder;
    // The fake file dialog returns answer as the chosen path; clearing answer stands for
    // cancelling.
    FakeFileDialogs files(folder.file("uno.csv"));
    const qint64 one = SaveSystem("Uno", QDate(2024, 3, 5), "7,14,21,33,55", {ColonnaOrdinata(1, {7, 14, 21, 33, 55})});
    const qint64 none = SaveSystem("Vuoto", QDate(2024, 3, 4), "1,2,3,4,5", {});

    p.page.RefreshData(one);
    p.page.cmdEsportaCSV->Push();
    ASSERT_EQ(files.calls.size(), 1);
    EXPECT_EQ(files.calls[0].title, QStringLiteral("Esporta sistema in CSV"));
    // The proposed file name is the system's name, and the filter limits the choice to .csv files.
    EXPECT_EQ(files.calls[0].proposedName, QStringLiteral("Uno"));
    EXPECT_EQ(files.calls[0].filter, QStringLiteral("CSV File (*.csv)"));
    QFile file(files.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each column is one line of numbers joined by semicolons and ended by the platform line end.
    EXPECT_EQ(file.readAll(), "7;14;21;33;55" + PlatformLineEnd().toLatin1());

    // Cancelled: no file, no message.
    files.answer.clear();
    p.page.cmdEsportaCSV->Push();
    EXPECT_EQ(files.calls.size(), 2);
    EXPECT_TRUE(p.dialogs.calls.isEmpty());

    // A file that cannot be written is reported.
    files.answer = folder.file("manca/uno.csv");
    p.page.cmdEsportaCSV->Push();
    ASSERT_EQ(p.dialogs.calls.size(), 1);
    EXPECT_EQ(p.dialogs.calls[0].message, QStringLiteral("Esportazione non riuscita"));

    // A system without columns asks for no file.
    p.page.RefreshData(none);
    p.page.cmdEsportaCSV->Push();
    EXPECT_EQ(files.calls.size(), 3);
}

TEST(contSistemiSalvati, TheCheckShowsTheHitsOfTheFieldsAsTheyWereWhenItRan)
{
    SavedPage p;
    SaveSystem("A", QDate(2024, 3, 5), "3,7,17,40,55",
               {ColonnaOrdinata(1, {3, 7, 17, 40, 55}), ColonnaOrdinata(2, {1, 2, 3, 4, 5}), ColonnaOrdinata(3, {7, 8, 9, 10, 11})});
    p.page.RefreshData(0);

    // The numbers are 3,17,40,20,07 and the extras 7,30. Column one, 3,7,17,40,55, hits 3, 17, 40
    // and 07 read as 7, which gives 4 hits, and its extra 7 gives 1. Column two, 1 to 5, hits only
    // 3. Column three, 7 to 11, hits 7 among the numbers and 7 among the extras.
    p.type({"3", "17", "40", "20", "07"}, {"7", "30", "", "", ""});
    p.page.cmdVerificaSistema->Push();
    EXPECT_EQ(p.column(0).mid(6), (QStringList{"4", "1"}));
    EXPECT_EQ(p.column(1).mid(6), (QStringList{"1", "0"}));
    EXPECT_EQ(p.column(2).mid(6), (QStringList{"1", "1"}));
    EXPECT_EQ(p.results(1), (QStringList{"1", "2", "2"}));
    EXPECT_EQ(p.results(4), (QStringList{"4", "1", "0"}));
    // The page keeps the best hit counts, four numbers and one extra, and the summary's normal
    // winnings come out at 1000.
    EXPECT_EQ(p.page.iNumeriVincenti, 4);
    EXPECT_EQ(p.page.iExtraVincenti, 1);
    EXPECT_EQ(p.page.Riepilogo().vincite.normali, 1000);

    // Typing alone changes no result.
    p.type({"", "", "", "", ""}, {"", "", "", "", ""});
    EXPECT_EQ(p.column(0).mid(6), (QStringList{"4", "1"}));
    EXPECT_EQ(p.page.iNumeriVincenti, 4);
}

TEST(contSistemiSalvati, LeavingAFieldKeepsItsNumberWithin1To55)
{
    SavedPage p;
    const struct {
        QString typed;
        QString kept;
    } cases[] = {{"", ""}, {"abc", ""}, {"0", "1"}, {"07", "7"}, {"7.9", "7"}, {"12a", "12"}, {"999", "55"}};
    for (const auto& c : cases) {
        QLineEdit* field = p.page.txtExt[2];
        field->setText(c.typed);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
        EXPECT_EQ(field->text(), c.kept) << c.typed.toStdString();
    }
}

TEST(contSistemiSalvati, TheArchivePageHandsOverEachOfTwoDrawsOfOneDay)
{
    // The archive is filled before the page is built, so the year's draw list includes these three
    // draws, two of them on 5 March.
    DrawArchive archive;
    archive.Add("2026-03-04", "21:00:00", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10});
    archive.Add("2026-03-05", "13:00:00", {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20});
    archive.Add("2026-03-05", "21:00:00", {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30});
    SavedPage p;
    // Opened as of 1 June 2026, so 2026 is the first year listed.
    p.page.cboAnno_Open(QDate(2026, 6, 1));
    SaveSystem("A", QDate(2024, 3, 5), "11,12,21,22,23", {ColonnaOrdinata(1, {11, 12, 21, 22, 23})});
    p.page.RefreshData(0);
    // The newest draw of the year is chosen: the page starts checking against it.
    EXPECT_EQ(p.page.cboConcorso->currentText(), QStringLiteral("05/03/2026 - 21:00:00"));

    const auto draw = [](const QString& date, const QString& time, std::array<int, 5> n, std::array<int, 5> e) {
        // Builds the record an archive row hands over: the year from the first four characters of
        // the date, the date, the time, and ten ES01 number fields.
        QVariantMap tag{{"ES01_ANNO", date.left(4).toLongLong()}, {"ES01_DATA", date}, {"ES01_ORA", time}};
        for (int i = 0; i < 5; ++i) {
            tag.insert(QStringLiteral("ES01_NUM%1").arg(i + 1), n[static_cast<size_t>(i)]);
            tag.insert(QStringLiteral("ES01_NUM%1_EXT").arg(i + 1), e[static_cast<size_t>(i)]);
        }
        return tag;
    };
    // The draw is matched by both date and time, so the 13:00 entry is picked. The saved column
    // 11,12,21,22,23 hits 11 and 12, which gives 2.
    HandDrawToCheck(draw("2026-03-05", "13:00:00", {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}), p.page);
    EXPECT_EQ(p.page.cboAnno->currentText(), QStringLiteral("2026"));
    EXPECT_EQ(p.page.cboConcorso->currentText(), QStringLiteral("05/03/2026 - 13:00:00"));
    EXPECT_EQ(p.page.txtNum[0]->text(), QStringLiteral("11"));
    EXPECT_EQ(p.page.txtExt[4]->text(), QStringLiteral("20"));
    EXPECT_EQ(p.column(0).mid(6), (QStringList{"2", "0"}));

    // At 21:00 the numbers 21, 22 and 23 match, which gives 3.
    HandDrawToCheck(draw("2026-03-05", "21:00:00", {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30}), p.page);
    EXPECT_EQ(p.page.cboConcorso->currentText(), QStringLiteral("05/03/2026 - 21:00:00"));
    EXPECT_EQ(p.column(0).mid(6), (QStringList{"3", "0"}));

    // A draw stored after the year was last listed is found all the same.
    archive.Add("2026-03-06", "13:00:00", {11, 12, 21, 22, 23}, {1, 2, 3, 4, 5});
    HandDrawToCheck(draw("2026-03-06", "13:00:00", {11, 12, 21, 22, 23}, {1, 2, 3, 4, 5}), p.page);
    EXPECT_EQ(p.page.cboConcorso->currentText(), QStringLiteral("06/03/2026 - 13:00:00"));
    EXPECT_EQ(p.column(0).mid(6), (QStringList{"5", "0"}));
    EXPECT_EQ(p.page.Riepilogo().vincite.normali, 1000000);
}

TEST(contSistemiSalvati, ChoosingADrawWithoutASelectedSystemChangesNoField)
{
    DrawArchive archive;
    archive.Add("2025-03-04", "21:00:00", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10});
    SavedPage p;
    // Only 2025 has a draw, and the draw combo stays empty until a year is chosen. In the list for
    // 2026, index 1 is 2025.
    p.page.cboAnno_Open(QDate(2026, 6, 1));
    EXPECT_EQ(p.page.cboConcorso->count(), 0);
    // Choosing 2025 fills the draws, but with no system selected the number fields stay empty.
    p.page.SelectAnno(1);
    ASSERT_EQ(p.page.cboConcorso->count(), 1);
    EXPECT_EQ(p.page.txtNum[0]->text(), QString());
    // A year without draws keeps the draws of the last year that had some.
    p.page.SelectAnno(3);
    EXPECT_EQ(p.page.cboConcorso->currentText(), QStringLiteral("04/03/2025 - 21:00:00"));
}

TEST(contSistemiSalvati, EachResizeLogsTheSeparatorsPlaceAndMovesIt)
{
    SavedPage p;
    p.page.resize(PageContainer::kDesignSize);
    p.page.show();
    DebugLogCapture log;
    // Exactly one "iTop: " line is logged per resize. At the design size plus 100 pixels each way
    // the separator moves to y 530, 1011 wide.
    p.page.resize(PageContainer::kDesignSize + QSize(100, 100));
    ASSERT_EQ(log.lines().filter("iTop: ").size(), 1);
    EXPECT_EQ(log.lines().filter("iTop: ").first(), QStringLiteral("iTop: 530"));
    EXPECT_EQ(p.page.LnSisSalv->geometry(), QRect(5, 530, 1011, 1));
}

TEST(contSistemiSalvati, ThePrintButtonsPrintTheSelectedSystemOwnedByTheMainWindow)
{
    SavedPage p;
    TempFolder folder;
    Host main;
    // With ParentWindow set to the Host, the print globals and the print dialog are owned by the
    // host's window.
    p.page.ParentWindow = &main;
    std::vector<ClsColonna> colonne;
    // Twelve columns of i, i+10, i+20, i+30 and i+40, so the last one has Num5 52.
    for (qint64 i = 1; i <= 12; ++i)
        colonne.push_back(ColonnaOrdinata(i, {i, i + 10, i + 20, i + 30, i + 40}));
    SaveSystem("Dodici", QDate(2024, 3, 5), "1,2,3", colonne);
    p.page.RefreshData(0);
    // The fake print dialogs write to a PDF on a 99 by 220 mm portrait page with no margins.
    FakePrintDialogs dialogs(folder.file("schedine.pdf"),
                             QPageLayout(QPageSize(QSizeF(99, 220), QPageSize::Millimeter, QString(),
                                                   QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));

    // Slips: every column from the first, five to a slip.
    p.page.cmdStampaSistema->Push();
    ASSERT_NE(mStampa::VirtualRidotte, nullptr);
    EXPECT_EQ(mStampa::VirtualRidotte->size(), 12);
    EXPECT_EQ(mStampa::VirtualRidotte->at(11).Num5, 52);
    EXPECT_EQ(mStampa::wVirtualPrint, &main.window);
    // Two dialogs are shown, the second owned by the main window. Twelve columns at five per slip
    // make three pages.
    ASSERT_EQ(dialogs.calls.size(), 2);
    EXPECT_EQ(dialogs.calls[1].owner, &main.window);
    EXPECT_EQ(RasterisePdf(folder.file("schedine.pdf"), 20).size(), 3);

    // The summary sheet, cancelled at its page setup; nothing at all without a selection.
    dialogs.acceptPageSetup = false;
    p.page.cmdStampaProspetto->Push();
    EXPECT_EQ(dialogs.calls.size(), 3);
    p.page.grdSistemi->SelectRow(-1);
    EXPECT_FALSE(p.page.cmdStampaProspetto->isEnabled());
    p.page.cmdStampaProspetto->Push();
    EXPECT_EQ(dialogs.calls.size(), 3);
    // The static print globals are reset so that later tests never see this test's objects.
    mStampa::VirtualRidotte = nullptr;
    mStampa::wVirtualPrint = nullptr;
}
