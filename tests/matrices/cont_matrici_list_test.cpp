/*
 * Tests the list side of the matrices page. It checks how matrices are listed and filtered by
 * guarantee, which row RefreshData selects, how the header fields are filled, corrected on losing
 * focus and saved, and how deleting a matrix asks, reports and removes its columns. Confirmations
 * go through m.dialogs, whose answer field decides the reply and whose calls record each dialog.
 */
#include "archive/archive_grid.h"
#include "common/debug_log.h"
#include "db/user_store.h"
#include "matrici_page_fixture.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Sends the focus-out event straight to the field, so its correction runs without the page being
// shown or focus really moving.
void LoseFocus(QLineEdit* field)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &event);
}

// The five header fields in screen order: name, total, "Garanzia del", "con X numeri", total
// columns.
QStringList Header(const contMatrici& page)
{
    return {page.txtNome->text(), page.txtTotNum->text(), page.txtGarDel->text(), page.txtConXnum->text(),
            page.txtTotCol->text()};
}

}  // namespace

TEST(contMatriciList, ListsByTotalSelectsTheKeyAndFillsTheHeader)
{
    MatriciPage m;
    int refreshes = 0;
    // Counts the AfterRefreshData signals, expected once per RefreshData.
    QObject::connect(&m.page, &contMatrici::AfterRefreshData, [&refreshes] { ++refreshes; });
    const qint64 sette = m.Matrice(QStringLiteral(" Sette 'sette' "), 7, 2);
    const qint64 cinque = m.Matrice(QStringLiteral("Cinque"), 5, 3);
    const qint64 sei = m.Matrice(QStringLiteral("Sei"), 6, 5);
    m.Colonna(sei, 1, {1, 2, 3, 4, 5});
    m.Colonna(sei, 2, {2, 3, 4, 5, 6});

    m.page.RefreshData(sei, {});
    const ArchiveGrid& grid = *m.page.grdSistemi;
    // Rows are ordered by total (5, 6, 7), not by name, because sorting by name would put " Sette
    // 'sette' " first with its leading space. Names are listed as stored, spaces and quotes
    // included.
    EXPECT_EQ(MatriciPage::Cells(grid, 1), (QStringList{"Cinque", "Sei", " Sette 'sette' "}));
    EXPECT_EQ(MatriciPage::Cells(grid, 0),
              (QStringList{QString::number(cinque), QString::number(sei), QString::number(sette)}));
    EXPECT_EQ(grid.Content().headings,
              (QStringList{"ID", "Nome", "Tot.Num.", "Garanzia", "con X num.", "Tot.Col."}));
    // The ID column is present but zero width, so it stays hidden.
    EXPECT_EQ(grid.columnWidth(0), 0);
    EXPECT_EQ(grid.SelectedRow(), 1);
    EXPECT_EQ(Header(m.page), (QStringList{"Sei", "6", "5", "5", "3"}));
    EXPECT_TRUE(m.page.txtNome->isEnabled());
    EXPECT_TRUE(m.page.cmdEliminaSistema->isEnabled());
    EXPECT_EQ(MatriciPage::Cells(*m.page.grdColonne, 0), (QStringList{"1°", "2°"}));
    EXPECT_EQ(refreshes, 1);

    // A key that is not listed selects the first row.
    m.page.RefreshData(12345, {});
    EXPECT_EQ(grid.SelectedRow(), 0);
    EXPECT_EQ(Header(m.page), (QStringList{"Cinque", "5", "3", "3", "3"}));
    EXPECT_EQ(m.page.grdColonne->RowCount(), 0);
    // "Cinque" has no columns, so the position fields are disabled while adding or importing a
    // column stays possible.
    EXPECT_FALSE(m.page.txtNum1->isEnabled());
    EXPECT_TRUE(m.page.cmdNuovaColonna->isEnabled());
    EXPECT_TRUE(m.page.cmdImpColDaFile->isEnabled());
}

TEST(contMatriciList, GuaranteeBoxesFilterTheList)
{
    MatriciPage m;
    m.Matrice(QStringLiteral("due"), 5, 2);
    m.Matrice(QStringLiteral("tre"), 6, 3);
    m.Matrice(QStringLiteral("cinque"), 8, 5);
    m.page.RefreshData(0, {});
    const ArchiveGrid& grid = *m.page.grdSistemi;
    EXPECT_EQ(grid.RowCount(), 3);

    DebugLogCapture log;
    // Push toggles a box. Unticking 3 filters to the guarantees still ticked, which drops both
    // "tre" and "cinque" (guarantee 5).
    m.page.optGar3->Push();
    EXPECT_EQ(MatriciPage::Cells(grid, 1), (QStringList{"due"}));
    EXPECT_TRUE(log.contains(QStringLiteral("SS03_GARANZIA_DEL in (2, 4)")));
    EXPECT_EQ(grid.SelectedRow(), 0);
    EXPECT_EQ(m.page.txtNome->text(), QStringLiteral("due"));

    // Nothing listed: no matrix is current.
    m.page.optGar2->Push();
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(m.page.txtNome->text(), QString());
    EXPECT_FALSE(m.page.txtNome->isEnabled());
    EXPECT_FALSE(m.page.cmdSalvaSistema->isEnabled());
    EXPECT_FALSE(m.page.cmdNuovaColonna->isEnabled());
    EXPECT_FALSE(m.page.cmdImpColDaFile->isEnabled());
    EXPECT_TRUE(m.page.cmdNuovoSistema->isEnabled());

    // Unticking the last box lists every matrix again with all three boxes ticked.
    m.page.optGar4->Push();
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(m.page.optGar2->Value() && m.page.optGar3->Value() && m.page.optGar4->Value());

    // With all three ticked by a box, a guarantee outside 2..4 is left out.
    m.page.optGar2->Push();
    m.page.optGar2->Push();
    EXPECT_EQ(MatriciPage::Cells(grid, 1), (QStringList{"due", "tre"}));
}

TEST(contMatriciList, NewAndSavedHeaders)
{
    MatriciPage m;
    m.page.RefreshData(0, {});
    // With an empty store the new matrix is named "Sistema n.0" and given the defaults 5, 2, 2, 1.
    m.page.NuovoSistema();
    const ArchiveGrid& grid = *m.page.grdSistemi;
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(Header(m.page), (QStringList{"Sistema n.0", "5", "2", "2", "1"}));
    EXPECT_EQ(m.page.grdColonne->RowCount(), 0);
    const qint64 altra = m.Matrice(QStringLiteral("Grande"), 30, 3);
    m.page.NuovoSistema();
    // "Grande" has total 30, so it sorts after both new matrices, which have total 5.
    EXPECT_EQ(MatriciPage::Cells(grid, 1).last(), QStringLiteral("Grande"));
    EXPECT_EQ(MatriciPage::Cells(grid, 1).mid(0, 2),
              (QStringList{"Sistema n.0", QStringLiteral("Sistema n.") + QString::number(altra + 1)}));

    m.page.RefreshData(altra, {});
    m.page.txtNome->setText(QStringLiteral("  Rinominata  "));
    m.page.txtTotNum->setText(QStringLiteral(" 7.9 "));
    m.page.txtGarDel->setText(QStringLiteral("4"));
    m.page.txtConXnum->setText(QStringLiteral("abc"));
    m.page.txtTotCol->setText(QString());
    // On save the name is trimmed, " 7.9 " keeps its whole part 7, and "abc" or an empty field
    // become 0.
    m.page.cmdSalvaSistema->Push();
    // With total 7 the saved row now sorts third, after the two matrices with total 5.
    EXPECT_EQ(grid.SelectedRow(), 2);
    EXPECT_EQ(Header(m.page), (QStringList{"Rinominata", "7", "4", "0", "0"}));
    EXPECT_EQ(MatriciPage::Cells(grid, 5).last(), QStringLiteral("0"));
}

TEST(contMatriciList, HeaderFieldsAreCorrectedWhenTheyLoseTheFocus)
{
    MatriciPage m;
    m.Matrice(QStringLiteral("m"), 7, 3);
    m.page.RefreshData(0, {});
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"0", "1"}, {"9", "5"}, {"2.7", "2"}, {"-3", "1"}, {"05", "5"}, {"x", "1"}, {"", "1"}, {"4", "4"}};
    for (const auto& c : cases) {
        for (QLineEdit* field : {m.page.txtGarDel, m.page.txtConXnum}) {
            field->setText(QString::fromUtf8(c.typed));
            LoseFocus(field);
            EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.typed;
        }
    }
    // The name is trimmed and cut to 255 characters.
    m.page.txtNome->setText(QString(300, u'a') + QStringLiteral("  "));
    LoseFocus(m.page.txtNome);
    EXPECT_EQ(m.page.txtNome->text(), QString(255, u'a'));
    // The total field is not clamped: 99 stays.
    m.page.txtTotNum->setText(QStringLiteral("99"));
    LoseFocus(m.page.txtTotNum);
    EXPECT_EQ(m.page.txtTotNum->text(), QStringLiteral("99"));
}

TEST(contMatriciList, DeletingAMatrixTakesItsColumnsAndConfirmsOnlyWhatHappened)
{
    MatriciPage m;
    const qint64 prima = m.Matrice(QStringLiteral("prima"), 5, 2);
    const qint64 seconda = m.Matrice(QStringLiteral("seconda"), 6, 2);
    m.Colonna(prima, 1, {1, 2, 3, 4, 5});
    m.Colonna(seconda, 1, {1, 2, 3, 4, 6});
    m.page.RefreshData(prima, {});

    // Refusing the confirmation deletes nothing after its single dialog.
    m.dialogs.answer = false;
    m.page.cmdEliminaSistema->Push();
    ASSERT_EQ(m.dialogs.calls.size(), 1);
    EXPECT_EQ(m.dialogs.calls[0].title, QStringLiteral("Elimina Sistema Matrice"));
    EXPECT_EQ(m.dialogs.calls[0].explanation, QStringLiteral("Stai per eliminare questo sistema.\n\n"
                                                             "Se prosegui non potrai più recuperarlo.\n\n"
                                                             "Sicuro di voler cancellare?"));
    EXPECT_EQ(m.database.Count(QStringLiteral("SS03_SISTEMI_MATRICE")), 2);

    // A deletion that fails leaves the matrix and its columns, and says so.
    m.database.Exec(QStringLiteral("create trigger blocca before delete on SS03_SISTEMI_MATRICE "
                                   "begin select raise(abort, 'bloccato'); end"));
    m.dialogs.answer = true;
    m.dialogs.calls.clear();
    m.page.cmdEliminaSistema->Push();
    // The confirmation is the first recorded dialog, and the failure report is the second.
    ASSERT_EQ(m.dialogs.calls.size(), 2);
    EXPECT_EQ(m.dialogs.calls[1].message, QStringLiteral("Eliminazione non riuscita"));
    // The columns survive too, so they and the matrix are removed together or not at all.
    EXPECT_EQ(m.database.Count(QStringLiteral("SS04_MATRICE")), 2);
    EXPECT_EQ(m.page.grdSistemi->RowCount(), 2);

    m.database.Exec(QStringLiteral("drop trigger blocca"));
    m.dialogs.calls.clear();
    m.page.cmdEliminaSistema->Push();
    ASSERT_EQ(m.dialogs.calls.size(), 2);
    EXPECT_EQ(m.dialogs.calls[1].title, QStringLiteral("Sistema Matrice Eliminato"));
    EXPECT_EQ(m.dialogs.calls[1].message, QStringLiteral("Eliminazione terminata"));
    EXPECT_EQ(m.dialogs.calls[1].explanation, QStringLiteral("Il sistema è stato eliminato."));
    // The closing report only informs, so it is not a question.
    EXPECT_FALSE(m.dialogs.calls[1].question);
    EXPECT_EQ(MatriciPage::Cells(*m.page.grdSistemi, 1), QStringList{"seconda"});
    EXPECT_EQ(m.Stored(prima).size(), 0u);
    EXPECT_EQ(m.Stored(seconda).size(), 1u);

    // Deleting the last matrix leaves none current, and only "Nuovo Sistema" stays enabled of
    // these controls.
    m.page.cmdEliminaSistema->Push();
    EXPECT_EQ(m.page.grdSistemi->RowCount(), 0);
    EXPECT_EQ(m.page.grdColonne->RowCount(), 0);
    EXPECT_FALSE(m.page.txtNome->isEnabled());
    EXPECT_FALSE(m.page.cmdEliminaSistema->isEnabled());
    EXPECT_TRUE(m.page.cmdNuovoSistema->isEnabled());
}
