/*
 * Checks the archive refresh against a draw archive created in a temporary folder with the seed
 * archive's schema. Each test builds a FixtureArchive, whose constructor creates the database file
 * and its tables, then adds draws, statistics rows, per-number rows and the totals row through the
 * core's insert helpers. RunArchiveRefresh then reads everything through ArchiveDbQueries, and the
 * test compares the grids and aggregates with values worked out from the inserted numbers. Further
 * cases cover an empty archive and the 3000-row limit of the draw grid.
 */
#include "archive/archive_db_queries.h"
#include "archive/archive_refresh.h"
#include "archive/archive_tables.h"
#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/rankings.h"
#include "db/seed_databases.h"
#include "db/transaction.h"
#include "support/temp_folder.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A draw archive made as the seed archive is, filled with draws, their statistics rows,
// the totals row and the per-number rows.
struct FixtureArchive {
    // Kept for the fixture's whole life, so the writers' log lines are captured.
    DebugLogCapture log;  // the writers' tag lines
    TempFolder folder;
    DbSQLite db;

    FixtureArchive()
    {
        db.SetDatabaseFile(folder.file(QStringLiteral("Quintaroll.s3db")));
        EXPECT_TRUE(db.CreateDatabaseFile());
        EXPECT_TRUE(SeedDatabases::CreateArchive(db));
    }

    // A draw with statistics computed from its numbers (distances fixed at 2, 20, 10).
    void AddDraw(const QDate& date, const QString& time, std::array<qint64, 5> n, std::array<qint64, 5> ext,
                 bool withStats = true)
    {
        // A static counter shared by every fixture in the run, so each inserted draw gets a new,
        // increasing final argument.
        static qint64 counter = 0;
        ASSERT_TRUE(mDB::Insert_ES01(db, date.year(), date, time, n[0], n[1], n[2], n[3], n[4], ext[0], ext[1], ext[2],
                                     ext[3], ext[4], ++counter));
        if (!withStats)
            return;
        std::array<qint64, 5> ranges{};
        qint64 pari = 0;
        qint64 somma = 0;
        for (qint64 number : n) {
            // Numbers are grouped in steps of eleven: 1 to 11, 12 to 22, and so on up to 45 to 55.
            // For example, 30 gives (30 - 1) / 11 = 2, the third group.
            ++ranges[static_cast<size_t>((number - 1) / 11)];
            pari += number % 2 == 0 ? 1 : 0;
            somma += number;
        }
        // The odd count is 5 minus the even count. The three distances are always 2, 20 and 10,
        // whatever the numbers are.
        ASSERT_TRUE(mDB::Insert_ES04(db, date.year(), date, time, ranges[0], ranges[1], ranges[2], ranges[3],
                                     ranges[4], pari, 5 - pari, 0, somma, 2, 20, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    }

    void AddNumber(qint64 number, qint64 count, const QString& last, const QString& time)
    {
        ASSERT_TRUE(mDB::Insert_ST03(db, number, count));
        // The parameters are bound in placeholder order: the last date, then the time, then the
        // number.
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("update ST03_NUMBERS set ST03_LAST = ?, ST03_LAST_ORA = ? "
                                                 "where ST03_NUMBER = ?"),
                                  {last, time, number}));
    }

    void AddTotals()
    {
        ASSERT_TRUE(mDB::Insert_ST01(db));
        // The totals row must exist before the sums update runs.
        ASSERT_TRUE(mDB::Update_ST01_SOMME(db));
    }
};

}  // namespace

TEST(ArchiveFixture, RefreshShowsTheArchiveAsStored)
{
    FixtureArchive a;
    a.AddDraw(QDate(2026, 3, 5), QStringLiteral("13:00:00"), {1, 7, 30, 41, 50}, {7, 9, 11, 13, 15});
    a.AddDraw(QDate(2026, 3, 5), QStringLiteral("21:00:00"), {7, 12, 23, 40, 55}, {1, 2, 3, 4, 5});
    // This draw has no statistics row, so it is missing from every aggregate built from the
    // statistics.
    a.AddDraw(QDate(2025, 12, 31), QStringLiteral("09:05:00"), {2, 3, 4, 5, 6}, {12, 23, 40, 44, 45}, false);
    a.AddNumber(7, 2, QStringLiteral("2026-03-05"), QStringLiteral("21:00:00"));
    a.AddNumber(3, 1, QStringLiteral("2025-12-31"), QStringLiteral("09:05:00"));
    a.AddNumber(1, 1, QStringLiteral("2026-03-05"), QStringLiteral("13:00:00"));
    a.AddTotals();

    ArchiveDbQueries queries(a.db);
    const ArchiveRefreshResult result = RunArchiveRefresh(queries);
    ASSERT_TRUE(result.complete);

    const GridContent& draws = *result.estrazioni;
    ASSERT_EQ(draws.RowCount(), 3);
    // Newest first; two draws of one day by their time.
    EXPECT_EQ(draws.cells[0], (QStringList{"05/03/2026", "21:00:00", "7", "12", "23", "40", "55", "1", "2", "3", "4",
                                           "5", "1", "1", "1", "1", "1", "2", "3", "0", "137", "2", "20", "10"}));
    EXPECT_EQ(draws.Cell(1, 1), QStringLiteral("13:00:00"));
    EXPECT_EQ(draws.Cell(2, 0), QStringLiteral("31/12/2025"));
    // Without a statistics row, the sum cell shows 0 while the sum in the tag stays null.
    EXPECT_EQ(draws.Cell(2, 20), QStringLiteral("0"));  // no statistics row
    EXPECT_EQ(draws.Tag(0).value(QStringLiteral("ES01_ANNO")).toLongLong(), 2026);
    EXPECT_TRUE(draws.Tag(2).value(QStringLiteral("ES04_SOMMA")).isNull());

    const GridContent& late = *result.ritardatari;
    // The number seen longest ago comes first: 3, last seen in the 2025 draw, with its time cut to
    // hours and minutes.
    EXPECT_EQ(late.cells[0], (QStringList{QStringLiteral("1°"), "3", "31/12/2025", "09:05"}));
    EXPECT_EQ(late.Cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(late.Cell(2, 1), QStringLiteral("7"));
    // 7 comes first among the most frequent, with a count of 2.
    EXPECT_EQ(result.frequenti->cells[0], (QStringList{QStringLiteral("1°"), "7", "2"}));

    // The ranking grids give the same places as the core's rankings.
    const NumberRankings rankings = mDB::GetNumberRankings(a.db);
    EXPECT_EQ(ArchiveTables::RankedNumbers(late), rankings.ritardatari);
    EXPECT_EQ(ArchiveTables::RankedNumbers(*result.frequenti), rankings.frequenti);

    EXPECT_EQ(result.somma->cells[0], (QStringList{"Max", "137"}));
    // The second draw sums to 1+7+30+41+50=129. The stats-less draw (sum 20) is left out, so the
    // minimum is 129 and the mean is (137+129)/2=133.
    EXPECT_EQ(result.somma->cells[2], (QStringList{"Min.", "129"}));
    EXPECT_EQ(result.sommaMedia, 133);
    EXPECT_EQ(result.distanzaMin, 2);
    EXPECT_EQ(result.distanzaMax, 20);
    EXPECT_EQ(result.distanze->cells[1], (QStringList{"Media", "10"}));
    const QLocale locale;
    // 3, 3 and 2 odd numbers.
    EXPECT_EQ(result.pariDispari->cells[0], (QStringList{"Dispari", QStringLiteral("2") + locale.decimalPoint() + "667"}));
    // Only the two draws with statistics rows appear in the group grid.
    EXPECT_EQ(result.gruppi11->RowCount(), 2);
    // The group counts summed over both draws: [2,0,1,1,1] plus [1,1,1,1,1] gives 3, 1, 2, 2, 2.
    EXPECT_EQ(result.gruppi11Tot->cells[0], (QStringList{"3", "1", "2", "2", "2"}));
}

TEST(ArchiveFixture, EmptyArchiveEndsTheRefreshAtTheDrawGrid)
{
    FixtureArchive a;
    ArchiveDbQueries queries(a.db);
    const ArchiveRefreshResult result = RunArchiveRefresh(queries);
    // With no draws, the refresh stops after the draw grid. That grid is present but empty, keeps
    // its 24 columns, and the later grids are absent.
    EXPECT_FALSE(result.complete);
    ASSERT_TRUE(result.estrazioni.has_value());
    EXPECT_EQ(result.estrazioni->RowCount(), 0);
    EXPECT_EQ(result.estrazioni->ColumnCount(), 24);
    EXPECT_FALSE(result.ritardatari.has_value());
    EXPECT_FALSE(result.somma.has_value());
}

TEST(ArchiveFixture, TheDrawGridListsTheNewest3000Draws)
{
    FixtureArchive a;
    {
        // All 3001 inserts go through one transaction, committed before the refresh reads them.
        Transaction transaction(a.db);
        QDate date(2017, 1, 1);
        for (int i = 0; i < 3001; ++i)
            a.AddDraw(date.addDays(i), QStringLiteral("21:00:00"), {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10});
        ASSERT_TRUE(transaction.Commit());
    }
    ArchiveDbQueries queries(a.db);
    const ArchiveRefreshResult result = RunArchiveRefresh(queries);
    ASSERT_EQ(result.estrazioni->RowCount(), 3000);
    // The newest draw, day 3000, comes first. The last row is the second day, so the oldest of the
    // 3001 draws is the one left out.
    EXPECT_EQ(result.estrazioni->Cell(0, 0), QDate(2017, 1, 1).addDays(3000).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(result.estrazioni->Cell(2999, 0), QStringLiteral("02/01/2017"));
}
