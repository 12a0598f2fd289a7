/*
 * Checks how ColonneCompatte numbers and stores five-number columns. Append gives each column the
 * id after the last one, while AppendColonna takes the id carried by a ColonnaOrdinata, so later
 * ids continue from it. Copies are checked to stay independent of the list they came from, in both
 * directions. Values are accepted only within a byte's range.
 */
#include "builder/compact_columns.h"
#include "generation_fixture.h"

#include <gtest/gtest.h>

TEST(CompactColumns, NumbersFollowOnUnlessAColumnBringsItsOwn)
{
    ColonneCompatte colonne;
    colonne.Append({1, 2, 3, 4, 5});
    // The column brings id 2, which here matches the next id anyway.
    ASSERT_TRUE(colonne.AppendColonna(ColonnaOrdinata(2, {6, 7, 8, 9, 10})));
    EXPECT_EQ(colonne.ID(1), 2);
    // A stored system whose column numbers have a gap.
    ASSERT_TRUE(colonne.AppendColonna(ColonnaOrdinata(7, {11, 22, 33, 44, 55})));
    // Follows on from the last id, 7, so it gets 8.
    colonne.Append({1, 3, 5, 7, 9});
    // Each record reads as the id followed by the five numbers.
    EXPECT_EQ(Campi(Record(colonne)), (std::vector<std::array<qint64, 6>>{{1, 1, 2, 3, 4, 5},
                                                                          {2, 6, 7, 8, 9, 10},
                                                                          {7, 11, 22, 33, 44, 55},
                                                                          {8, 1, 3, 5, 7, 9}}));
    // A copy keeps its columns whatever happens to the list it came from, and the other way round.
    ColonneCompatte copia = colonne;
    colonne.Clear();
    EXPECT_EQ(copia.size(), 4);
    EXPECT_EQ(copia.ID(2), 7);
    EXPECT_EQ(copia.Numeri(3)[4], 9);
    colonne.Append({1, 2, 3, 4, 5});
    // After Clear, numbering starts again from 1.
    EXPECT_EQ(colonne.ID(0), 1);
    ColonneCompatte altra = copia;
    altra.Append({2, 4, 6, 8, 10});
    copia.Append({5, 6, 7, 8, 9});
    EXPECT_EQ(altra.Numeri(4)[0], 2);
    EXPECT_EQ(copia.Numeri(4)[0], 5);
    EXPECT_EQ(copia.size(), 5);

    ColonneCompatte diversa;
    ASSERT_TRUE(diversa.AppendColonna(ColonnaOrdinata(5, {1, 2, 3, 4, 5})));
    diversa.Append({2, 3, 4, 5, 6});
    // A first column's own id, 5, sets where the following ids continue: the next Append gets 6.
    EXPECT_EQ(diversa.ID(0), 5);
    EXPECT_EQ(diversa.ID(1), 6);

    // The constructor argument sets the first id: by default it is 1, as above, and here it is 0.
    ColonneCompatte matrice(0);
    matrice.Append({1, 2, 3, 4, 5});
    EXPECT_EQ(matrice.At(0).ID, 0);
}

TEST(CompactColumns, AValueThatDoesNotFitInAByteIsRefused)
{
    ColonneCompatte colonne;
    // 256 and -1 are both refused, and a refused column leaves nothing behind, so the list stays
    // empty.
    EXPECT_FALSE(colonne.AppendColonna(ColonnaOrdinata(1, {1, 2, 3, 4, 256})));
    EXPECT_FALSE(colonne.AppendColonna(ColonnaOrdinata(1, {-1, 2, 3, 4, 5})));
    EXPECT_TRUE(colonne.isEmpty());
    // 0 and 255, the ends of a byte's range, are accepted.
    EXPECT_TRUE(colonne.AppendColonna(ColonnaOrdinata(1, {0, 2, 3, 4, 255})));
    EXPECT_EQ(colonne.size(), 1);
}
