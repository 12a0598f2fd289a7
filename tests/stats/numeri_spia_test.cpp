// The spy window's tables: the draw list, the sympathetic rows, their stars and what the
// import buttons send and say.
#include "db/stats_queries.h"
#include "stats/numeri_spia.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>

TEST(NumeriSpia, DrawListHoldsDateTimeAndPlainNumbersNewestFirst)
{
    StatsArchive archive;
    archive.AddDraw(QDate(2024, 3, 1), QStringLiteral("13:00:00"), {7, 12, 33, 41, 5});
    archive.AddDraw(QDate(2024, 3, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 55});
    // The query named by kEstrazioni feeds the draw list.
    const GridContent draws = NumeriSpia::Estrazioni(mDB::GetRs_ESXX(archive.db(), NumeriSpia::kEstrazioni));
    EXPECT_EQ(draws.headings, (QStringList{"Estrazione", "Ora", "N.1", "N.2", "N.3", "N.4", "N.5"}));
    EXPECT_EQ(draws.columnWidths, QStringLiteral("85,85,*"));
    ASSERT_EQ(draws.RowCount(), 2);
    // The later time of the same day comes first. The numbers are sorted ascending, so 7, 12, 33,
    // 41, 5 shows as 5, 7, 12, 33, 41.
    EXPECT_EQ(draws.cells[0], (QStringList{"01/03/2024", "20:00:00", "1", "2", "3", "4", "55"}));
    EXPECT_EQ(draws.cells[1], (QStringList{"01/03/2024", "13:00:00", "5", "7", "12", "33", "41"}));
    // Each row's tag keeps its record's fields. The older draw, inserted first, has counter 1.
    EXPECT_EQ(draws.Tag(1).value(QStringLiteral("ES01_COUNTER")).toLongLong(), 1);
    EXPECT_TRUE(draws.Tag(1).contains(QStringLiteral("ES04_SOMMA")));
    // With no record set, the draw list has no rows.
    EXPECT_EQ(NumeriSpia::Estrazioni(std::nullopt).RowCount(), 0);
}

TEST(NumeriSpia, SympatheticRowsHoldEachNumbersFiveAndTheirTotal)
{
    StatsArchive archive;
    archive.AddDraw(QDate(2024, 3, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5});
    archive.AddDraw(QDate(2024, 3, 2), QStringLiteral("20:00:00"), {1, 20, 30, 40, 50});
    archive.AddDraw(QDate(2024, 3, 3), QStringLiteral("20:00:00"), {6, 20, 31, 41, 51});
    // There is one row per number of the given draw, in the given order.
    const GridContent simp = NumeriSpia::Simpatici(archive.db(), {1, 20, 30, 40, 50});
    EXPECT_EQ(simp.headings,
              (QStringList{"Tipo", "Numero", "Simp.1", "Simp.2", "Simp.3", "Simp.4", "Simp.5", "Valutazione"}));
    ASSERT_EQ(simp.RowCount(), 5);
    // 1 is followed by draws 2 and 3: 20 twice, the others once.
    EXPECT_EQ(simp.cells[0], (QStringList{"N.1", "1", "20", "1", "6", "30", "31", "6"}));
    // 50 stands only in draw 2, followed by draw 3.
    EXPECT_EQ(simp.cells[4], (QStringList{"N.5", "50", "6", "20", "31", "41", "51", "5"}));
    // Nothing follows the newest draw.
    const GridContent newest = NumeriSpia::Simpatici(archive.db(), {6, 20, 31, 41, 51});
    // A number from the newest draw has no following draw, so every cell and the total are 0.
    EXPECT_EQ(newest.cells[0], (QStringList{"N.1", "6", "0", "0", "0", "0", "0", "0"}));
}

TEST(NumeriSpia, StarsCountTensFromNinety)
{
    // Below 90 there are no stars. From 90 there is one star per ten, up to five from 130.
    const std::pair<qint64, int> bands[] = {{0, 0},    {89, 0},   {90, 1},   {99, 1},   {100, 2},
                                            {109, 2},  {110, 3},  {120, 4},  {129, 4},  {130, 5},
                                            {1000, 5}};
    for (const auto& [total, stars] : bands)
        EXPECT_EQ(NumeriSpia::Stelle(total), stars) << total;
}

TEST(NumeriSpia, ImportTakesOnlyBoardNumbersAndSaysWhichInColumnOrder)
{
    GridContent simp = NumeriSpia::SimpaticiLayout();
    // The zeros in the Simp cells stand for empty places.
    simp.AddRow({"N.1", "3", "7", "12", "33", "41", "5", "98"}, {});
    simp.AddRow({"N.2", "9", "0", "0", "0", "0", "0", "0"}, {});
    simp.AddRow({"N.3", "9", "14", "0", "0", "0", "0", "1"}, {});
    const struct {
        int row;
        QList<qint64> numbers;
        QString caption;
    } cases[] = {
        {0, {7, 12, 33, 41, 5}, QStringLiteral("Importa [7-12-33-41-5] nel sistema")},
        {1, {}, QStringLiteral("Importa simpatici nel sistema")},
        {2, {14}, QStringLiteral("Importa [14] nel sistema")},
    };
    for (const auto& c : cases) {
        // Zeros are skipped and the column order is kept, so 5 stays last. A row of zeros sends
        // nothing.
        EXPECT_EQ(NumeriSpia::NumeriDaImportare(simp, c.row), c.numbers) << c.row;
        // The numbers are joined with "-" inside brackets. An empty list gives the plain caption.
        EXPECT_EQ(NumeriSpia::CaptionImporta(c.numbers), c.caption) << c.row;
    }
}
