/*
 * Tests how a system's stored columns are loaded and shown. CaricaColonne fills a ColonneCompatte
 * from SS02 records, and SavedColumnsModel lays them out as grid rows. The results of
 * VerificaColonne are then placed into those same rows. Each test opens its own UserDatabase, and
 * the second one stores systems through SaveSystem.
 */
#include "saved_fixture.h"

#include "saved/saved_columns.h"
#include "saved/saved_columns_model.h"
#include "saved/system_check.h"

#include <gtest/gtest.h>

namespace {

// Collects the display text of every column of one model row, so a whole row can be compared as
// one list.
QStringList Row(const SavedColumnsModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.index(row, column).data().toString());
    return cells;
}

}  // namespace

TEST(SavedColumns, EveryStoredColumnKeepsItsRowAndItsNumberEvenWithValuesNeverWritten)
{
    UserDatabase db;
    const struct {
        qint64 ncol;
        std::array<qint64, 5> n;
    } rows[] = {{1, {1, 2, 3, 4, 5}}, {2, {6, 7, 8, 9, 10}}, {5, {11, 12, 13, 14, 300}}, {6, {-1, 12, 13, 14, 15}}};
    for (const auto& row : rows) {
        SS02_COLONNE rec;
        rec.SS02_ID_SS01 = 7;
        rec.SS02_NCOL = row.ncol;
        rec.SS02_NUM1 = row.n[0];
        rec.SS02_NUM2 = row.n[1];
        rec.SS02_NUM3 = row.n[2];
        rec.SS02_NUM4 = row.n[3];
        rec.SS02_NUM5 = row.n[4];
        ASSERT_TRUE(userDB::Insert_SS02(rec));
    }
    ColonneCompatte colonne;
    CaricaColonne(7, colonne);
    ASSERT_EQ(colonne.size(), 4);
    // ID(k) gives the stored number of the k-th loaded column (2, 5, 6), so positions follow load
    // order, not the stored numbers.
    EXPECT_EQ(colonne.ID(1), 2);
    EXPECT_EQ(colonne.ID(2), 5);
    EXPECT_EQ(colonne.ID(3), 6);
    // 300 and -1 are read back as 0. The second row {6, 7, 8, 9, 10} gives 8 at index 2.
    EXPECT_EQ(colonne.Numeri(2)[4], 0);
    EXPECT_EQ(colonne.Numeri(3)[0], 0);
    EXPECT_EQ(colonne.Numeri(1)[2], 8);

    // System 8 has no columns. The container filled above comes back empty, so loading replaces
    // what was there.
    CaricaColonne(8, colonne);
    EXPECT_TRUE(colonne.isEmpty());
}

TEST(SavedColumns, TheGridShowsTheKthColumnInRowKWhateverItsStoredNumber)
{
    UserDatabase db;
    const qint64 key = SaveSystem(QStringLiteral("Con buchi"), QDate(2024, 3, 5), QStringLiteral("1,2,3,4,5,6,7"),
                                  {ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {2, 3, 4, 5, 6}), ColonnaOrdinata(5, {3, 4, 5, 6, 7})});
    SaveSystem(QStringLiteral("Altro"), QDate(2024, 3, 5), QStringLiteral("8,9,10,11,12"), {ColonnaOrdinata(1, {8, 9, 10, 11, 12})});

    SavedColumnsModel model;
    model.Carica(key, 3);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.IdSistema(), key);
    // Row 2 holds the column stored as 5, labelled "5°". The last two cells stay empty until
    // results are shown.
    EXPECT_EQ(Row(model, 0), (QStringList{"1°", "1", "2", "3", "4", "5", "", ""}));
    EXPECT_EQ(Row(model, 2), (QStringList{"5°", "3", "4", "5", "6", "7", "", ""}));
    EXPECT_EQ(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Ris."));
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));

    // The hits of a check land in the row of the column that has them.
    const EsitoVerifica esito = VerificaColonne(model.Colonne(), DrawnSet::FromFields({"5", "6", "7", "", ""}),
                                                DrawnSet::FromFields({"1", "", "", "", ""}));
    model.MostraEsiti(esito.esiti);
    EXPECT_EQ(Row(model, 0).mid(6), (QStringList{"1", "1"}));
    EXPECT_EQ(Row(model, 2).mid(6), (QStringList{"3", "0"}));

    // An unknown key empties the model. Reloading the real key clears the results shown before.
    model.Carica(key + 100);
    EXPECT_EQ(model.rowCount(), 0);
    model.Carica(key);
    EXPECT_EQ(Row(model, 1).mid(6), (QStringList{"", ""}));
}
