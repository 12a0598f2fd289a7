/*
 * Tests the column editing of the contMatrici page through the MatriciPage fixture. The fixture
 * creates matrices and stored columns, then reads back their numbers (Stored) and positions
 * (Positions) to compare them with the grid. Loading a matrix fills grdColonne in stored position
 * order, and the selected row fills the five number fields. The buttons add, save, move, delete
 * and import columns. Message boxes are recorded in m.dialogs.calls, and FakeFileDialogs answers
 * the file prompt, so each case checks both what was stored and what the user was told.
 */
#include "archive/archive_grid.h"
#include "db/user_store.h"
#include "matrici_page_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/lock_held_elsewhere.h"
#include "support/temp_folder.h"
#include "ui/cust_button.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

namespace {

using Posizioni = std::array<qint64, 5>;

// Writes texts[0..4] into the five number fields in order; texts must hold at least five entries.
void Type(contMatrici& page, const QStringList& texts)
{
    const QList<QLineEdit*> fields{page.txtNum1, page.txtNum2, page.txtNum3, page.txtNum4, page.txtNum5};
    for (int k = 0; k < 5; ++k)
        fields[k]->setText(texts[k]);
}

}  // namespace

// The grid lists the columns by stored position and selects a column by key, enabling up and down
// only where a move is possible.
TEST(contMatriciColumns, GridFollowsTheStoredOrderAndTheSelection)
{
    MatriciPage m;
    const qint64 matrice = m.Matrice(QStringLiteral("m"), 9, 3);
    const qint64 a = m.Colonna(matrice, 1, {1, 2, 3, 4, 5});
    const qint64 b = m.Colonna(matrice, 5, {5, 3, 1, 2, 4});
    const qint64 c = m.Colonna(matrice, 2, {5, 6, 7, 8, 9});
    const qint64 vuota = m.Matrice(QStringLiteral("vuota"), 9, 3);
    // Positions 1, 2 and 5 put a, c and b in the rows, so the first-number column reads 1, 5, 5.
    m.page.RefreshData(matrice, {});
    const ListGrid& grid = *m.page.grdColonne;
    EXPECT_EQ(MatriciPage::Cells(grid, 0), (QStringList{"1°", "2°", "3°"}));
    EXPECT_EQ(MatriciPage::Cells(grid, 1), (QStringList{"1", "5", "5"}));
    QStringList headings;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        headings.append(grid.model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(headings, (QStringList{"Col.", "N.1", "N.2", "N.3", "N.4", "N.5"}));
    EXPECT_EQ(grid.SelectedRow(), 0);
    EXPECT_EQ(m.Fields(), (QStringList{"1", "2", "3", "4", "5"}));

    const struct {
        qint64 key;
        int row;
        bool su, giu;
    } cases[] = {{c, 1, true, true}, {b, 2, true, false}, {a, 0, false, true}, {-1, 0, false, true}, {9999, 0, false, true}};
    for (const auto& k : cases) {
        m.page.CaricaColonneSistema(matrice, k.key);
        EXPECT_EQ(grid.SelectedRow(), k.row) << k.key;
        EXPECT_EQ(m.page.cmdSu->isEnabled(), k.su) << k.key;
        EXPECT_EQ(m.page.cmdGiu->isEnabled(), k.giu) << k.key;
        EXPECT_TRUE(m.page.txtNum1->isEnabled() && m.page.cmdSalvaColonna->isEnabled());
    }
    // Reloading by key does not change the fields: they still show the first row, a.
    EXPECT_EQ(m.Fields(), (QStringList{"1", "2", "3", "4", "5"}));
    m.page.grdColonne->SelectRow(2);
    EXPECT_EQ(m.Fields(), (QStringList{"5", "3", "1", "2", "4"}));

    // A stored position that no field could take is shown whole, and held within the total.
    m.Colonna(matrice, 9, {100, -25, 3, 4, 123456});
    // Position 9 comes last, after 1, 2 and 5, so it is grid row 3.
    m.page.CaricaColonneSistema(matrice, 0);
    m.page.grdColonne->SelectRow(3);
    EXPECT_EQ(m.Fields(), (QStringList{"100", "-25", "3", "4", "123456"}));
    m.page.txtNum5->setText(QStringLiteral("5"));
    m.page.cmdSalvaColonna->Push();
    // With a total of 9, 100 is saved as 9 and -25 as 1; together with 3, 4 and 5 no number
    // repeats, so no message appears.
    EXPECT_EQ(m.Stored(matrice).back(), (Posizioni{9, 1, 3, 4, 5}));
    EXPECT_TRUE(m.dialogs.calls.isEmpty());

    // A matrix without columns: nothing to edit, but columns can be added.
    m.page.RefreshData(vuota, {});
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(m.Fields(), (QStringList{"", "", "", "", ""}));
    for (QWidget* off : std::initializer_list<QWidget*>{m.page.txtNum1, m.page.txtNum5, m.page.cmdSalvaColonna,
                                                        m.page.cmdEliminaColonna, m.page.cmdSu, m.page.cmdGiu})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(m.page.cmdNuovaColonna->isEnabled());
    EXPECT_TRUE(m.page.cmdImpColDaFile->isEnabled());
}

// A new column goes after the last position, and saving clamps each number to 1..total before
// rejecting repeated numbers.
TEST(contMatriciColumns, NewColumnsGoAfterTheLastAndSavesAreClampedAndChecked)
{
    MatriciPage m;
    const qint64 matrice = m.Matrice(QStringLiteral("m"), 40, 3);
    m.Colonna(matrice, 7, {1, 2, 3, 4, 5});
    m.page.RefreshData(matrice, {});
    int columnRefreshes = 0;
    // Counts the grid refreshes: once for the new column and once for the accepted save, while the
    // refused saves add none.
    QObject::connect(&m.page, &contMatrici::AfterRefreshDataColonne, [&columnRefreshes] { ++columnRefreshes; });

    // The new column is stored at 7 + 1 = 8 with the numbers 1 to 5 and becomes the selected row.
    m.page.cmdNuovaColonna->Push();
    EXPECT_EQ(m.Positions(matrice), (std::vector<double>{7, 8}));
    EXPECT_EQ(m.page.grdColonne->SelectedRow(), 1);
    EXPECT_FALSE(m.page.cmdGiu->isEnabled());
    EXPECT_EQ(m.Fields(), (QStringList{"1", "2", "3", "4", "5"}));
    // Adding a column leaves the header's SS03_TOT_COLONNE at the 3 the matrix was created with.
    EXPECT_EQ(m.database.Scalar(QStringLiteral("select SS03_TOT_COLONNE from SS03_SISTEMI_MATRICE")).toInt(), 3);

    // Clamped to 1..40, then refused for the repeated 40.
    Type(m.page, {"60", "70", "3", "4", "5"});
    m.page.cmdSalvaColonna->Push();
    EXPECT_EQ(m.Fields(), (QStringList{"40", "40", "3", "4", "5"}));
    ASSERT_EQ(m.dialogs.calls.size(), 1);
    EXPECT_EQ(m.dialogs.calls[0].title, QStringLiteral("Colonna non valida"));
    EXPECT_EQ(m.dialogs.calls[0].message, QStringLiteral("Colonna con numeri uguali"));
    // The refused save stored nothing: the new column still holds 1 to 5.
    EXPECT_EQ(m.Stored(matrice).back(), (Posizioni{1, 2, 3, 4, 5}));

    Type(m.page, {"5", "3", "x", "-2", "39"});
    m.page.cmdSalvaColonna->Push();
    EXPECT_EQ(m.dialogs.calls.size(), 2);  // 1 and 1 repeat
    Type(m.page, {"5", "3", "1", "2", "39"});
    m.page.cmdSalvaColonna->Push();
    EXPECT_EQ(m.Stored(matrice).back(), (Posizioni{5, 3, 1, 2, 39}));
    EXPECT_EQ(m.Positions(matrice), (std::vector<double>{7, 8}));
    EXPECT_EQ(m.page.grdColonne->SelectedRow(), 1);
    EXPECT_EQ(columnRefreshes, 2);

    // A field leaving the focus is held within the total typed, saved or not.
    m.page.txtTotNum->setText(QStringLiteral("30"));
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"35", "30"}, {"0", "1"}, {"-3", "1"}, {"ab", "1"}, {"", "1"}, {"12", "12"}};
    for (const auto& c : cases) {
        m.page.txtNum3->setText(QString::fromUtf8(c.typed));
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(m.page.txtNum3, &event);
        EXPECT_EQ(m.page.txtNum3->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

// Up and down swap the numbers of two rows but keep the stored positions. A blocked write changes
// nothing, and deleting selects the first row.
TEST(contMatriciColumns, MovesKeepTheSetOfPositionsAndDeletionsSelectTheFirstRow)
{
    MatriciPage m;
    const qint64 matrice = m.Matrice(QStringLiteral("m"), 9, 3);
    m.Colonna(matrice, 1, {1, 2, 3, 4, 5});
    m.Colonna(matrice, 4, {2, 3, 4, 5, 6});
    m.Colonna(matrice, 6, {3, 4, 5, 6, 7});
    m.page.RefreshData(matrice, {});
    m.page.grdColonne->SelectRow(1);

    // Row 1 (first number 2) moves up to row 0 and the selection follows it.
    m.page.cmdSu->Push();
    EXPECT_EQ(MatriciPage::Cells(*m.page.grdColonne, 1), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(m.page.grdColonne->SelectedRow(), 0);
    EXPECT_FALSE(m.page.cmdSu->isEnabled());
    EXPECT_TRUE(m.page.cmdGiu->isEnabled());
    EXPECT_EQ(m.Positions(matrice), (std::vector<double>{1, 4, 6}));

    // Up and down again restore the order; any run of moves keeps the positions 1, 4 and 6.
    m.page.cmdGiu->Push();
    EXPECT_EQ(MatriciPage::Cells(*m.page.grdColonne, 1), (QStringList{"1", "2", "3"}));
    // The last pushes of down come when the selection is already on the last row; the positions
    // never change.
    for (CustButton* move : {m.page.cmdGiu, m.page.cmdSu, m.page.cmdSu, m.page.cmdGiu, m.page.cmdGiu, m.page.cmdGiu}) {
        move->Push();
        EXPECT_EQ(m.Positions(matrice), (std::vector<double>{1, 4, 6}));
    }
    EXPECT_EQ(MatriciPage::Cells(*m.page.grdColonne, 1), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(m.page.grdColonne->SelectedRow(), 2);

    // A move that cannot be written changes nothing stored.
    m.database.Exec(QStringLiteral("create trigger blocca before update on SS04_MATRICE when new.SS04_NUM1 = 3 "
                                   "begin select raise(abort, 'bloccato'); end"));
    m.page.cmdSu->Push();
    EXPECT_EQ(m.Stored(matrice), (std::vector<Posizioni>{{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}, {2, 3, 4, 5, 6}}));
    EXPECT_EQ(m.Positions(matrice), (std::vector<double>{1, 4, 6}));
    m.database.Exec(QStringLiteral("drop trigger blocca"));

    // Deleting the selected last row drops position 6 and selects row 0; the next new column then
    // goes at 4 + 1 = 5.
    m.page.cmdEliminaColonna->Push();
    EXPECT_EQ(m.Positions(matrice), (std::vector<double>{1, 4}));
    EXPECT_EQ(m.page.grdColonne->SelectedRow(), 0);
    m.page.cmdNuovaColonna->Push();
    EXPECT_EQ(m.Positions(matrice), (std::vector<double>{1, 4, 5}));
    for (int i = 0; i < 3; ++i)
        m.page.cmdEliminaColonna->Push();
    EXPECT_EQ(m.page.grdColonne->RowCount(), 0);
    EXPECT_FALSE(m.page.cmdEliminaColonna->isEnabled() || m.page.cmdSu->isEnabled() || m.page.cmdGiu->isEnabled());
    EXPECT_EQ(m.page.grdSistemi->CellText(0, 5), QStringLiteral("3"));
}

// An import reads five numbers per line from the chosen file and appends them after the last
// position. It skips blank lines and counts the lines it cannot use, then reports both counts.
TEST(contMatriciColumns, ImportAppendsTheFileAfterTheLastColumnAndTellsWhatItDid)
{
    MatriciPage m;
    TempFolder folder;
    const qint64 matrice = m.Matrice(QStringLiteral("m"), 9, 3);
    m.Colonna(matrice, 1, {1, 2, 3, 4, 5});
    m.Colonna(matrice, 3, {2, 3, 4, 5, 6});
    m.page.RefreshData(matrice, {});
    m.page.grdColonne->SelectRow(1);

    const QString path = folder.file(QStringLiteral("colonne.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines are separated by \r\n, \n or a lone \r and start after a UTF-8 byte-order mark.
    // Three lines hold five numbers separated by ';', spaces or '-' and are imported at 4, 5 and
    // 6. The header line and the four-field line are the two counted as discarded; the blank line
    // is not counted.
    file.write("\xEF\xBB\xBF" "1;2;3;4;9\r\n\r\nN1,N2,N3,N4,N5\r\n7 8 9 1 2\rfour,3,2,1\n5-4-3-2-1\n");
    file.close();

    FakeFileDialogs files(path);
    m.page.cmdImpColDaFile->Push();
    ASSERT_EQ(files.calls.size(), 1);
    EXPECT_EQ(files.calls[0].title, QStringLiteral("Importa Colonne da file CSV"));
    EXPECT_EQ(files.calls[0].filter, QStringLiteral("CSV File (*.csv *.txt)"));
    EXPECT_EQ(m.Stored(matrice), (std::vector<Posizioni>{
                                     {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 9}, {7, 8, 9, 1, 2}, {5, 4, 3, 2, 1}}));
    EXPECT_EQ(m.Positions(matrice), (std::vector<double>{1, 3, 4, 5, 6}));
    EXPECT_EQ(m.page.grdColonne->RowCount(), 5);
    EXPECT_EQ(m.page.grdColonne->SelectedRow(), 0);
    ASSERT_EQ(m.dialogs.calls.size(), 1);
    EXPECT_EQ(m.dialogs.calls[0].message, QStringLiteral("Importazione terminata"));
    EXPECT_EQ(m.dialogs.calls[0].explanation, QStringLiteral("Colonne importate: 3\n\nRighe scartate: 2"));

    // Cancelled: nothing read, stored or said.
    files.answer.clear();
    m.page.cmdImpColDaFile->Push();
    EXPECT_EQ(m.Stored(matrice).size(), 5u);
    EXPECT_EQ(m.dialogs.calls.size(), 1);

    // A file that cannot be opened is reported.
    files.answer = folder.file(QStringLiteral("manca.csv"));
    m.page.cmdImpColDaFile->Push();
    ASSERT_EQ(m.dialogs.calls.size(), 2);
    EXPECT_EQ(m.dialogs.calls[1].message, QStringLiteral("Impossibile aprire il file"));
    EXPECT_TRUE(m.dialogs.calls[1].explanation.startsWith(files.answer));

    // An import that cannot be stored leaves nothing behind.
    m.database.Exec(QStringLiteral("create trigger blocca before insert on SS04_MATRICE when new.SS04_NUM1 = 7 "
                                   "begin select raise(abort, 'bloccato'); end"));
    files.answer = path;
    m.page.cmdImpColDaFile->Push();
    ASSERT_EQ(m.dialogs.calls.size(), 3);
    EXPECT_EQ(m.dialogs.calls[2].message, QStringLiteral("Importazione non riuscita"));
    EXPECT_EQ(m.Stored(matrice).size(), 5u);

    // An empty file imports nothing and says so.
    const QString empty = folder.file(QStringLiteral("vuoto.txt"));
    QFile(empty).open(QIODevice::WriteOnly);
    files.answer = empty;
    m.page.cmdImpColDaFile->Push();
    EXPECT_EQ(m.dialogs.calls.back().explanation, QStringLiteral("Colonne importate: 0\n\nRighe scartate: 0"));
    EXPECT_EQ(m.Stored(matrice).size(), 5u);
}

// Another program writing to the user database for a moment is waited for: the import stores
// every column of the file and says so.
TEST(contMatriciColumns, ImportWaitsForAWriteLockHeldElsewhereForAMoment)
{
    // A write lock held elsewhere for 300 ms is waited for, so both lines of the file are stored
    // after the existing column.
    MatriciPage m;
    // Opened as the program opens it, with a write-ahead log.
    userDB::uDB().Close();
    ASSERT_TRUE(userDB::uDB().Connect());
    TempFolder folder;
    const qint64 matrice = m.Matrice(QStringLiteral("m"), 9, 3);
    m.Colonna(matrice, 1, {1, 2, 3, 4, 5});
    m.page.RefreshData(matrice, {});

    const QString path = folder.file(QStringLiteral("colonne.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2;3;4;5;6\n7;8;9;1;2\n");
    file.close();

    FakeFileDialogs files(path);
    const LockHeldElsewhere other(userDB::uDB().DatabaseFile(), LockHeldElsewhere::Kind::Write,
                                  std::chrono::milliseconds(300));
    m.page.cmdImpColDaFile->Push();
    ASSERT_EQ(m.dialogs.calls.size(), 1);
    EXPECT_EQ(m.dialogs.calls[0].message, QStringLiteral("Importazione terminata")) << m.dialogs.calls[0].explanation.toStdString();
    EXPECT_EQ(m.Stored(matrice), (std::vector<Posizioni>{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {7, 8, 9, 1, 2}}));
}
