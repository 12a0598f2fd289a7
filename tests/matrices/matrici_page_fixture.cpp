/*
 * Helpers for the matrix page tests. The constructor opens the page and gives it the fake host as
 * its parent window. Matrice and Colonna insert header and column rows directly through the user
 * store, bypassing the page. The readers return grid cells, stored columns, their ordering
 * positions and the five field texts. Pick drives the numbers board, and AnswerNameDialog answers
 * the modal name dialog from inside its own event loop.
 */
#include "matrici_page_fixture.h"

#include "db/user_store.h"
#include "matrices/matrix_columns.h"
#include "ui/cust_button.h"
#include "ui/list_grid.h"
#include "ui/numbers55_light.h"
#include "ui/w_nome_sistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

MatriciPage::MatriciPage()
{
    page.OpenPage();
    page.ParentWindow = &host;
}

qint64 MatriciPage::Matrice(const QString& nome, qint64 totNumeri, qint64 garanziaDel)
{
    SS03_SISTEMI_MATRICE rec;
    rec.SS03_NOME = nome;
    rec.SS03_TOT_NUMERI = totNumeri;
    rec.SS03_GARANZIA_DEL = garanziaDel;
    // The guarantee's "with" value is set equal to its "of" value. The column total is always 3,
    // whatever number of columns is inserted later.
    rec.SS03_GARANZIA_CON = garanziaDel;
    rec.SS03_TOT_COLONNE = 3;
    // The key stays -1 if the insert fails. EXPECT_TRUE records that failure but lets the test go
    // on.
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS03(rec, &key));
    return key;
}

qint64 MatriciPage::Colonna(qint64 idMatrice, double pos, std::array<qint64, 5> posizioni)
{
    SS04_MATRICE rec;
    rec.SS04_ID_SS03 = idMatrice;
    rec.SS04_POS = pos;
    ImpostaPosizioni(rec, posizioni);
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS04(rec, &key));
    return key;
}

QStringList MatriciPage::Cells(const ListGrid& grid, int column)
{
    QStringList cells;
    // Rows are read from the first onward, so the list order is the grid's display order.
    for (int row = 0; row < grid.RowCount(); ++row)
        cells.append(grid.CellText(row, column));
    return cells;
}

std::vector<std::array<qint64, 5>> MatriciPage::Stored(qint64 idMatrice) const
{
    std::vector<std::array<qint64, 5>> list;
    // Columns are collected through the callback in the order the store hands them over.
    EXPECT_TRUE(userDB::GetRs_SS04(idMatrice, 0, [&](const SS04_MATRICE& c) { list.push_back(PosizioniDi(c)); }));
    return list;
}

std::vector<double> MatriciPage::Positions(qint64 idMatrice) const
{
    std::vector<double> list;
    EXPECT_TRUE(userDB::GetRs_SS04(idMatrice, 0, [&](const SS04_MATRICE& c) { list.push_back(c.SS04_POS); }));
    return list;
}

QStringList MatriciPage::Fields() const
{
    QStringList texts;
    for (const QLineEdit* field : {page.txtNum1, page.txtNum2, page.txtNum3, page.txtNum4, page.txtNum5})
        texts.append(field->text());
    return texts;
}

void Pick(contMatrici& page, const QList<qint64>& numeri)
{
    // The board is cleared first, so the new picks replace earlier ones instead of adding to them.
    page.cmdAzzera->Push();
    for (const qint64 n : numeri)
        page.oNumeri->SelezionaNumero(n);
    // The label is refreshed after all numbers are selected, so the page shows the new count.
    page.AggiornaLabel();
}

void AnswerNameDialog(std::optional<QString> name, QString* proposed)
{
    // A zero-delay timer fires only once the event loop turns, which happens inside the modal
    // dialog's own loop. So this must be called before the push that opens the dialog.
    QTimer::singleShot(0, [name, proposed] {
        auto* dialog = qobject_cast<wNomeSistema*>(QApplication::activeModalWidget());
        // ASSERT_TRUE inside the lambda only returns from the lambda. A missing dialog is recorded
        // as a failure, and nothing else is touched.
        ASSERT_TRUE(dialog);
        if (proposed)
            *proposed = dialog->txtNome->text();
        // Without a name, the dialog's close button is pushed, which cancels the save.
        if (!name) {
            dialog->cmdClose->Push();
            return;
        }
        dialog->txtNome->setText(*name);
        dialog->cmdSalva->Push();
    });
}
