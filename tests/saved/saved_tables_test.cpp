/*
 * Tests the SavedTables builders of GridContent. One lists saved systems, newest save day first
 * and by key within a day, at most 3000 of them. One turns a check's counts into a table with a
 * row per points, and one lays out the played numbers in a single row.
 */
#include "saved_fixture.h"

#include "saved/saved_tables.h"

#include <gtest/gtest.h>

TEST(SavedTables, ListsTheLatestSaveDayFirstAndByKeyWithinADay)
{
    UserDatabase db;
    const qint64 first = SaveSystem(QStringLiteral("Primo"), QDate(2024, 3, 5), QStringLiteral("1,2,3,4,5"),
                                    {ColonnaOrdinata(1, {1, 2, 3, 4, 5})});
    const qint64 older = SaveSystem(QStringLiteral("Vecchio"), QDate(2023, 12, 31), QString(), {});
    const qint64 second = SaveSystem(QStringLiteral("Secondo"), QDate(2024, 3, 5), QStringLiteral("6,7,8,9,10"), {});
    // A row holding only the key 99, with no date or name.
    db.Exec(QStringLiteral("insert into SS01_SISTEMI (SS01_ID) values (99)"));

    const GridContent content = SavedTables::Sistemi();
    EXPECT_EQ(content.headings, (QStringList{"ID", "Data", "Nome", "Tot.Numeri", "Garanzia del", "con X numeri",
                                             "Tot.Colonne"}));
    // The key column gets width 0 and the name column "*".
    EXPECT_EQ(content.columnWidths, QStringLiteral("0,80,*,100,100,100,100"));
    ASSERT_EQ(content.RowCount(), 4);
    // Expected order is Primo, Secondo, Vecchio and then the keyless row. Same-day rows follow key
    // order, and the row without a date comes last. Tot.Numeri is 5 because SaveSystem counts
    // commas plus one, and Tot.Colonne is 1.
    EXPECT_EQ(content.cells[0], (QStringList{QString::number(first), "05/03/2024", "Primo", "5", "5", "5", "1"}));
    EXPECT_EQ(content.Cell(1, 0), QString::number(second));
    EXPECT_EQ(content.Cell(2, 0), QString::number(older));
    // A row holding nothing but its key: no date, no name, zeros.
    EXPECT_EQ(content.cells[3], (QStringList{"99", "", "", "0", "0", "0", "0"}));

    // Each row carries every column of its system.
    const QVariantMap& tag = content.Tag(0);
    EXPECT_EQ(tag.value(QStringLiteral("SS01_NUMERI")).toString(), QStringLiteral("1,2,3,4,5"));
    EXPECT_EQ(tag.value(QStringLiteral("SS01_ID")).toLongLong(), first);
    EXPECT_TRUE(tag.contains(QStringLiteral("SS01_GRUPPO3_NUMS")));
    EXPECT_TRUE(tag.contains(QStringLiteral("SS01_Grp_45_55_MAX")));
}

TEST(SavedTables, ListsAtMost3000Systems)
{
    UserDatabase db;
    // Inserts keys 1 to 3001 on the same day. Only 3000 come back, the last being key 3000, so key
    // 3001 is the one left out.
    db.Exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3001)\n"
                           "insert into SS01_SISTEMI (SS01_ID, SS01_DATA, SS01_NOME) select i, '2024-01-01', 'S' from n"));
    const GridContent content = SavedTables::Sistemi();
    ASSERT_EQ(content.RowCount(), 3000);
    EXPECT_EQ(content.Cell(2999, 0), QStringLiteral("3000"));
}

TEST(SavedTables, TheResultsTableHasARowPerPointsAndThePlayedNumbersOneRow)
{
    EsitoVerifica esito;
    // Index i of each list is the count for i points. Row 2 reads "2", "2", "1".
    esito.colonneNormali = {4, 3, 2, 1, 0, 0};
    esito.colonneExtra = {7, 2, 1, 0, 0, 0};
    const GridContent risultati = SavedTables::Risultati(esito);
    EXPECT_EQ(risultati.headings, (QStringList{"Punti", "Vincite Normali", "Vincite Extra"}));
    ASSERT_EQ(risultati.RowCount(), 6);
    EXPECT_EQ(risultati.cells[0], (QStringList{"0", "4", "7"}));
    EXPECT_EQ(risultati.cells[2], (QStringList{"2", "2", "1"}));
    EXPECT_EQ(risultati.cells[5], (QStringList{"5", "0", "0"}));

    // One row with a 25-pixel column per played number.
    const GridContent giocati = SavedTables::NumeriGiocatiRiga({"3", "17", "40"});
    EXPECT_EQ(giocati.ColumnCount(), 3);
    EXPECT_EQ(giocati.columnWidths, QStringLiteral("25,25,25"));
    ASSERT_EQ(giocati.RowCount(), 1);
    EXPECT_EQ(giocati.cells[0], (QStringList{"3", "17", "40"}));
}
