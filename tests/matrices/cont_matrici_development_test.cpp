/*
 * Tests the development side of the matrices page: picking numbers on the board, developing the
 * current matrix's columns onto them, and saving the result as a saved system. Each test builds
 * matrices and columns with m.Matrice and m.Colonna and loads one with page.RefreshData. It then
 * picks numbers and pushes buttons. Results are read from the development grid, the labels, the
 * dialogs recorded in m.dialogs and the rows in m.database. AnswerNameDialog is always called
 * before the save push it answers.
 */
#include "archive/archive_grid.h"
#include "db/user_store.h"
#include "matrici_page_fixture.h"
#include "ui/cust_button.h"
#include "ui/m_funz.h"
#include "ui/numbers55_light.h"
#include "ui/w_nome_sistema.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace {

// Seven picks, matching the total of 7 of the "Sette" matrices below. Its first six, or it with 55
// added, give the wrong counts used in the refusal cases.
const QList<qint64> kScelti{3, 8, 15, 22, 30, 41, 50};

}  // namespace

// The total in txtTotNum sets how many numbers a random pick selects. "6.9" picks 6, while an
// empty total, 0 or 80 all pick 55.
TEST(contMatriciDevelopment, RandomPickAndClearFollowTheTotal)
{
    MatriciPage m;
    m.Matrice(QStringLiteral("m"), 5, 2);
    m.page.RefreshData(0, {});
    // Selecting 54 beforehand shows that a random pick replaces the board: the first case still
    // counts exactly 5.
    m.page.oNumeri->SelezionaNumero(54);
    const struct {
        const char* total;
        qint64 picked;
    } cases[] = {{"5", 5}, {"6.9", 6}, {"55", 55}, {"", 55}, {"0", 55}, {"80", 55}, {"1", 1}};
    for (const auto& c : cases) {
        m.page.txtTotNum->setText(QString::fromUtf8(c.total));
        m.page.cmdNumeriCasuali->Push();
        // TotNumSelezionati is read only after GetNumeriStats, so the stats are refreshed first.
        m.page.oNumeri->GetNumeriStats();
        EXPECT_EQ(m.page.oNumeri->TotNumSelezionati, c.picked) << c.total;
        // lbl(8) is the "Numeri selezionati" caption, and it must follow every pick.
        EXPECT_EQ(m.page.lbl(8)->text(), QStringLiteral("Numeri selezionati: ") + QString::number(c.picked));
    }
    m.page.cmdAzzera->Push();
    // An empty board is reported as the one-element list {0}, not as an empty list.
    EXPECT_EQ(m.page.oNumeri->GetNumeriSelezionati(), QList<qint64>{0});
    EXPECT_EQ(m.page.lbl(8)->text(), QStringLiteral("Numeri selezionati: 0"));
}

TEST(contMatriciDevelopment, DevelopsTheMatrixOnThePickedNumbersOrSaysWhyNot)
{
    MatriciPage m;
    const qint64 matrice = m.Matrice(QStringLiteral("Sette"), 7, 3);
    // Column entries are positions into the picked numbers in board order. With kScelti, {1, 2, 3,
    // 4, 7} becomes 3, 8, 15, 22, 50.
    m.Colonna(matrice, 1, {1, 2, 3, 4, 7});
    m.Colonna(matrice, 2, {2, 4, 5, 6, 7});
    // Position order is kept, not sorted: {5, 3, 1, 2, 4} develops to 30, 15, 3, 8, 22, as the
    // third expected row shows.
    m.Colonna(matrice, 3, {5, 3, 1, 2, 4});
    const qint64 altra = m.Matrice(QStringLiteral("Otto"), 8, 3);
    m.page.RefreshData(matrice, {});
    // Saving is disabled until a development exists.
    EXPECT_FALSE(m.page.cmdSalvaSviluppo->isEnabled());

    Pick(m.page, kScelti);
    m.page.cmdSviluppo->Push();
    const ListGrid& grid = *m.page.grdSviluppo;
    EXPECT_EQ(MatriciPage::Cells(grid, 0), (QStringList{"1°", "2°", "3°"}));
    const QStringList expected[] = {{"1°", "3", "8", "15", "22", "50"},
                                    {"2°", "8", "22", "30", "41", "50"},
                                    {"3°", "30", "15", "3", "8", "22"}};
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells.append(grid.CellText(row, column));
        EXPECT_EQ(cells, expected[row]);
    }
    EXPECT_TRUE(m.page.cmdSalvaSviluppo->isEnabled());
    // A successful development opens no dialog.
    EXPECT_TRUE(m.dialogs.calls.isEmpty());

    // A wrong count, or a total that no count meets, keeps the last development.
    const struct {
        QList<qint64> picked;
        const char* total;
    } refused[] = {{kScelti.first(6), "7"}, {kScelti + QList<qint64>{55}, "7"}, {kScelti, "7.5"}};
    for (const auto& r : refused) {
        Pick(m.page, r.picked);
        m.page.txtTotNum->setText(QString::fromUtf8(r.total));
        m.page.cmdSviluppo->Push();
        ASSERT_FALSE(m.dialogs.calls.isEmpty());
        EXPECT_EQ(m.dialogs.calls.back().title, QStringLiteral("Sviluppo Sistema"));
        EXPECT_EQ(m.dialogs.calls.back().message, QStringLiteral("Impossibile continuare"));
        EXPECT_EQ(m.dialogs.calls.back().explanation,
                  QStringLiteral("Il totale numeri selezionati non corrisponde al totale numeri del sistema.\n\n"
                                 "Selezionare un totale di numeri uguale al sistema."));
        // Each refusal leaves the three rows developed earlier.
        EXPECT_EQ(grid.RowCount(), 3);
    }

    // A column with a position beyond the numbers is named, and nothing is developed.
    m.Colonna(matrice, 4, {1, 2, 3, 4, 8});
    // The page is reloaded so that the newly added column 4 is read.
    m.page.RefreshData(matrice, {});
    m.page.txtTotNum->setText(QStringLiteral("7"));
    Pick(m.page, kScelti);
    m.page.cmdSviluppo->Push();
    EXPECT_TRUE(m.dialogs.calls.back().explanation.startsWith(QStringLiteral("La colonna 4° usa la posizione 8,")));
    // Column 1 still holds the first number of each earlier row, so the failed development changed
    // nothing.
    EXPECT_EQ(MatriciPage::Cells(grid, 1), (QStringList{"3", "8", "30"}));

    // Another matrix leaves the development; developing one without columns empties it.
    m.page.RefreshData(altra, {});
    EXPECT_EQ(grid.RowCount(), 3);
    // "Otto" totals 8, so kScelti plus 55 meets the count, and its lack of columns leaves the grid
    // empty.
    Pick(m.page, kScelti + QList<qint64>{55});
    m.page.cmdSviluppo->Push();
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_FALSE(m.page.cmdSalvaSviluppo->isEnabled());
}

TEST(contMatriciDevelopment, SavesTheDevelopmentAsASavedSystem)
{
    MatriciPage m;
    const qint64 matrice = m.Matrice(QStringLiteral("Sette"), 7, 3);
    m.Colonna(matrice, 1, {1, 2, 3, 4, 7});
    m.Colonna(matrice, 2, {5, 3, 1, 2, 4});
    m.page.RefreshData(matrice, {});
    Pick(m.page, kScelti);
    m.page.cmdSviluppo->Push();

    // Cancelled: nothing stored.
    AnswerNameDialog(std::nullopt);
    m.page.cmdSalvaSviluppo->Push();
    EXPECT_EQ(m.database.Count(QStringLiteral("SS01_SISTEMI")), 0);
    // richiesteSistemiSalvati counts what the page asks of its host after a save; it stays 0 when
    // nothing is stored.
    EXPECT_EQ(m.host.richiesteSistemiSalvati, 0);

    // The board changed since the development: the system keeps the numbers it was
    // developed on; "Tot.Colonne" says 10 but two columns were written.
    Pick(m.page, {1, 2});
    m.page.txtTotCol->setText(QStringLiteral("10"));
    m.page.txtConXnum->setText(QStringLiteral("4"));
    QString proposed;
    // The proposed name is captured; the saved name below is the answer with its spaces trimmed.
    AnswerNameDialog(QStringLiteral("  Il mio sistema  "), &proposed);
    m.page.cmdSalvaSviluppo->Push();
    EXPECT_EQ(proposed, QStringLiteral("Sette"));
    ASSERT_EQ(m.database.Count(QStringLiteral("SS01_SISTEMI")), 1);
    std::optional<RecordSet> rs = userDB::GetRs_SS01(0);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_NOME")), QStringLiteral("Il mio sistema"));
    EXPECT_EQ(rs->DateValue(QStringLiteral("SS01_DATA")), QDate::currentDate());
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_TOT_NUMERI")), 7);
    EXPECT_EQ(rs->StringValue(QStringLiteral("SS01_NUMERI")), QStringLiteral("3,8,15,22,30,41,50"));
    // The index is 5 minus "Garanzia del": 5 - 3 = 2.
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_IDX_GARANZIA")), 2);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_GARANZIA_DEL")), 3);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_GARANZIA_CON")), 4);
    // The column count is that of the developed rows (2), not the "10" typed in txtTotCol.
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_TOT_COLONNE")), 2);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("SS01_SOMMA_MIN_VAL")), 100);
    const qint64 key = rs->IntegerValue(QStringLiteral("SS01_ID"));
    // The columns are joined in SS02_NCOL order as "n:num1 ... num5", so one string checks both
    // rows.
    EXPECT_EQ(m.database.Scalar(QStringLiteral("select group_concat(SS02_NCOL || ':' || SS02_NUM1 || ' ' || SS02_NUM2 "
                                               "|| ' ' || SS02_NUM3 || ' ' || SS02_NUM4 || ' ' || SS02_NUM5, '|') "
                                               "from (select * from SS02_COLONNE where SS02_ID_SS01 = ? "
                                               "order by SS02_NCOL)"),
                                {key})
                  .toString(),
              QStringLiteral("1:3 8 15 22 50|2:30 15 3 8 22"));
    EXPECT_EQ(m.host.richiesteSistemiSalvati, 1);
    // Saving stays enabled, so the same development can be saved again.
    EXPECT_TRUE(m.page.cmdSalvaSviluppo->isEnabled());

    // A save that fails writes nothing and says so.
    m.database.Exec(QStringLiteral("create trigger blocca before insert on SS02_COLONNE when new.SS02_NCOL = 2 "
                                   "begin select raise(abort, 'bloccato'); end"));
    AnswerNameDialog(QStringLiteral("secondo"));
    m.page.cmdSalvaSviluppo->Push();
    // Both counts are unchanged from the first save, so the column already written and the system
    // row were undone as well.
    EXPECT_EQ(m.database.Count(QStringLiteral("SS01_SISTEMI")), 1);
    EXPECT_EQ(m.database.Count(QStringLiteral("SS02_COLONNE")), 2);
    ASSERT_FALSE(m.dialogs.calls.isEmpty());
    EXPECT_EQ(m.dialogs.calls.back().message, QStringLiteral("Salvataggio non riuscito"));
    EXPECT_EQ(m.host.richiesteSistemiSalvati, 1);
}

// The saved guarantee is the one the matrix states: "Garanzia del" and "con X numeri" read as
// their leading whole numbers; a count of winning numbers outside "Garanzia del"..5, or no
// guarantee, is saved as none.
TEST(contMatriciDevelopment, TheSavedSystemKeepsTheMatrixsGuaranteeWithItsWinningNumbers)
{
    MatriciPage m;
    const qint64 matrice = m.Matrice(QStringLiteral("Sette"), 7, 3);
    m.Colonna(matrice, 1, {1, 2, 3, 4, 7});
    m.page.RefreshData(matrice, {});
    Pick(m.page, kScelti);
    m.page.cmdSviluppo->Push();
    const struct {
        const char* del;
        const char* con;
        const char* salvata;  // SS01_IDX_GARANZIA, SS01_GARANZIA_DEL, SS01_GARANZIA_CON
    } cases[] = {
        {"3", "5", "2 3 5"},  {"3", "3", "2 3 3"}, {"3", "4.7", "2 3 4"}, {" 3", "5 numeri", "2 3 5"},
        {"3", "2", "2 3 0"},  {"3", "6", "2 3 0"}, {"3", "", "2 3 0"},    {"3", "tutti", "2 3 0"},
        {"5", "5", "0 5 5"},  {"2", "5", "3 2 5"}, {"4", "3", "1 4 0"},   {"1", "5", "-1 0 0"},
        {"", "5", "-1 0 0"},  {"6", "5", "-1 0 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "del \"" << c.del << "\" con \"" << c.con << "\"");
        m.page.txtGarDel->setText(QString::fromUtf8(c.del));
        m.page.txtConXnum->setText(QString::fromUtf8(c.con));
        // Every push needs its own answer, because the name dialog is asked once per save.
        AnswerNameDialog(QStringLiteral("Sviluppo"));
        m.page.cmdSalvaSviluppo->Push();
        EXPECT_EQ(m.database
                      .Scalar(QStringLiteral("select SS01_IDX_GARANZIA || ' ' || SS01_GARANZIA_DEL || ' ' || "
                                             "SS01_GARANZIA_CON from SS01_SISTEMI order by SS01_ID desc limit 1"))
                      .toString(),
                  QString::fromUtf8(c.salvata));
    }
    // Each case stores one row, including those saved with no guarantee.
    EXPECT_EQ(m.database.Count(QStringLiteral("SS01_SISTEMI")), qint64(std::size(cases)));
}
