/*
 * Tests the draw page and the draw import against a test archive. A list of draws is composed into
 * a page, cut into blocks and fed to DrawImport, which stores each draw through DrawStore. The
 * tests then read the tables back to check the draw rows, the statistics rows, the synchronisation
 * point and the step reports. They cover draws before the sync point, draws already stored,
 * invalid and future-dated blocks, failed writes, blocks out of order and a write lock held by
 * another connection. Each test builds its own SyncArchive and rankings, so no state passes
 * between tests.
 */
#include "sync_fixture.h"

#include "db/rankings.h"
#include "sync/draw_import.h"
#include "sync/draw_page.h"
#include "sync/draw_store.h"
#include "support/lock_held_elsewhere.h"

namespace {

// Takes the draws oldest first and returns the blocks of a page that lists them newest first. The
// first block holds no draw, so n draws give n + 1 blocks. The composed page is expected to cut
// cleanly, so the result is read directly.
QStringList blocksOf(const std::vector<ParsedDraw>& oldestFirst)
{
    return *DrawPage::CutIntoBlocks(DrawPage::Compose(NewestFirst(oldestFirst)));
}

}  // namespace

TEST(DrawPage, ComposedPageParsesBackToItsDraws)
{
    const std::vector<ParsedDraw> draws = RandomDraws(6);
    const QStringList blocks = blocksOf(draws);
    // Six draws plus the leading block that holds no draw.
    ASSERT_EQ(blocks.size(), 7);
    for (int i = 0; i < 6; ++i) {
        // The page is newest first, so the oldest draw (i = 0) is the last block (6) and the
        // newest (i = 5) is block 1.
        const auto parsed = DrawBlock::Parse(blocks[6 - i]);
        // On a parse failure, the block's error reason is printed with the assertion.
        ASSERT_TRUE(std::holds_alternative<ParsedDraw>(parsed)) << std::get<BlockError>(parsed).reason.toStdString();
        const ParsedDraw& back = std::get<ParsedDraw>(parsed);
        EXPECT_EQ(back.DateTime(), draws[static_cast<size_t>(i)].DateTime());
        EXPECT_EQ(back.numbers, draws[static_cast<size_t>(i)].numbers);
        EXPECT_EQ(back.extras, draws[static_cast<size_t>(i)].extras);
    }
}

TEST(DrawPage, ComposedYearIsWrittenWithFourDigits)
{
    // The page writes "0024", which reads back as the year 24 and not as a missing date.
    const ParsedDraw early = MakeDraw(QDate(24, 2, 15), 20, 30, {3, 14, 22, 41, 55});
    const QStringList blocks = blocksOf({early});
    // One draw gives the leading block plus its own block.
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_TRUE(blocks[1].contains(QStringLiteral(" 15 Febbraio 0024 ore 20:30")));
    const auto parsed = DrawBlock::Parse(blocks[1]);
    ASSERT_TRUE(std::holds_alternative<ParsedDraw>(parsed)) << std::get<BlockError>(parsed).reason.toStdString();
    EXPECT_EQ(std::get<ParsedDraw>(parsed).DateTime(), early.DateTime());
}

TEST(DrawStore, StoresADrawWithEveryRowThatDependsOnIt)
{
    SyncArchive archive;
    FixedRankings rankings;
    DrawImport import(archive.db, rankings);
    import.SetBlocks(blocksOf({MakeDraw(QDate(2024, 3, 4), 20, 30, {5, 6, 7, 8, 9}),
                               MakeDraw(QDate(2024, 3, 5), 9, 5, {7, 20, 33, 44, 55}),
                               MakeDraw(QDate(2024, 3, 5), 20, 0, {1, 5, 9, 30, 31})}));
    // ImportAll runs the import to the end and returns the counts of stored and skipped draws and
    // whether it failed.
    const DrawImport::Totals totals = import.ImportAll();
    EXPECT_EQ(totals.stored, 3);
    EXPECT_EQ(totals.skipped, 0);
    EXPECT_FALSE(totals.failed);

    // Rows follow storage order, and the last column runs 1, 2, 3 across the three draws.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ES01_ESTRAZIONI order by rowid")),
              QStringLiteral("2024|2024-03-04|20:30:00|5|6|7|8|9|1|2|3|4|5|1\n"
                             "2024|2024-03-05|09:05:00|7|20|33|44|55|1|2|3|4|5|2\n"
                             "2024|2024-03-05|20:00:00|1|5|9|30|31|1|2|3|4|5|3"));
    // The 35 in this statistics row is the sum 5+6+7+8+9 of the first draw.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ES04_STATS where ES04_ORA = '20:30:00'")),
              QStringLiteral("2024|2024-03-04|20:30:00|5|0|0|0|0|2|3|4|35|1|1|1|1|2|3|4|5|6|7|8|9|10"));
    // Totals of the three draws: ranges, even, odd, consecutive; sums recomputed.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ST01_TOTAL_STATS")),
              QStringLiteral("1|9|1|3|1|1|5|10|5|35|159|90|4|12|8"));
    // All three draws fall in 2024, so the year row matches the total row with the year in place
    // of the leading 1.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ST02_YEAR_STATS")),
              QStringLiteral("2024|9|1|3|1|1|5|10|5|35|159|90|4|12|8"));
    // 5 was drawn in the first and third draws, so its count is 2 and its last appearance is 20:00
    // on 03-05. 7 was drawn in the first and second draws, so its last appearance is 09:05. 20 was
    // drawn once.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ST03_NUMBERS where ST03_NUMBER in (5, 7, 20) order by 1")),
              QStringLiteral("5|2|2024-03-05|2024|2024-03-05|20:00:00\n"
                             "7|2|2024-03-05|2024|2024-03-05|09:05:00\n"
                             "20|1|2024-03-05|2024|2024-03-05|09:05:00"));
    // 5, 7 and 9 each repeat once among the fifteen numbers, so 12 distinct numbers get a year
    // row.
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ST04_YEAR_NUMBERS where ST04_ANNO = 2024")), 12);
    // The year counts add up to the fifteen numbers drawn.
    EXPECT_EQ(archive.scalar(QStringLiteral("select sum(ST04_COUNT) from ST04_YEAR_NUMBERS")), 15);
    // 7 again one draw later: 0; 5 and 9 again two draws later: 1. Extras make none.
    EXPECT_EQ(archive.dump(QStringLiteral("select ST05_NUMBER, ST05_RITARDO from ST05_NUM_RITARDI order by ST05_ID")),
              QStringLiteral("7|0\n5|1\n9|1"));
    // The sync point moves to the last draw stored, with its counter.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from UP01_SYNC")), QStringLiteral("2024|2024-03-05|20:00:00|3"));
}

TEST(DrawStore, PassesOverDrawsUpToTheSyncPointAndSkipsBadBlocks)
{
    SyncArchive archive;
    FixedRankings rankings;
    // The archive holds the first draw of the day; the second, before the synchronisation
    // point too, is missing from it.
    ASSERT_EQ(DrawStore::StoreDraw(archive.db, MakeDraw(QDate(2024, 2, 15), 9, 5, {1, 2, 3, 4, 5}), 40, rankings),
              DrawStore::Result::Stored);
    // The sync point names 20:30 with counter 41, although no 20:30 draw is in the archive.
    ASSERT_TRUE(archive.db.SQLExecute(QStringLiteral(
        "update UP01_SYNC set UP01_LAST_ANNO = 2024, UP01_LAST_DATA = '2024-02-15', UP01_LAST_ORA = '20:30', UP01_LAST_COUNTER = 41")));
    QStringList blocks = blocksOf({MakeDraw(QDate(2024, 2, 15), 9, 5, {1, 2, 3, 4, 5}),
                                   MakeDraw(QDate(2024, 2, 15), 20, 30, {1, 2, 3, 4, 6}),
                                   MakeDraw(QDate(2024, 2, 15), 20, 31, {1, 2, 3, 4, 7}),
                                   MakeDraw(QDate(2024, 2, 16), 9, 5, {1, 2, 3, 4, 8}),
                                   MakeDraw(QDate(2024, 2, 16), 20, 30, {1, 2, 3, 4, 9})});
    // Block 2 is the 09:05 draw of the 16th, because block 0 holds no draw and block 1 is the
    // newest.
    blocks[2].replace(QStringLiteral("<td>8</td>"), QStringLiteral("<td>4</td>"));  // 16/02 09:05 repeats a number
    DrawImport import(archive.db, rankings);
    import.SetBlocks(blocks);

    // One step reads up to the first draw it stores. The 09:05 draw is found in the archive and
    // passed over without a line. The missing 20:30 draw is at the sync point, so it gets a line.
    // The 20:31 draw is stored.
    DrawImport::Step step = import.ImportNext();
    ASSERT_EQ(step.kind, DrawImport::Step::Kind::Stored);
    EXPECT_EQ(step.passedOver, 1);
    EXPECT_EQ(step.skipped, QStringList{QStringLiteral(
                                "Estrazione del 15/02/2024 - 20:30 non importata: precedente all'ultima sincronizzazione")});
    // The page has six blocks, and three of them have been read so far.
    EXPECT_EQ(step.blocksLeft, 3);
    EXPECT_EQ(step.draw.DateTime(), QDateTime(QDate(2024, 2, 15), QTime(20, 31)));
    // The new counter follows the sync point's 41, not the 40 of the stored row. The time is
    // written back with seconds.
    EXPECT_EQ(archive.text(QStringLiteral("select UP01_LAST_COUNTER || ' ' || UP01_LAST_ORA from UP01_SYNC")),
              QStringLiteral("42 20:31:00"));

    // The repeated-number block is skipped with a line, and the step goes on to store the next
    // valid draw.
    step = import.ImportNext();
    ASSERT_EQ(step.kind, DrawImport::Step::Kind::Stored);
    ASSERT_EQ(step.skipped.size(), 1);
    EXPECT_TRUE(step.skipped[0].startsWith(QStringLiteral("Estrazione del 16/02/2024 - 09:05 scartata: numeri non validi")));
    EXPECT_EQ(step.draw.numbers[4], 9);

    step = import.ImportNext();
    // Once no block is left, the step reports Finished.
    EXPECT_EQ(step.kind, DrawImport::Step::Kind::Finished);
    EXPECT_EQ(import.EstrazioniContatore(), 0);
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 3);
    // The stored counters are 40, 42 and 43.
    EXPECT_EQ(archive.scalar(QStringLiteral("select max(ES01_COUNTER) from ES01_ESTRAZIONI")), 43);
}

TEST(DrawStore, ADrawAlreadyStoredIsNeverStoredTwice)
{
    SyncArchive archive;
    FixedRankings rankings;
    const ParsedDraw draw = MakeDraw(QDate(2024, 1, 2), 9, 5, {10, 12, 19, 21, 23});
    ASSERT_EQ(DrawStore::StoreDraw(archive.db, draw, 1, rankings), DrawStore::Result::Stored);
    // The synchronisation point moved back by hand: the page's draw is already there.
    ASSERT_TRUE(archive.db.SQLExecute(QStringLiteral("update UP01_SYNC set UP01_LAST_DATA = '2024-01-01'")));
    DrawImport import(archive.db, rankings);
    import.SetBlocks(blocksOf({draw}));
    // Only one block holds a draw, so the step that finds it already stored is also the last one.
    const DrawImport::Step step = import.ImportNext();
    EXPECT_EQ(step.kind, DrawImport::Step::Kind::Finished);
    ASSERT_EQ(step.skipped.size(), 1);
    EXPECT_EQ(step.skipped[0], QStringLiteral("Estrazione del 02/01/2024 - 09:05 già presente in archivio"));
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 1);
    // No second statistics row is written either.
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ES04_STATS")), 1);
}

TEST(DrawStore, MissingSyncRowIsInsertedAndItsPlaceTakenByTheNewestDraw)
{
    SyncArchive archive;
    FixedRankings rankings;
    ASSERT_TRUE(archive.db.SQLExecute(QStringLiteral("delete from UP01_SYNC")));
    // With the sync row deleted and no draw stored, there is no sync point to read.
    EXPECT_FALSE(DrawStore::ReadSyncPoint(archive.db).has_value());
    // Storing a draw inserts the missing sync row instead of updating one.
    ASSERT_EQ(DrawStore::StoreDraw(archive.db, MakeDraw(QDate(2024, 5, 6), 9, 5, {1, 2, 3, 4, 5}), 1, rankings),
              DrawStore::Result::Stored);
    EXPECT_EQ(archive.dump(QStringLiteral("select * from UP01_SYNC")), QStringLiteral("2024|2024-05-06|09:05:00|1"));

    ASSERT_TRUE(archive.db.SQLExecute(QStringLiteral("delete from UP01_SYNC")));
    // The sync row is gone again, but a draw is stored now, so the point is read from the newest
    // stored draw.
    const std::optional<SyncPoint> point = DrawStore::ReadSyncPoint(archive.db);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->DateTime(), QDateTime(QDate(2024, 5, 6), QTime(9, 5)));
    EXPECT_EQ(point->counter, 1);
}

TEST(DrawStore, AFailedWriteKeepsNothingOfTheDrawAndTheNextRunStartsThere)
{
    // Each trigger makes one of the draw's writes fail, early or late in the unit.
    const char* failures[] = {
        "create trigger fail before insert on ES04_STATS begin select raise(abort, 'refused'); end",
        "create trigger fail before update on ST02_YEAR_STATS begin select raise(abort, 'refused'); end",
        "create trigger fail before insert on ST05_NUM_RITARDI begin select raise(abort, 'refused'); end",
        "create trigger fail before update on UP01_SYNC begin select raise(abort, 'refused'); end",
    };
    // Each trigger gets a fresh archive, so one failure cannot affect the next case.
    for (const char* trigger : failures) {
        SyncArchive archive;
        FixedRankings rankings;
        DrawImport import(archive.db, rankings);
        const std::vector<ParsedDraw> draws = {MakeDraw(QDate(2024, 1, 1), 9, 5, {1, 2, 3, 4, 5}),
                                               MakeDraw(QDate(2024, 1, 1), 20, 30, {1, 2, 3, 4, 6})};
        import.SetBlocks(blocksOf(draws));
        // The first draw is stored before the trigger exists. The snapshot below is taken after
        // it.
        ASSERT_EQ(import.ImportNext().kind, DrawImport::Step::Kind::Stored) << trigger;
        const QString before = archive.dump(QStringLiteral("select * from ES01_ESTRAZIONI")) +
                               archive.dump(QStringLiteral("select * from ST01_TOTAL_STATS")) +
                               archive.dump(QStringLiteral("select * from ST04_YEAR_NUMBERS order by 1, 2")) +
                               archive.dump(QStringLiteral("select * from ST05_NUM_RITARDI")) +
                               archive.dump(QStringLiteral("select * from UP01_SYNC"));

        ASSERT_TRUE(archive.db.SQLExecute(QString::fromLatin1(trigger)));
        // The trigger makes the second draw fail. The dumps must then match the snapshot, so none
        // of that draw's rows may be left behind.
        const DrawImport::Step failed = import.ImportNext();
        EXPECT_EQ(failed.kind, DrawImport::Step::Kind::Failed) << trigger;
        EXPECT_FALSE(failed.error.isEmpty()) << trigger;
        EXPECT_EQ(archive.dump(QStringLiteral("select * from ES01_ESTRAZIONI")) +
                      archive.dump(QStringLiteral("select * from ST01_TOTAL_STATS")) +
                      archive.dump(QStringLiteral("select * from ST04_YEAR_NUMBERS order by 1, 2")) +
                      archive.dump(QStringLiteral("select * from ST05_NUM_RITARDI")) +
                      archive.dump(QStringLiteral("select * from UP01_SYNC")),
                  before)
            << trigger;

        ASSERT_TRUE(archive.db.SQLExecute(QStringLiteral("drop trigger fail")));
        // A new import over the same page passes over the first draw and stores only the second,
        // because the sync point did not move.
        DrawImport again(archive.db, rankings);
        again.SetBlocks(blocksOf(draws));
        const DrawImport::Totals totals = again.ImportAll();
        EXPECT_EQ(totals.stored, 1) << trigger;
        // The second draw takes counter 2 once it is finally stored.
        EXPECT_EQ(archive.text(QStringLiteral("select UP01_LAST_ORA || ' ' || UP01_LAST_COUNTER from UP01_SYNC")),
                  QStringLiteral("20:30:00 2"))
            << trigger;
    }
}

TEST(DrawStore, StoresTheRankingPlacesBeforeTheDrawIsCounted)
{
    SyncArchive archive;
    // These rankings are computed from the archive itself, so they change as draws are stored.
    ArchiveRankings rankings(archive.db);
    DrawImport import(archive.db, rankings);
    std::vector<ParsedDraw> draws = RandomDraws(12);
    // Two draws follow the random ones on the next day. Their numbers 3, 14, 30 and 50 repeat, so
    // the last draw has just seen them drawn.
    draws.push_back(MakeDraw(draws.back().date.addDays(1), 9, 5, {2, 3, 14, 30, 50}));
    draws.push_back(MakeDraw(draws.back().date, 20, 30, {3, 14, 30, 50, 55}));
    import.SetBlocks(blocksOf(std::vector<ParsedDraw>(draws.begin(), draws.end() - 1)));
    ASSERT_EQ(import.ImportAll().stored, 13);

    // The rankings as they stand before the last draw is counted are what its statistics row must
    // hold.
    const NumberRankings before = mDB::GetNumberRankings(archive.db);
    import.SetBlocks(blocksOf(draws));
    // The same page, now with the last draw, stores only that draw. The others are passed over.
    ASSERT_EQ(import.ImportAll().stored, 1);
    QStringList expected;
    // The expected row is made of each number's delay place and frequency place, in the order the
    // numbers were drawn.
    for (qint64 n : draws.back().numbers)
        expected << QString::number(before.PosRitardo(n)) << QString::number(before.PosFrequenza(n));
    // Picks the 20:30 statistics row with the latest date, which is the last draw's row.
    EXPECT_EQ(archive.dump(QStringLiteral("select ES04_NUM1_RIT_POS, ES04_NUM1_FREQ_POS, ES04_NUM2_RIT_POS, ES04_NUM2_FREQ_POS, "
                                          "ES04_NUM3_RIT_POS, ES04_NUM3_FREQ_POS, ES04_NUM4_RIT_POS, ES04_NUM4_FREQ_POS, "
                                          "ES04_NUM5_RIT_POS, ES04_NUM5_FREQ_POS from ES04_STATS where ES04_ORA = '20:30:00' "
                                          "order by ES04_DATA desc limit 1")),
              expected.join(QLatin1Char('|')));
    // 3, 14, 30 and 50 were drawn in the draw just before: the longest-absent places are others'.
    EXPECT_GT(before.PosRitardo(3), 5);
    // The very first draw found no ranking: every place 0.
    EXPECT_EQ(archive.scalar(QStringLiteral("select ES04_NUM1_RIT_POS + ES04_NUM5_FREQ_POS from ES04_STATS "
                                            "where ES04_DATA = '2023-12-30' and ES04_ORA = '09:05:00'")),
              0);
}

TEST(DrawStore, ANewYearGetsItsOwnYearRowsWhileTheTotalsRunOn)
{
    SyncArchive archive;
    FixedRankings rankings;
    DrawImport import(archive.db, rankings);
    import.SetBlocks(blocksOf({MakeDraw(QDate(2023, 12, 31), 20, 30, {2, 3, 14, 30, 50}),
                               MakeDraw(QDate(2024, 1, 1), 9, 5, {3, 10, 20, 40, 55})}));
    const DrawImport::Totals totals = import.ImportAll();
    EXPECT_EQ(totals.stored, 2);
    EXPECT_FALSE(totals.failed);

    // Each year counts only its own draw; its averages come from its own statistics rows.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ST02_YEAR_STATS order by ST02_ANNO")),
              QStringLiteral("2023|2|1|1|0|1|4|1|1|99|99|99|1|20|10\n"
                             "2024|2|1|0|1|1|3|2|0|128|128|128|7|20|13"));
    // The totals add the two years: 7 even and 3 odd. The sum ranges from 99 to 128, and their
    // mean of 113.5 shows as 114.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ST01_TOTAL_STATS")),
              QStringLiteral("1|4|2|1|1|2|7|3|1|99|128|114|4|20|12"));
    // 3 was drawn in both years: two year rows of count 1, one total row of count 2.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ST04_YEAR_NUMBERS where ST04_NUMBER = 3 order by ST04_ANNO")),
              QStringLiteral("2023|3|1|2023-12-31|2023|2023-12-31|20:30:00\n"
                             "2024|3|1|2024-01-01|2024|2024-01-01|09:05:00"));
    EXPECT_EQ(archive.dump(QStringLiteral("select * from ST03_NUMBERS where ST03_NUMBER = 3")),
              QStringLiteral("3|2|2024-01-01|2024|2024-01-01|09:05:00"));
    // 3 appears again in the very next draw, across the change of year, so its one finished delay
    // is 0.
    EXPECT_EQ(archive.dump(QStringLiteral("select ST05_NUMBER, ST05_RITARDO from ST05_NUM_RITARDI")), QStringLiteral("3|0"));
    // The sync point is on the 2024 draw, the second one stored.
    EXPECT_EQ(archive.dump(QStringLiteral("select * from UP01_SYNC")), QStringLiteral("2024|2024-01-01|09:05:00|2"));
}

TEST(DrawImport, BlocksAreImportedInDateOrderWhateverTheirPlaceOnThePage)
{
    SyncArchive archive;
    FixedRankings rankings;
    const std::vector<ParsedDraw> draws = RandomDraws(6);
    // The page lists the draws newest first, but two of them stand out of place.
    std::vector<ParsedDraw> page = NewestFirst(draws);
    // The swap and the rotation leave the page neither newest first nor oldest first.
    std::swap(page[1], page[4]);
    std::rotate(page.begin(), page.begin() + 1, page.end());
    DrawImport import(archive.db, rankings);
    import.SetBlocks(*DrawPage::CutIntoBlocks(DrawPage::Compose(page)));
    const DrawImport::Totals totals = import.ImportAll();
    EXPECT_EQ(totals.stored, 6);
    EXPECT_EQ(totals.skipped, 0);

    QStringList expected;
    // Counters must follow date order, 1 for the oldest draw, whatever order the blocks had.
    for (size_t i = 0; i < draws.size(); ++i)
        expected << QStringLiteral("%1 %2 %3").arg(i + 1).arg(draws[i].date.toString(Qt::ISODate), draws[i].StoredTime());
    EXPECT_EQ(archive.dump(QStringLiteral("select ES01_COUNTER || ' ' || ES01_DATA || ' ' || ES01_ORA from ES01_ESTRAZIONI "
                                          "order by rowid")),
              expected.join(QLatin1Char('\n')));

    // A draw missing from the archive that comes only after a later one was stored cannot be
    // imported any more: it gets a line; the stored ones are passed over without one.
    std::vector<ParsedDraw> withLate = draws;
    // The new draw is placed between the second and third draws in date order. The archive already
    // holds draws after it.
    withLate.insert(withLate.begin() + 2, MakeDraw(draws[1].date, 15, 0, {1, 2, 3, 4, 5}));
    DrawImport again(archive.db, rankings);
    again.SetBlocks(*DrawPage::CutIntoBlocks(DrawPage::Compose(NewestFirst(withLate))));
    const DrawImport::Step step = again.ImportNext();
    EXPECT_EQ(step.kind, DrawImport::Step::Kind::Finished);
    // All six stored draws are passed over silently. Only the late draw gets a line, and nothing
    // is stored.
    EXPECT_EQ(step.passedOver, 6);
    EXPECT_EQ(step.skipped, QStringList{QStringLiteral("Estrazione del %1 - 15:00 non importata: precedente all'ultima "
                                                       "sincronizzazione")
                                            .arg(draws[1].date.toString(QStringLiteral("dd/MM/yyyy")))});
}

// Another program writing to the archive for a moment is waited for: every draw of the page is
// stored, though each draw is looked for in the archive before it is written.
TEST(DrawImport, AWriteLockHeldElsewhereForAMomentIsWaitedFor)
{
    SyncArchive archive;
    // Opened as the program opens it, with a write-ahead log.
    archive.db.Close();
    ASSERT_TRUE(archive.db.Connect());
    FixedRankings rankings;
    const std::vector<ParsedDraw> draws = RandomDraws(4);
    DrawImport import(archive.db, rankings);
    import.SetBlocks(blocksOf(draws));
    // Another connection holds the write lock for 300 ms while ImportAll runs. The import has to
    // wait for it, not fail.
    const LockHeldElsewhere other(archive.db.DatabaseFile(), LockHeldElsewhere::Kind::Write, std::chrono::milliseconds(300));
    const DrawImport::Totals totals = import.ImportAll();
    EXPECT_FALSE(totals.failed) << totals.error.toStdString();
    EXPECT_EQ(totals.stored, 4);
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 4);
    // The counter reaches 4, one per stored draw.
    EXPECT_EQ(archive.scalar(QStringLiteral("select UP01_LAST_COUNTER from UP01_SYNC")), 4);
}

TEST(DrawImport, ADrawDatedInTheFutureIsRefusedAndTheRealOnesAfterItAreStored)
{
    SyncArchive archive;
    FixedRankings rankings;
    const QDateTime now = QDateTime::currentDateTime();
    // A draw 12 hours ahead is accepted, while one 2 days ahead is refused. The limit for a future
    // date lies between the two.
    const QDateTime soon = now.addSecs(12 * 3600);
    const QDateTime later = now.addDays(2);
    const std::vector<ParsedDraw> draws = {
        MakeDraw(QDate(2024, 3, 1), 20, 30, {1, 2, 3, 4, 5}),
        MakeDraw(QDate(2099, 1, 1), 20, 30, {6, 7, 8, 9, 10}),
        MakeDraw(later.date(), later.time().hour(), later.time().minute(), {11, 12, 13, 14, 15}),
        MakeDraw(QDate(2024, 3, 2), 9, 5, {16, 17, 18, 19, 20}),
        MakeDraw(soon.date(), soon.time().hour(), soon.time().minute(), {21, 22, 23, 24, 25}),
    };
    // The page lists the draw of 2099 first, as the newest.
    std::vector<ParsedDraw> page = {draws[1], draws[2], draws[4], draws[3], draws[0]};
    // The second run sees the same page after the first stored all it could.
    for (int run = 0; run < 2; ++run) {
        DrawImport import(archive.db, rankings);
        import.SetBlocks(*DrawPage::CutIntoBlocks(DrawPage::Compose(page)));
        QStringList lines;
        int stored = 0;
        for (;;) {
            const DrawImport::Step step = import.ImportNext();
            // Lines are gathered from every step, including the last one that does not store.
            lines += step.skipped;
            if (step.kind != DrawImport::Step::Kind::Stored)
                break;
            ++stored;
        }
        // Every run refuses the two future draws again, with a line each.
        EXPECT_EQ(stored, run == 0 ? 3 : 0);
        // Refusal lines come in date order: the draw due in two days, then the one in 2099.
        EXPECT_EQ(lines, (QStringList{QStringLiteral("Estrazione del %1 scartata: data futura")
                                          .arg(later.toString(QStringLiteral("dd/MM/yyyy - HH:mm"))),
                                      QStringLiteral("Estrazione del 01/01/2099 - 20:30 scartata: data futura")}));
    }
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 3);
    // The sync point ends on the draw due in 12 hours, the newest draw accepted.
    EXPECT_EQ(archive.text(QStringLiteral("select UP01_LAST_DATA from UP01_SYNC")), soon.date().toString(Qt::ISODate));
}
