/*
 * Constructs each user record type with no arguments and checks the default of its key, links,
 * numbers, date and text. It also checks that ColonnaOrdinata stores the five given numbers
 * ascending in Num1..Num5 and keeps the ID.
 */
#include "db/records.h"

#include <gtest/gtest.h>

TEST(UserRecords, NewRecordsHoldTheirDefaults)
{
    const SS01_SISTEMI sistema;
    EXPECT_EQ(sistema.SS01_ID, 0);
    // The guarantee index starts at -1, while the other numbers start at 0.
    EXPECT_EQ(sistema.SS01_IDX_GARANZIA, -1);
    EXPECT_EQ(sistema.SS01_SOMMA_MIN_MAX, 0);
    EXPECT_EQ(sistema.SS01_GRUPPO3_MAX, 0);
    EXPECT_FALSE(sistema.SS01_DATA.has_value());
    EXPECT_TRUE(sistema.SS01_NOME.isEmpty());
    EXPECT_FALSE(sistema.ConCondizioni);

    const SS02_COLONNE colonna;
    // The SS02 and SS04 keys and links default to -1, while the SS01, SS03, AL01, AL02 and IM01
    // keys default to 0.
    EXPECT_EQ(colonna.SS02_ID, -1);
    EXPECT_EQ(colonna.SS02_ID_SS01, -1);
    EXPECT_EQ(colonna.SS02_NCOL, 0);
    const SS04_MATRICE matrice;
    EXPECT_EQ(matrice.SS04_ID, -1);
    EXPECT_EQ(matrice.SS04_ID_SS03, -1);
    EXPECT_EQ(matrice.SS04_POS, 0.0);

    EXPECT_EQ(SS03_SISTEMI_MATRICE().SS03_ID, 0);
    EXPECT_EQ(AL01_ALGORITMI().AL01_ID, 0);
    EXPECT_FALSE(AL01_ALGORITMI().AL01_DATA.has_value());
    EXPECT_EQ(AL02_REGOLE().AL02_ID, 0);
    const IM01_IMP_STAMPANTE stampante;
    EXPECT_EQ(stampante.IM01_ID, 0);
    EXPECT_EQ(stampante.IM01_ZOOMX, 0.0);
    EXPECT_EQ(stampante.IM01_EXTRA_X, 0.0);
}

TEST(UserRecords, AColumnHoldsItsValuesInAscendingOrder)
{
    // For example, 40, 3, 17, 55, 9 is stored as 3, 9, 17, 40, 55.
    const ClsColonna colonna = ColonnaOrdinata(7, {40, 3, 17, 55, 9});
    EXPECT_EQ(colonna.ID, 7);
    EXPECT_EQ(colonna.Num1, 3);
    EXPECT_EQ(colonna.Num2, 9);
    EXPECT_EQ(colonna.Num3, 17);
    EXPECT_EQ(colonna.Num4, 40);
    EXPECT_EQ(colonna.Num5, 55);
}
