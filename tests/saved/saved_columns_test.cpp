#include "saved_fixture.h"

#include "saved/saved_columns_model.h"
#include "saved/system_check.h"

#include <gtest/gtest.h>

namespace {

QStringList Row(const SavedColumnsModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.index(row, column).data().toString());
    return cells;
}

}  // namespace

TEST(SavedColumns, KeepStoredColumnNumbersOnlyOnceTheyStopRunningInOrder)
{
    SavedColumns colonne;
    colonne.Append(ColonnaOrdinata(1, {1, 2, 3, 4, 5}));
    colonne.Append(ColonnaOrdinata(2, {6, 7, 8, 9, 10}));
    EXPECT_EQ(colonne.NCol(1), 2);
    colonne.Append(ColonnaOrdinata(5, {11, 12, 13, 14, 300}));
    colonne.Append(ColonnaOrdinata(6, {-1, 12, 13, 14, 15}));
    ASSERT_EQ(colonne.Count(), 4);
    EXPECT_EQ(colonne.NCol(0), 1);
    EXPECT_EQ(colonne.NCol(1), 2);
    EXPECT_EQ(colonne.NCol(2), 5);
    EXPECT_EQ(colonne.NCol(3), 6);
    // Numbers the program never stores are held as no number.
    EXPECT_EQ(colonne.Numeri(2)[4], 0);
    EXPECT_EQ(colonne.Numeri(3)[0], 0);
    EXPECT_EQ(colonne.Numeri(1)[2], 8);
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

    model.Carica(key + 100);
    EXPECT_EQ(model.rowCount(), 0);
    model.Carica(key);
    EXPECT_EQ(Row(model, 1).mid(6), (QStringList{"", ""}));
}
