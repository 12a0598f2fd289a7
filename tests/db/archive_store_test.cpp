/*
 * Exercises the mDB archive functions against a freshly seeded SQLite archive from ArchiveFixture.
 * The areas covered are the version row, draws (ES01) with their statistics (ES04), the totals and
 * per-number tables ST01 to ST05, and the UP01 sync row. The tests pin the debug log line each
 * call leaves, how rows pair and sort on year, date and time, how averages round, and how
 * RowEditor rewrites a fetched row through its rowid. A Transaction ties several calls into one
 * unit, which is kept only on Commit.
 */
#include "archive_fixture.h"

#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/row_editor.h"
#include "db/transaction.h"

namespace {

// Stores a draw whose extra numbers are fixed at 1 to 5, so a test can tell main numbers from
// extras, as PreviousCounterOfANumber does.
bool insertDraw(DbSQLite& db, qint64 anno, const QDate& data, const QString& ora, std::array<qint64, 5> n, qint64 counter)
{
    return mDB::Insert_ES01(db, anno, data, ora, n[0], n[1], n[2], n[3], n[4], 1, 2, 3, 4, 5, counter);
}

// Stores a statistics row with fixed counts and per-position values 11, 12, 21, 22 … 51, 52, where
// the tens give the position. Only the sum and the three gaps vary.
bool insertStats(DbSQLite& db, qint64 anno, const QDate& data, const QString& ora, qint64 somma, qint64 distMin,
                 qint64 distMax, qint64 distMed)
{
    return mDB::Insert_ES04(db, anno, data, ora, 3, 0, 2, 0, 0, 2, 3, 3, somma, distMin, distMax, distMed,
                            11, 12, 21, 22, 31, 32, 41, 42, 51, 52);
}

}  // namespace

TEST(ArchiveVersion, ReadsAndRewritesTheVersionRow)
{
    ArchiveFixture a;
    DebugLogCapture log;
    // A seeded archive answers 5.10 from both readers.
    EXPECT_EQ(mDB::GetDatabaseVersion(a.db), QStringLiteral("5.10"));
    EXPECT_EQ(mDB::GetDatabaseVersionIni(a.db), QStringLiteral("5.10"));
    // The version is trimmed before it is stored, a quote is kept as written, and a success logs
    // nothing.
    EXPECT_TRUE(mDB::AggiornaVersioneDatabase(a.db, QStringLiteral(" 5.11 ")));
    EXPECT_EQ(mDB::GetDatabaseVersion(a.db), QStringLiteral("5.11"));
    EXPECT_TRUE(mDB::AggiornaVersioneDatabase(a.db, QStringLiteral("5'12")));
    EXPECT_EQ(mDB::GetDatabaseVersion(a.db), QStringLiteral("5'12"));
    EXPECT_TRUE(log.lines().isEmpty());

    // With the row deleted or the table dropped, the reader answers an empty string without
    // logging. The writer fails instead and logs one line with SQLite error code 1.
    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("delete from IM01_SETTINGS")));
    EXPECT_EQ(mDB::GetDatabaseVersion(a.db), QString());
    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("drop table IM01_SETTINGS")));
    EXPECT_EQ(mDB::GetDatabaseVersion(a.db), QString());
    EXPECT_TRUE(log.lines().isEmpty());

    EXPECT_FALSE(mDB::AggiornaVersioneDatabase(a.db, QStringLiteral("5.10")));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("mDB.AggiornaVersioneDatabase - ErrorCode: 1 - ErrorMessage: no such table")));
}

TEST(ArchiveVersion, UnconnectedArchiveAnswersNothing)
{
    // A DbSQLite with no file set returns no value from every read and fails the insert. The four
    // calls leave three log lines.
    DbSQLite db;
    DebugLogCapture log;
    EXPECT_EQ(mDB::GetDatabaseVersion(db), QString());
    EXPECT_FALSE(mDB::GetRs_ES01(db).has_value());
    EXPECT_FALSE(mDB::Insert_ST01(db));
    EXPECT_FALSE(mDB::GetRs_UP01(db).has_value());
    EXPECT_EQ(log.lines().size(), 3);
}

TEST(ArchiveDraws, DrawAndStatisticsRowsPairOnYearDateAndTime)
{
    ArchiveFixture a;
    DebugLogCapture log;
    const QDate day(2024, 3, 5);
    // Each successful insert logs only its INSERT INTO tag.
    ASSERT_TRUE(insertDraw(a.db, 2024, day, QStringLiteral("20:00:00"), {3, 4, 5, 30, 31}, 1));
    ASSERT_TRUE(insertStats(a.db, 2024, day, QStringLiteral("20:00:00"), 73, 1, 25, 13));
    EXPECT_EQ(log.lines(), QStringList({"INSERT INTO ES01_ESTRAZIONI", "INSERT INTO ES04_STATS"}));

    // The left join pairs the two rows on year, date and time, and exactly one pair must come
    // back.
    auto rs = a.db.SQLSelect(QStringLiteral(
        "select * from ES01_ESTRAZIONI left join ES04_STATS on ES04_ANNO = ES01_ANNO and ES04_DATA = ES01_DATA and ES04_ORA = ES01_ORA"));
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->StringValue(QStringLiteral("ES01_DATA")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(rs->StringValue(QStringLiteral("ES01_ORA")), QStringLiteral("20:00:00"));
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES01_NUM5")), 31);
    // ES01_NUM5_EXT is the fifth extra, fixed at 5 by insertDraw, and the ES04 position values
    // come back as they were passed.
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES01_NUM5_EXT")), 5);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES01_COUNTER")), 1);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES04_SOMMA")), 73);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES04_DIST_MED")), 13);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES04_NUM1_RIT_POS")), 11);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES04_NUM1_FREQ_POS")), 12);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES04_NUM5_RIT_POS")), 51);
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("ES04_NUM5_FREQ_POS")), 52);
    // typeof shows the numbers are stored as SQLite integers, which is why the concatenation below
    // gives exactly '3-4'.
    EXPECT_EQ(a.text(QStringLiteral("select typeof(ES01_NUM1) || typeof(ES01_COUNTER) || typeof(ES04_SOMMA) from ES01_ESTRAZIONI, ES04_STATS")),
              QStringLiteral("integerintegerinteger"));
    EXPECT_EQ(a.text(QStringLiteral("select ES01_NUM1 || '-' || ES01_NUM2 from ES01_ESTRAZIONI")), QStringLiteral("3-4"));

    // A time given as hours and minutes is stored as the same 'HH:MM:SS' in both tables.
    ASSERT_TRUE(insertDraw(a.db, 2024, day, QStringLiteral("9:00"), {1, 2, 3, 4, 5}, 2));
    ASSERT_TRUE(insertStats(a.db, 2024, day, QStringLiteral("9:00"), 15, 1, 1, 1));
    // The join on the normalised '09:00:00' finds exactly the one pair that was stored with
    // '9:00'.
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI join ES04_STATS on ES04_ANNO = ES01_ANNO "
                                      "and ES04_DATA = ES01_DATA and ES04_ORA = ES01_ORA where ES01_ORA = '09:00:00'")), 1);
}

TEST(ArchiveDraws, OrdersByYearDateAndTime)
{
    ArchiveFixture a;
    ASSERT_TRUE(insertDraw(a.db, 2023, QDate(2023, 12, 31), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5}, 1));
    ASSERT_TRUE(insertDraw(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("13:00:00"), {6, 7, 8, 9, 10}, 2));
    ASSERT_TRUE(insertDraw(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("20:00:00"), {11, 12, 13, 14, 15}, 3));

    const auto counters = [](std::optional<RecordSet> rs) {
        QList<qint64> list;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            list.append(rs->IntegerValue(QStringLiteral("ES01_COUNTER")));
        return list;
    };
    // Rows sort on year, date and time. The default order is OldestFirst, and rowid follows
    // insertion order.
    EXPECT_EQ(counters(mDB::GetRs_ES01(a.db, mDB::DrawOrder::NewestFirst)), QList<qint64>({3, 2, 1}));
    EXPECT_EQ(counters(mDB::GetRs_ES01(a.db, mDB::DrawOrder::OldestFirst)), QList<qint64>({1, 2, 3}));
    EXPECT_EQ(counters(mDB::GetRs_ES01(a.db)), QList<qint64>({1, 2, 3}));
    EXPECT_EQ(a.scalar(QStringLiteral("select rowid from ES01_ESTRAZIONI where ES01_COUNTER = 3")), 3);
}

TEST(ArchiveDraws, FailuresAreReportedAndStoreNothing)
{
    ArchiveFixture a;
    DebugLogCapture log;
    // A freshly seeded archive holds no draws, and that empty result comes back as no value
    // without a log line.
    EXPECT_FALSE(mDB::GetRs_ES01(a.db).has_value());
    EXPECT_TRUE(log.lines().isEmpty());

    // A time holding a NUL character is refused rather than cut short.
    EXPECT_FALSE(insertDraw(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("20:00") + QChar(0) + QStringLiteral("'x"), {1, 2, 3, 4, 5}, 1));
    // The refused time stores no row and logs one line that is not an INSERT tag.
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 0);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_FALSE(log.lines()[0].startsWith(QStringLiteral("INSERT")));

    // A missing date is stored as NULL.
    log.clear();
    ASSERT_TRUE(insertDraw(a.db, 2024, QDate(), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5}, 1));
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI where ES01_DATA is null")), 1);

    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("drop table ES04_STATS; drop table ES01_ESTRAZIONI")));
    log.clear();
    // With the tables dropped, an insert logs just the SQLite code and message, while GetRs_ES01
    // puts its own name in front.
    EXPECT_FALSE(insertStats(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("20:00:00"), 15, 1, 1, 1));
    EXPECT_EQ(log.lines(), QStringList({"1 - no such table: ES04_STATS"}));
    log.clear();
    EXPECT_FALSE(mDB::GetRs_ES01(a.db, mDB::DrawOrder::NewestFirst).has_value());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("mDB.GetRs_ES01 - 1 - no such table")));
}

TEST(ArchiveDraws, WritesInsideATransactionWaitForItsCommit)
{
    ArchiveFixture a;
    {
        // A Transaction destroyed without Commit rolls back every write made through the db while
        // it lived, here in two tables.
        Transaction tx(a.db);
        ASSERT_TRUE(insertDraw(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5}, 1));
        ASSERT_TRUE(mDB::Insert_ST01(a.db));
    }
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 0);
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ST01_TOTAL_STATS")), 0);
    {
        Transaction tx(a.db);
        ASSERT_TRUE(insertDraw(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5}, 1));
        // After Commit, the write survives the end of the scope.
        ASSERT_TRUE(tx.Commit());
    }
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 1);
}

TEST(ArchiveDraws, PreviousCounterOfANumber)
{
    ArchiveFixture a;
    ASSERT_TRUE(insertDraw(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("13:00:00"), {1, 2, 3, 4, 7}, 1));
    ASSERT_TRUE(insertDraw(a.db, 2024, QDate(2024, 1, 1), QStringLiteral("20:00:00"), {7, 8, 9, 10, 11}, 2));
    ASSERT_TRUE(insertDraw(a.db, 2024, QDate(2024, 1, 2), QStringLiteral("13:00:00"), {12, 13, 14, 15, 16}, 3));
    // The result is the counter of the latest earlier draw holding the number among its main
    // numbers, or -1 if there is none. For 7 it is 2 before counter 3 and 1 before counter 2, and
    // there is none before counter 1.
    EXPECT_EQ(mDB::GetRs_ES01_PreviousCounter(a.db, 7, 3), 2);
    EXPECT_EQ(mDB::GetRs_ES01_PreviousCounter(a.db, 7, 2), 1);
    EXPECT_EQ(mDB::GetRs_ES01_PreviousCounter(a.db, 7, 1), -1);
    // Counter 4 lies past the last draw, and number 1 appears only in draw 1.
    EXPECT_EQ(mDB::GetRs_ES01_PreviousCounter(a.db, 1, 4), 1);
    // Extra numbers never count: every draw's extras are 1..5.
    EXPECT_EQ(mDB::GetRs_ES01_PreviousCounter(a.db, 5, 4), -1);
}

TEST(ArchiveStatistics, InsertsLogTheirTagsAndRefuseDuplicates)
{
    ArchiveFixture a;
    DebugLogCapture log;
    // Each insert logs its tag, and the per-number tables add the number.
    EXPECT_TRUE(mDB::Insert_ST01(a.db));
    EXPECT_TRUE(mDB::Insert_ST02(a.db, 2024));
    EXPECT_TRUE(mDB::Insert_ST03(a.db, 7, 0));
    EXPECT_TRUE(mDB::Insert_ST04(a.db, 2024, 7, 0));
    EXPECT_TRUE(mDB::Insert_ST05(a.db, 7, 3));
    EXPECT_EQ(log.lines(), QStringList({"INSERT INTO ST01_TOTAL_STATS", "INSERT INTO ST02_YEAR_STATS",
                                        "INSERT INTO ST03_NUMBERS -> Num: 7", "INSERT INTO ST04_YEAR_NUMBERS -> Num: 7",
                                        "INSERT INTO ST05_NUM_RITARDI -> Num: 7"}));
    log.clear();
    // A second ST03 row for 7, or a second ST04 row for 2024 and 7 even with a different last
    // argument, breaks a UNIQUE constraint (SQLite code 19). Each failure logs one line.
    EXPECT_FALSE(mDB::Insert_ST03(a.db, 7, 0));
    EXPECT_FALSE(mDB::Insert_ST04(a.db, 2024, 7, 5));
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("19 - UNIQUE constraint failed")));
    // Packs id, number and gap into one value: 1 * 100 + 7 * 10 + 3 = 173.
    EXPECT_EQ(a.scalar(QStringLiteral("select ST05_ID * 100 + ST05_NUMBER * 10 + ST05_RITARDO from ST05_NUM_RITARDI")), 173);

    // The getters return no value for a year or number that has no row.
    EXPECT_FALSE(mDB::GetRs_ST02(a.db, 2023).has_value());
    EXPECT_FALSE(mDB::GetRs_ST03(a.db, 8).has_value());
    EXPECT_FALSE(mDB::GetRs_ST04(a.db, 2023, 7).has_value());
    EXPECT_TRUE(mDB::GetRs_ST04(a.db, 2024, 7).has_value());
}

TEST(ArchiveStatistics, SumsAndGapsAreRecomputedFromTheStatisticsRows)
{
    ArchiveFixture a;
    DebugLogCapture log;
    ASSERT_TRUE(mDB::Insert_ST01(a.db));
    ASSERT_TRUE(mDB::Update_ST01_SOMME(a.db));
    EXPECT_EQ(log.lines().last(), QStringLiteral("UPDATE ST01_TOTAL_STATS"));
    auto totals = mDB::GetRs_ST01(a.db);
    ASSERT_TRUE(totals.has_value());
    // With no statistics rows the average is NULL, which IntegerValue reads as 0.
    EXPECT_TRUE(totals->IsNull(QStringLiteral("ST01_SOMMA_MED")));
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("ST01_SOMMA_MED")), 0);

    ASSERT_TRUE(insertStats(a.db, 2023, QDate(2023, 5, 1), QStringLiteral("13:00:00"), 140, 2, 20, 11));
    ASSERT_TRUE(insertStats(a.db, 2024, QDate(2024, 5, 1), QStringLiteral("13:00:00"), 141, 3, 31, 17));
    ASSERT_TRUE(mDB::Update_ST01_SOMME(a.db));
    totals = mDB::GetRs_ST01(a.db);
    ASSERT_TRUE(totals.has_value());
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("ST01_SOMMA_MIN")), 140);
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("ST01_SOMMA_MAX")), 141);
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("ST01_SOMMA_MED")), 141);  // 140.5 rounds up
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("ST01_DIST_MIN_MED")), 3);  // 2.5
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("ST01_DIST_MAX_MED")), 26); // 25.5
    // (11 + 17) / 2 is exactly 14.
    EXPECT_EQ(totals->IntegerValue(QStringLiteral("ST01_DIST_MED")), 14);
    // The averages are rounded to whole numbers and stored as integers.
    EXPECT_EQ(a.text(QStringLiteral("select typeof(ST01_SOMMA_MED) from ST01_TOTAL_STATS")), QStringLiteral("integer"));

    // A sum of 140.98 brings the average to (140 + 140.98) / 2 = 140.49, which rounds down.
    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("update ES04_STATS set ES04_SOMMA = 140.98 where ES04_ANNO = 2024")));
    ASSERT_TRUE(mDB::Update_ST01_SOMME(a.db));
    EXPECT_EQ(a.scalar(QStringLiteral("select ST01_SOMMA_MED from ST01_TOTAL_STATS")), 140);  // 140.49

    // A year with draws but no row: nothing changes, still a success.
    log.clear();
    EXPECT_TRUE(mDB::Update_ST02_SOMME(a.db, 2024));
    EXPECT_EQ(log.lines(), QStringList({"UPDATE ST02_YEAR_STATS"}));
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ST02_YEAR_STATS")), 0);
    // Only the year's rows count; a year with a row but no draws gets NULL.
    ASSERT_TRUE(mDB::Insert_ST02(a.db, 2023));
    ASSERT_TRUE(mDB::Insert_ST02(a.db, 2025));
    ASSERT_TRUE(mDB::Update_ST02_SOMME(a.db, 2023));
    ASSERT_TRUE(mDB::Update_ST02_SOMME(a.db, 2025));
    // Only 2023's row counts here: maximum sum 140 and average largest gap 20, packed as 140 *
    // 1000 + 20.
    EXPECT_EQ(a.scalar(QStringLiteral("select ST02_SOMMA_MAX * 1000 + ST02_DIST_MAX_MED from ST02_YEAR_STATS where ST02_ANNO = 2023")), 140020);
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ST02_YEAR_STATS where ST02_ANNO = 2025 and ST02_SOMMA_MIN is null and ST02_DIST_MED is null")), 1);
}

TEST(ArchiveStatistics, AFetchedRowIsEditedInPlace)
{
    ArchiveFixture a;
    ASSERT_TRUE(mDB::Insert_ST03(a.db, 7, 0));
    ASSERT_TRUE(mDB::Insert_ST03(a.db, 8, 4));
    auto row = mDB::GetRs_ST03(a.db, 7);
    ASSERT_TRUE(row.has_value());
    // RowEditor takes the fetched row, collects the new values, and writes them to that row on
    // Update.
    mDB::RowEditor edit(a.db, QStringLiteral("ST03_NUMBERS"), *row);
    // The stored count starts at 0, so the row reads back 1.
    edit.SetInteger(QStringLiteral("ST03_COUNT"), row->IntegerValue(QStringLiteral("ST03_COUNT")) + 1);
    edit.SetDate(QStringLiteral("ST03_LAST"), QDate(2024, 3, 5));
    edit.SetDate(QStringLiteral("ST03_LAST_DATA"), QDate(2024, 3, 5));
    edit.SetInteger(QStringLiteral("ST03_LAST_ANNO"), 2024);
    edit.SetString(QStringLiteral("ST03_LAST_ORA"), QStringLiteral("20:00:00"));
    ASSERT_TRUE(edit.Update());

    row = mDB::GetRs_ST03(a.db, 7);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->IntegerValue(QStringLiteral("ST03_COUNT")), 1);
    // A date is written as yyyy-MM-dd text and reads back as the same QDate.
    EXPECT_EQ(row->DateValue(QStringLiteral("ST03_LAST")), QDate(2024, 3, 5));
    EXPECT_EQ(row->StringValue(QStringLiteral("ST03_LAST_DATA")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(row->IntegerValue(QStringLiteral("ST03_LAST_ANNO")), 2024);
    EXPECT_EQ(row->StringValue(QStringLiteral("ST03_LAST_ORA")), QStringLiteral("20:00:00"));
    // Number 8 keeps its count of 4 and a NULL last date, because the edit reached only number 7's
    // row.
    EXPECT_EQ(a.text(QStringLiteral("select ST03_COUNT || '/' || coalesce(ST03_LAST, 'null') from ST03_NUMBERS where ST03_NUMBER = 8")),
              QStringLiteral("4/null"));

    // A row that came from no editing fetch carries no rowid and is not written.
    RecordSet plain({QStringLiteral("ST03_NUMBER")}, {{7}});
    DebugLogCapture log;
    mDB::RowEditor stray(a.db, QStringLiteral("ST03_NUMBERS"), plain);
    stray.SetInteger(QStringLiteral("ST03_COUNT"), 99);
    EXPECT_FALSE(stray.Update());
    EXPECT_EQ(log.lines().size(), 1);
    // A column that does not exist fails with the error line.
    mDB::RowEditor wrong(a.db, QStringLiteral("ST03_NUMBERS"), *row);
    // The quote and comment marks in the name must not reach past the column list. The update
    // fails and the counts stay at 1 + 4 = 5.
    wrong.SetInteger(QStringLiteral("NO_SUCH\" = 1; --"), 1);
    EXPECT_FALSE(wrong.Update());
    EXPECT_EQ(a.scalar(QStringLiteral("select sum(ST03_COUNT) from ST03_NUMBERS")), 5);
}

TEST(ArchiveSynchronisation, TheLatestRowIsFetchedAndOnlyItIsMoved)
{
    ArchiveFixture a;
    auto sync = mDB::GetRs_UP01(a.db);
    ASSERT_TRUE(sync.has_value());
    // The seed archive holds one sync row, with last counter 0.
    EXPECT_EQ(sync->IntegerValue(QStringLiteral("UP01_LAST_COUNTER")), 0);

    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("delete from UP01_SYNC; insert into UP01_SYNC values "
                                               "(2023, '2023-12-31', '20:00:00', 1), (2024, '2024-01-01', '13:00:00', 2), "
                                               "(2024, '2024-01-01', '09:00:00', 3)")));
    sync = mDB::GetRs_UP01(a.db);
    ASSERT_TRUE(sync.has_value());
    // The latest row is chosen by year, date and time, not by counter or rowid. Of the three rows,
    // 2024-01-01 13:00:00 is the latest, so the counter is 2.
    EXPECT_EQ(sync->IntegerValue(QStringLiteral("UP01_LAST_COUNTER")), 2);
    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("insert into UP01_SYNC values (2024, '2024-01-01', '20:00:00', 4)")));
    sync = mDB::GetRs_UP01(a.db);
    ASSERT_TRUE(sync.has_value());
    EXPECT_EQ(sync->IntegerValue(QStringLiteral("UP01_LAST_COUNTER")), 4);

    mDB::RowEditor edit(a.db, QStringLiteral("UP01_SYNC"), *sync);
    edit.SetInteger(QStringLiteral("UP01_LAST_ANNO"), 2024);
    edit.SetString(QStringLiteral("UP01_LAST_DATA"), QStringLiteral("2024-01-02"));
    edit.SetString(QStringLiteral("UP01_LAST_ORA"), QStringLiteral("13:00:00"));
    edit.SetInteger(QStringLiteral("UP01_LAST_COUNTER"), 5);
    // Only the fetched row (counter 4) changes, giving 1,2,3,5 in rowid order.
    ASSERT_TRUE(edit.Update());
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from UP01_SYNC")), 4);
    EXPECT_EQ(a.text(QStringLiteral("select group_concat(UP01_LAST_COUNTER, ',') from (select * from UP01_SYNC order by rowid)")),
              QStringLiteral("1,2,3,5"));
    EXPECT_EQ(mDB::GetRs_UP01(a.db)->StringValue(QStringLiteral("UP01_LAST_DATA")), QStringLiteral("2024-01-02"));

    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("delete from UP01_SYNC")));
    // With no sync rows there is nothing to fetch.
    EXPECT_FALSE(mDB::GetRs_UP01(a.db).has_value());
}

TEST(ArchiveConnection, IsOneLongLivedObject)
{
    // mDB::DB() hands back the same object on each call, and that object is not connected here.
    EXPECT_EQ(&mDB::DB(), &mDB::DB());
    EXPECT_FALSE(mDB::DB().IsConnected());
}

TEST(ArchiveDraws, ADrawWithItsRowsIsOneUnit)
{
    ArchiveFixture a;
    const QDate day(2024, 6, 1);
    const auto storeDraw = [&](bool failHalfWay) {
        // The draw, its statistics, the totals row with recomputed sums and the sync row all go
        // into one Transaction. It is committed only when every step succeeded.
        Transaction tx(a.db);
        bool ok = insertDraw(a.db, 2024, day, QStringLiteral("20:00"), {3, 4, 5, 30, 31}, 1)
                  && insertStats(a.db, 2024, day, QStringLiteral("20:00"), 73, 1, 25, 13)
                  && mDB::Insert_ST01(a.db) && mDB::Update_ST01_SOMME(a.db);
        if (failHalfWay)
            ok = ok && mDB::Insert_ST01(a.db);  // the totals row exists already
        auto sync = mDB::GetRs_UP01(a.db);
        if (ok && sync) {
            mDB::RowEditor edit(a.db, QStringLiteral("UP01_SYNC"), *sync);
            edit.SetInteger(QStringLiteral("UP01_LAST_ANNO"), 2024);
            edit.SetDate(QStringLiteral("UP01_LAST_DATA"), day);
            edit.SetString(QStringLiteral("UP01_LAST_ORA"), QStringLiteral("20:00:00"));
            edit.SetInteger(QStringLiteral("UP01_LAST_COUNTER"), 1);
            ok = edit.Update();
        }
        return ok && tx.Commit();
    };

    // A failure half way rolls back every earlier step. No draw, statistics or totals row remains,
    // and the sync counter stays 0.
    EXPECT_FALSE(storeDraw(true));
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 0);
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES04_STATS")), 0);
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ST01_TOTAL_STATS")), 0);
    EXPECT_EQ(a.scalar(QStringLiteral("select UP01_LAST_COUNTER from UP01_SYNC")), 0);

    EXPECT_TRUE(storeDraw(false));
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 1);
    // The totals now average the single sum, 73.
    EXPECT_EQ(a.scalar(QStringLiteral("select ST01_SOMMA_MED from ST01_TOTAL_STATS")), 73);
    EXPECT_EQ(a.text(QStringLiteral("select UP01_LAST_DATA || ' ' || UP01_LAST_ORA || ' ' || UP01_LAST_COUNTER from UP01_SYNC")),
              QStringLiteral("2024-06-01 20:00:00 1"));
}
