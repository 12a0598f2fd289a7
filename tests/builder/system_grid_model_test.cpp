/*
 * Tests the model that shows built columns as a grid. Riempi copies a ColonneCompatte list into
 * rows. Each row gives the column's index, its five numbers and statistics computed from them,
 * under fixed headings, widths and alignment. The cells are read back through data(), as a view
 * would read them.
 */
#include "builder/system_grid_model.h"

#include <gtest/gtest.h>

namespace {

// Collects the display text of every cell in row r, in column order, so a whole row compares as
// one list.
QStringList riga(const ModelloSistema& modello, int r)
{
    QStringList celle;
    for (int c = 0; c < modello.columnCount(); ++c)
        celle.append(modello.data(modello.index(r, c)).toString());
    return celle;
}

// Builds the expected cells from UTF-8 literals so that the ° and the heading symbols compare
// equal.
QStringList testi(std::initializer_list<const char*> celle)
{
    QStringList lista;
    for (const char* cella : celle)
        lista.append(QString::fromUtf8(cella));
    return lista;
}

}  // namespace

TEST(SystemGridModel, EachRowShowsTheColumnAndItsStatistics)
{
    // After the numbers come the sum, evens, odds, Ⅱ, ↓, ↑ and the count in each range of eleven.
    // For example, {11, 12, 22, 23, 45} gives Ⅱ 2 (11 and 22), smallest gap 1, largest gap 22 (45
    // − 23) and range counts 1, 2, 1, 0, 1.
    const struct {
        ClsColonna colonna;
        QStringList celle;
    } casi[] = {
        {ColonnaOrdinata(1, {1, 2, 3, 4, 5}),
         testi({"1°", "1", "2", "3", "4", "5", "15", "2", "3", "0", "1", "1", "5", "0", "0", "0", "0"})},
        {ColonnaOrdinata(2, {11, 22, 33, 44, 55}),
         testi({"2°", "11", "22", "33", "44", "55", "165", "2", "3", "5", "11", "11", "1", "1", "1", "1", "1"})},
        {ColonnaOrdinata(3, {1, 2, 3, 4, 55}),
         testi({"3°", "1", "2", "3", "4", "55", "65", "2", "3", "1", "1", "51", "4", "0", "0", "0", "1"})},
        {ColonnaOrdinata(4, {11, 12, 22, 23, 45}),
         testi({"4°", "11", "12", "22", "23", "45", "113", "2", "3", "2", "1", "22", "1", "2", "1", "0", "1"})},
        {ColonnaOrdinata(1234, {33, 34, 44, 45, 55}),
         testi({"1234°", "33", "34", "44", "45", "55", "211", "2", "3", "3", "1", "10", "0", "0", "1", "2", "2"})},
    };
    ColonneCompatte colonne;
    for (const auto& caso : casi)
        ASSERT_TRUE(colonne.AppendColonna(caso.colonna));
    ModelloSistema modello;
    modello.Riempi(colonne);
    ASSERT_EQ(modello.rowCount(), 5);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(riga(modello, r), casi[r].celle) << "row " << r;
}

TEST(SystemGridModel, HeadingsWidthsAndAlignment)
{
    ModelloSistema modello;
    QStringList intestazioni;
    for (int c = 0; c < modello.columnCount(); ++c)
        intestazioni.append(modello.headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(intestazioni, testi({"Col.", "N.1", "N.2", "N.3", "N.4", "N.5", "∑", "Par.", "Dis.", "Ⅱ", "↓", "↑",
                                   "1-11", "12-22", "23-33", "34-44", "45-55"}));
    int totale = 0;
    for (const int larghezza : ModelloSistema::kLarghezze)
        totale += larghezza;
    // The widths in kLarghezze must add up to 658.
    EXPECT_EQ(totale, 658);

    ColonneCompatte colonne;
    colonne.Append({1, 2, 3, 4, 5});
    modello.Riempi(colonne);
    auto allineamento = [&](int c) {
        return modello.data(modello.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    // Only the index column is right-aligned. The mask drops any vertical flags carried in the
    // role's value.
    EXPECT_EQ(allineamento(0), Qt::AlignRight);
    for (int c = 1; c < modello.columnCount(); ++c)
        EXPECT_EQ(allineamento(c), Qt::AlignHCenter) << c;
}

TEST(SystemGridModel, FillingReplacesTheRowsAndAnEmptyListEmptiesTheGrid)
{
    ColonneCompatte colonne;
    for (quint8 i = 1; i <= 40; ++i)
        colonne.Append({i, quint8(i + 1), quint8(i + 2), quint8(i + 3), quint8(i + 4)});
    ModelloSistema modello;
    modello.Riempi(colonne);
    // Filling twice with the same list still gives 40 rows, so Riempi replaces the rows rather
    // than appending to them.
    modello.Riempi(colonne);
    EXPECT_EQ(modello.rowCount(), 40);
    EXPECT_EQ(modello.data(modello.index(39, 0)).toString(), QStringLiteral("40°"));
    // The grid keeps what it shows when the list changes afterwards.
    colonne.Clear();
    EXPECT_EQ(modello.rowCount(), 40);
    modello.Riempi(colonne);
    EXPECT_EQ(modello.rowCount(), 0);
    modello.Riempi(ColonneCompatte());
    EXPECT_EQ(modello.rowCount(), 0);
    // An index past the rows yields an invalid QVariant, not empty text.
    EXPECT_FALSE(modello.data(modello.index(0, 0)).isValid());
}
