/*
 * Checks ColonneMatrice, the page's in-memory list of a matrix's stored columns. A varied set of
 * records is appended, and each record, position and key lookup must come back unchanged. Clear
 * must empty the list and switch it to another matrix. Also checks ModelloColonneMatrice, the grid
 * model that gets a row's five positions from a callback: the test covers its ordinals, cell
 * texts, alignment, headers and emptying.
 */
#include "matrices/matrix_columns.h"
#include "matrices/matrix_grid_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SS04_MATRICE Colonna(qint64 id, double pos, PosizioniColonna p)
{
    SS04_MATRICE rec;
    rec.SS04_ID = id;
    rec.SS04_ID_SS03 = 77;
    rec.SS04_POS = pos;
    ImpostaPosizioni(rec, p);
    return rec;
}

// Campi compares the key, the matrix key and the five positions. The ordering position, a double,
// is checked separately with EXPECT_DOUBLE_EQ.
std::vector<qint64> Campi(const SS04_MATRICE& c)
{
    const PosizioniColonna p = PosizioniDi(c);
    return {c.SS04_ID, c.SS04_ID_SS03, p[0], p[1], p[2], p[3], p[4]};
}

}  // namespace

// Keys and ordering positions held as runs, positions in a byte where they fit: whatever
// the stored values, every column comes back as stored and is found by its key.
TEST(MatrixColumns, EveryColumnComesBackAsStoredAndIsFoundByItsKey)
{
    const std::vector<SS04_MATRICE> stored{
        Colonna(10, 1, {1, 2, 3, 4, 5}),
        Colonna(11, 2, {5, 3, 1, 2, 4}),
        Colonna(12, 3, {0, 255, 3, 4, 5}),
        Colonna(40, 4, {1, 2, 3, 4, 5}),                 // a key after a gap
        Colonna(41, 9, {-1, 2, 3, 4, 256}),              // a position after a gap; outside a byte
        Colonna(42, 10, {999999999999999999, 1, 2, 3, 4}),
        Colonna(43, 11, {1, 1, 1, 1, 1}),
        Colonna(5, 11, {2, 3, 4, 5, 6}),                 // a moved column: equal position, older key
        Colonna(6, 12.5, {7, 8, 9, 10, 11}),
        Colonna(7, 13.5, {12, 13, 14, 15, 16}),
    };
    ColonneMatrice colonne;
    // Clear sets the matrix key before any column is appended.
    colonne.Clear(77);
    for (const SS04_MATRICE& c : stored)
        colonne.Append(c);

    ASSERT_EQ(colonne.size(), static_cast<qint64>(stored.size()));
    EXPECT_EQ(colonne.IdMatrice(), 77);
    for (qint64 i = 0; i < colonne.size(); ++i) {
        const SS04_MATRICE& atteso = stored[static_cast<size_t>(i)];
        EXPECT_EQ(Campi(colonne.Record(i)), Campi(atteso)) << "column " << i;
        EXPECT_DOUBLE_EQ(colonne.Pos(i), atteso.SS04_POS) << "column " << i;
        EXPECT_EQ(colonne.IndiceDi(atteso.SS04_ID), i) << "key " << atteso.SS04_ID;
    }
    // The absent keys lie just outside each run of stored keys (5-7, 10-12 and 40-43), plus 0 and
    // -1.
    for (const qint64 assente : {0, 4, 8, 9, 13, 39, 44, -1})
        EXPECT_EQ(colonne.IndiceDi(assente), -1) << "key " << assente;

    // Clearing to another matrix must also drop the key lookup, so key 10 is no longer found.
    colonne.Clear(78);
    EXPECT_TRUE(colonne.isEmpty());
    EXPECT_EQ(colonne.IdMatrice(), 78);
    EXPECT_EQ(colonne.IndiceDi(10), -1);
}

TEST(MatrixColumns, TheGridShowsOrdinalsAndValuesOnDemand)
{
    ModelloColonneMatrice model;
    EXPECT_EQ(model.rowCount(), 0);
    // Three million rows go through a callback, not through stored records. For the last row,
    // 3478760 % 55 is 10, so its first position shows 11.
    model.Mostra(3478761, [](qint64 riga) { return PosizioniColonna{riga % 55 + 1, 2, 3, 4, 55}; });
    ASSERT_EQ(model.rowCount(), 3478761);
    ASSERT_EQ(model.columnCount(), 6);
    const auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    // The first column shows the row number plus one, followed by a degree sign.
    EXPECT_EQ(cell(0, 0), QStringLiteral("1°"));
    EXPECT_EQ(cell(3478760, 0), QStringLiteral("3478761°"));
    EXPECT_EQ(cell(3478760, 1), QString::number(3478760 % 55 + 1));
    EXPECT_EQ(cell(3478760, 5), QStringLiteral("55"));
    // The ordinal column is right-aligned and the position columns are centred. Only the
    // horizontal bits are compared.
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    EXPECT_EQ(model.index(0, 3).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignHCenter));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Col."));
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("N.5"));
    model.Svuota();
    EXPECT_EQ(model.rowCount(), 0);
}
