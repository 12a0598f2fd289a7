/*
 * Tests RunArchiveRefresh over FakeArchiveQueries filled by FakeRows::FullArchive. The fake
 * records each query it answers in queries.asked, so the tests can check both the order of the
 * queries and the GridContent each table receives. One test empties each main query in turn and
 * expects the refresh to stop at that table, leaving every later table unset. Another shows that
 * empty rankings leave only their own table without rows while the refresh still completes.
 */
#include "archive/archive_refresh.h"
#include "fake_archive_queries.h"

#include <gtest/gtest.h>

TEST(ArchiveRefresh, FullArchiveFillsEveryTableInOrder)
{
    FakeArchiveQueries queries = FakeRows::FullArchive();
    const ArchiveRefreshResult result = RunArchiveRefresh(queries);

    // The row limits 3000 and 999 are part of the recorded names. The list follows the order in
    // which RunArchiveRefresh asks, so changing the order of the calls in the refresh breaks this
    // expectation.
    EXPECT_EQ(queries.asked, (QStringList{"Estrazioni(3000)", "Ritardatari(999)", "Frequenti(999)", "MediaSomme",
                                          "PariDispari", "Distanze", "Gruppi11", "Gruppi11Tot"}));
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.estrazioni->RowCount(), 3);
    EXPECT_EQ(result.ritardatari->RowCount(), 3);
    EXPECT_EQ(result.frequenti->RowCount(), 3);
    EXPECT_EQ(result.somma->RowCount(), 3);
    EXPECT_EQ(result.somma->Cell(0, 0), QStringLiteral("Max"));
    EXPECT_EQ(result.pariDispari->RowCount(), 2);
    EXPECT_EQ(result.distanze->RowCount(), 3);
    EXPECT_EQ(result.gruppi11->RowCount(), 2);
    EXPECT_EQ(result.gruppi11Tot->RowCount(), 1);
    // These figures are read from the sum and distance rows of FakeRows::FullArchive, so changing
    // those rows changes these values.
    EXPECT_EQ(result.sommaMin, 20);
    EXPECT_EQ(result.sommaMax, 150);
    EXPECT_EQ(result.sommaMedia, 137);
    EXPECT_EQ(result.distanzaMin, 4);
    EXPECT_EQ(result.distanzaMax, 30);
}

TEST(ArchiveRefresh, TheFirstEmptyTableEndsTheRefresh)
{
    struct Case {
        const char* name;
        // Pointer to the member of FakeArchiveQueries that each case clears with .*, so one loop
        // covers every table.
        std::optional<RecordSet> FakeArchiveQueries::*emptied;
        // For example, emptying mediaSomme gives 2: the draws are filled, and the sum table gets
        // its headings but no rows.
        int reached;  // tables filled or set up, in order, before the end
    };
    const std::vector<Case> cases = {
        {"draws", &FakeArchiveQueries::estrazioni, 1},   {"sums", &FakeArchiveQueries::mediaSomme, 2},
        {"even/odd", &FakeArchiveQueries::pariDispari, 3}, {"distances", &FakeArchiveQueries::distanze, 4},
        {"patterns", &FakeArchiveQueries::gruppi11, 5},    {"totals", &FakeArchiveQueries::gruppi11Tot, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeArchiveQueries queries = FakeRows::FullArchive();
        queries.*c.emptied = std::nullopt;
        const ArchiveRefreshResult result = RunArchiveRefresh(queries);

        EXPECT_FALSE(result.complete);
        // The order of this list is the order that reached counts in. The rankings are not in it
        // because an empty ranking does not end the refresh.
        const std::vector<const std::optional<GridContent>*> tables = {
            &result.estrazioni, &result.somma, &result.pariDispari, &result.distanze, &result.gruppi11,
            &result.gruppi11Tot};
        for (int i = 0; i < static_cast<int>(tables.size()); ++i)
            EXPECT_EQ(tables[i]->has_value(), i < c.reached) << i;
        // The table that ended the refresh shows its headings and no row.
        const GridContent& last = **tables[c.reached - 1];
        EXPECT_GT(last.ColumnCount(), 0);
        EXPECT_EQ(last.RowCount(), 0);
        // The rankings exist only once the draws were read, so emptying the draws leaves
        // ritardatari unset. For example, emptying distanze gives reached 4: sommaMedia is set,
        // but distanzaMax is not.
        EXPECT_EQ(result.ritardatari.has_value(), c.reached > 1);
        EXPECT_EQ(result.sommaMedia.has_value(), c.reached > 2);
        EXPECT_EQ(result.distanzaMax.has_value(), c.reached > 4);
    }
}

TEST(ArchiveRefresh, EmptyRankingsEndOnlyThemselves)
{
    FakeArchiveQueries queries = FakeRows::FullArchive();
    // A record set with a column but no rows is a different case from nullopt. In both cases the
    // ranking still gets its headings, 4 and 3 columns, and complete stays true.
    queries.ritardatari = RecordSet({QStringLiteral("ST03_NUMBER")}, {});
    queries.frequenti = std::nullopt;
    const ArchiveRefreshResult result = RunArchiveRefresh(queries);

    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.ritardatari->RowCount(), 0);
    EXPECT_EQ(result.ritardatari->ColumnCount(), 4);
    EXPECT_EQ(result.frequenti->RowCount(), 0);
    EXPECT_EQ(result.frequenti->ColumnCount(), 3);
}
