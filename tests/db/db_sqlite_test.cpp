/*
 * Tests the SQLite connection wrapper against real database files in a temporary folder:
 * connecting, typed reads from record sets, bound values, errors, interrupts, nested Transaction
 * scopes, lock waits, prepared statements, the thread check and write-failure messages. Most tests
 * build a NewDatabase fixture, which creates a fresh file holding one table T. They then run SQL
 * through the fixture's connection and check its Error, ErrorCode and ErrorMessage after each
 * call. Some tests open a second DbSQLite on the same file, read-only or as a lock holder, to see
 * how two connections on one file meet.
 */
#include "db/db_sqlite.h"
#include "db/scoped_lock_wait.h"
#include "db/transaction.h"
#include "db/write_failure.h"
#include "support/lock_held_elsewhere.h"
#include "support/temp_folder.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace {

// Each fixture owns its own temporary folder, so tests never share a file. The folder is declared
// before the connection, so it is built first and destroyed after the connection has gone.
struct NewDatabase {
    TempFolder folder;
    DbSQLite db;
    NewDatabase()
    {
        db.SetDatabaseFile(folder.file(QStringLiteral("test.s3db")));
        // The file has to be created explicitly, because Connect never creates a missing file (see
        // the first test).
        EXPECT_TRUE(db.CreateDatabaseFile());
        // T_ID is INTEGER PRIMARY KEY, so SQLite numbers the rows itself and the first insert gets
        // id 1. Column indexes are T_ID 0, T_NAME 1, T_N 2 and T_D 3.
        EXPECT_TRUE(db.SQLExecute(QStringLiteral("create table T (T_ID INTEGER PRIMARY KEY, T_NAME TEXT, T_N INTEGER, T_D TEXT)")));
    }
    qint64 count()
    {
        // The alias N is read back as "n" below, which relies on column lookup ignoring case.
        auto rs = db.SQLSelect(QStringLiteral("select count(*) as N from T"));
        // A failed select gives -1, so a broken read can never pass for an empty table.
        return rs ? rs->IntegerValue(QStringLiteral("n")) : -1;
    }
};

}  // namespace

TEST(DbSQLite, ConnectNeverCreatesAMissingFile)
{
    TempFolder folder;
    DbSQLite db;
    db.SetDatabaseFile(folder.file(QStringLiteral("missing.s3db")));
    // The path does not exist, so Connect must fail and set Error rather than make an empty
    // database.
    EXPECT_FALSE(db.Connect());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("missing.s3db"))));
    // A later select also fails instead of silently connecting and creating the file.
    EXPECT_FALSE(db.SQLSelect(QStringLiteral("select 1")).has_value());
    EXPECT_TRUE(db.Error());
}

TEST(DbSQLite, ConnectWithoutAFileFails)
{
    DbSQLite db;
    EXPECT_FALSE(db.Connect());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.IsConnected());
}

TEST(DbSQLite, ReadOnlyConnectionRefusesWrites)
{
    NewDatabase fixture;
    // The writer is closed before a second connection opens the same file.
    fixture.db.Close();
    DbSQLite reader;
    reader.SetDatabaseFile(fixture.db.DatabaseFile());
    // The open mode is set before Connect. In read-only mode, writes fail with Error set while
    // selects still work.
    reader.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    ASSERT_TRUE(reader.Connect());
    EXPECT_FALSE(reader.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('x')")));
    EXPECT_TRUE(reader.Error());
    EXPECT_TRUE(reader.SQLSelect(QStringLiteral("select * from T")).has_value());
}

TEST(DbSQLite, RecordSetReadsTypedValuesCaseInsensitively)
{
    NewDatabase fixture;
    ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME, T_N, T_D) values (?, ?, ?)"),
                                      {QStringLiteral("it's"), 42, QStringLiteral("2025-01-02 10:00:00")}));
    EXPECT_EQ(fixture.db.LastInsertRowID(), 1);
    ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values (NULL)")));
    auto rs = fixture.db.SQLSelect(QStringLiteral("select * from T order by T_ID"));
    ASSERT_TRUE(rs.has_value());
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->StringValue(QStringLiteral("t_name")), QStringLiteral("it's"));
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("T_N")), 42);
    EXPECT_EQ(rs->DateValue(QStringLiteral("T_D")), QDate(2025, 1, 2));
    rs->MoveNext();
    // On the second row T_N, T_NAME and T_D are NULL, which read as 0, an empty string and no
    // date. An unknown column also reads as 0 instead of failing.
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("T_N")), 0);
    EXPECT_EQ(rs->StringValue(QStringLiteral("T_NAME")), QString());
    EXPECT_FALSE(rs->DateValue(QStringLiteral("T_D")).has_value());
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("NO_SUCH_COLUMN")), 0);
    // By index, as a column's index is looked up once for many rows; no column reads as nothing.
    rs->MoveFirst();
    EXPECT_EQ(rs->ColumnIndex(QStringLiteral("t_n")), 2);
    // "T_" is only a prefix of the real names, so it matches no column: lookup needs the whole
    // name.
    EXPECT_EQ(rs->ColumnIndex(QStringLiteral("T_")), -1);
    EXPECT_EQ(rs->StringAt(rs->ColumnIndex(QStringLiteral("T_NAME"))), QStringLiteral("it's"));
    EXPECT_EQ(rs->IntegerAt(2), 42);
    EXPECT_EQ(rs->ValueAt(2), QVariant(42));
    // -1 and 4 lie just outside the four valid indexes 0 to 3.
    for (int missing : {-1, 4}) {
        EXPECT_TRUE(rs->ValueAt(missing).isNull());
        EXPECT_EQ(rs->IntegerAt(missing), 0);
        EXPECT_EQ(rs->StringAt(missing), QString());
    }
    rs->MoveNext();
    EXPECT_EQ(rs->IntegerAt(2), 0);
    rs->MoveNext();
    // MoveFirst, then two MoveNext calls, step past both rows. After the last row, every read
    // gives a null value.
    EXPECT_TRUE(rs->AfterLastRow());
    EXPECT_TRUE(rs->ValueAt(0).isNull());
}

// The form the program stores is read without the general date parser, to the same dates.
TEST(DbSQLite, StoredDatesReadAsTheDateParserReadsThem)
{
    // The texts mix valid dates, a real and a false 29 February, month 13, month 0, the extreme
    // years, bad separators, a letter O in place of a zero, a sign, and padding.
    const char* const texts[] = {"2025-01-02", " 2025-01-02 10:00:00", "2024-02-29", "2023-02-29", "2024-13-01",
                                 "2024-00-10", "0000-01-01", "9999-12-31", "2024-1-05xx", "2024/01/05", "2O24-01-05",
                                 "+024-01-05", "2024-01-5 ", "2024-01-05", "short"};
    for (const char* text : texts) {
        const QString trimmed = QString::fromLatin1(text).trimmed();
        const QDate parsed = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
        // The expected value is the date parser's result on the first 10 characters after
        // trimming, when at least 10 remain. Example: "2024-01-5 " trims to 9 characters, so no
        // date is expected. "2023-02-29" gives an invalid date, so no date is expected either.
        const std::optional<QDate> expected = trimmed.size() >= 10 && parsed.isValid() ? std::optional<QDate>(parsed) : std::nullopt;
        EXPECT_EQ(ParseStoredDate(QString::fromLatin1(text)), expected) << text;
    }
}

TEST(DbSQLite, IntegerGetterTakesTheIntegerPartOfAnyStoredValue)
{
    NewDatabase fixture;
    // 9e999 and -9e999 exceed the range of a double, and 1e300 exceeds the range of qint64.
    auto rs = fixture.db.SQLSelect(QStringLiteral("select 140.98 as A, -2.5 as B, 9e999 as C, -9e999 as D, 1e300 as E, "
                                                  "' 12 ' as F, '7.9' as G, 'x' as H"));
    ASSERT_TRUE(rs.has_value());
    // Expected results: fractions are cut toward zero (140.98 gives 140, -2.5 gives -2),
    // out-of-range values clamp to the qint64 limits, text is read from its leading number (' 12 '
    // gives 12, '7.9' gives 7), and non-numeric text gives 0.
    const std::pair<const char*, qint64> cases[] = {
        {"A", 140}, {"B", -2}, {"C", std::numeric_limits<qint64>::max()}, {"D", std::numeric_limits<qint64>::min()},
        {"E", std::numeric_limits<qint64>::max()}, {"F", 12}, {"G", 7}, {"H", 0}};
    for (const auto& [column, expected] : cases) {
        EXPECT_EQ(rs->IntegerValue(QString::fromLatin1(column)), expected) << column;
        // The by-index getter must agree with the by-name getter for every case.
        EXPECT_EQ(rs->IntegerAt(rs->ColumnIndex(QString::fromLatin1(column))), expected) << column;
    }
}

TEST(DbSQLite, FailedStatementReportsCodeAndMessage)
{
    NewDatabase fixture;
    EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into NOPE values (1)")));
    EXPECT_TRUE(fixture.db.Error());
    // The message from SQLite names the missing table.
    EXPECT_TRUE(fixture.db.ErrorMessage().contains(QStringLiteral("NOPE")));
    EXPECT_FALSE(fixture.db.SQLSelect(QStringLiteral("select * from NOPE")).has_value());
    EXPECT_TRUE(fixture.db.SQLSelect(QStringLiteral("select * from T")).has_value());
    // A successful call clears Error, so the error state reflects only the latest statement.
    EXPECT_FALSE(fixture.db.Error());
}

TEST(DbSQLite, BoundValuesGoToExactlyOneStatement)
{
    NewDatabase fixture;
    // Trailing empty statements (";\n ;") do not count as a second statement, so this text is
    // accepted with its one bound value.
    ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_N) values (?);\n ;"), {1}));
    // A second statement would be dropped unseen: the whole text is refused instead.
    EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_N) values (?); delete from T"), {2}));
    EXPECT_TRUE(fixture.db.Error());
    // A NUL inside the text is refused with bound values as well.
    EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_N) values (?)") + QChar(0) + QStringLiteral("delete from T"), {3}));
    // Only the row from the first call is left, because both refused texts wrote nothing.
    EXPECT_EQ(fixture.count(), 1);
    // Without bound values every statement of the text runs, or none when the text is cut by a NUL.
    ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_N) values (4); insert into T (T_N) values (5)")));
    // 1 + 2: both statements of the unbound text ran.
    EXPECT_EQ(fixture.count(), 3);
    EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_N) values (6);") + QChar(0) + QStringLiteral("delete from T")));
    EXPECT_TRUE(fixture.db.Error());
    // Nothing from the text cut by the NUL ran, not even the insert before the NUL.
    EXPECT_EQ(fixture.count(), 3);
}

TEST(DbSQLite, InterruptStopsARunningQueryFromAnotherThread)
{
    NewDatabase fixture;
    std::atomic<bool> done{false};
    // Interrupt is repeated every 20 ms until the query has been stopped, because one call made
    // before the query starts would find nothing to stop.
    std::thread stopper([&] {
        while (!done) {
            fixture.db.Interrupt();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    // The recursive query has no limit, so only an interrupt can end it.
    const auto rs = fixture.db.SQLSelect(QStringLiteral(
        "with recursive N(I) as (select 1 union all select I + 1 from N) select count(*) from N"));
    EXPECT_FALSE(rs.has_value());
    EXPECT_EQ(fixture.db.ErrorCode(), 9);  // SQLITE_INTERRUPT
    // Closing and opening again while the other thread keeps interrupting is safe.
    for (int i = 0; i < 200; ++i) {
        fixture.db.Close();
        ASSERT_TRUE(fixture.db.Connect());
    }
    // done must be set before join, otherwise the stopper thread never leaves its loop.
    done = true;
    stopper.join();
}

TEST(Transaction, RollsBackUnlessCommittedAndNests)
{
    NewDatabase fixture;
    {
        // A scope that ends without Commit rolls back its write, so the count stays 0.
        Transaction tx(fixture.db);
        ASSERT_TRUE(tx.IsActive());
        fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('a')"));
    }
    EXPECT_EQ(fixture.count(), 0);
    {
        Transaction outer(fixture.db);
        fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('a')"));
        {
            // Inside an outer scope, an inner scope without Commit undoes only its own row 'b'.
            // The committed inner scope keeps 'c' until the outer Commit, so 'a' and 'c' survive.
            Transaction inner(fixture.db);
            fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('b')"));
        }
        {
            Transaction inner(fixture.db);
            fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('c')"));
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    auto rs = fixture.db.SQLSelect(QStringLiteral("select group_concat(T_NAME, '') as S from T"));
    ASSERT_TRUE(rs.has_value());
    EXPECT_EQ(rs->StringValue(QStringLiteral("S")), QStringLiteral("ac"));
}

TEST(Transaction, AFailedCommitRollsEverythingBackAndKeepsItsError)
{
    NewDatabase fixture;
    // This unbound text runs all three statements. The foreign key is DEFERRED, so an orphan child
    // row is checked only at commit time.
    ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral(
        "PRAGMA foreign_keys = ON; create table P (P_ID INTEGER PRIMARY KEY); "
        "create table C (C_P INTEGER REFERENCES P(P_ID) DEFERRABLE INITIALLY DEFERRED)")));
    {
        // The orphan row is refused only at the commit.
        Transaction tx(fixture.db);
        ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('a')")));
        ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into C values (7)")));
        EXPECT_FALSE(tx.Commit());
        // 19 is SQLITE_CONSTRAINT, raised by the deferred foreign key at commit.
        EXPECT_EQ(fixture.db.ErrorCode(), 19);
        EXPECT_TRUE(fixture.db.ErrorMessage().contains(QStringLiteral("FOREIGN KEY"))) << fixture.db.ErrorMessage().toStdString();
    }
    {
        // A write that failed inside the scope keeps its error after the rollback.
        Transaction tx(fixture.db);
        // The failed write leaves the scope uncommitted, so the scope ends with a rollback.
        EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into NOPE values (1)")));
    }
    EXPECT_TRUE(fixture.db.ErrorMessage().contains(QStringLiteral("NOPE")));

    // The connection is back to committing each statement: a later write outlives it.
    ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('b')")));
    // Reconnecting makes the select read only what actually reached the file.
    fixture.db.Close();
    ASSERT_TRUE(fixture.db.Connect());
    auto rs = fixture.db.SQLSelect(QStringLiteral("select group_concat(T_NAME, '') as S, (select count(*) from C) as N from T"));
    ASSERT_TRUE(rs.has_value());
    // Only 'b' remains: 'a' went with the failed commit, and C holds no row.
    EXPECT_EQ(rs->StringValue(QStringLiteral("S")), QStringLiteral("b"));
    EXPECT_EQ(rs->IntegerValue(QStringLiteral("N")), 0);
}

// The outermost scope takes the write lock when it begins, so that another program writing for a
// moment is waited for even by a scope that reads before it writes, with a rollback journal as
// with a write-ahead log. On a connection that may only read, a scope begins and its writes fail.
TEST(Transaction, ALockHeldElsewhereForAMomentIsWaitedForWhenTheScopeBegins)
{
    NewDatabase fixture;
    // Every step is repeated in both journal modes. The two rows written in each mode add up to
    // the 4 rows checked at the end.
    for (const char* journal : {"delete", "wal"}) {
        SCOPED_TRACE(journal);
        ASSERT_TRUE(fixture.db.SQLExecute(QStringLiteral("pragma journal_mode = %1").arg(QLatin1String(journal))));
        const qint64 before = fixture.count();
        // The helper gets the file, a write lock and 300 ms, so the transaction below has to begin
        // while that lock is held.
        const LockHeldElsewhere other(fixture.db.DatabaseFile(), LockHeldElsewhere::Kind::Write,
                                      std::chrono::milliseconds(300));
        Transaction tx(fixture.db);
        ASSERT_TRUE(tx.IsActive()) << fixture.db.ErrorMessage().toStdString();
        // A read made before any write still sees the count from before the scope.
        EXPECT_EQ(fixture.count(), before);
        EXPECT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('a')")))
            << fixture.db.ErrorMessage().toStdString();
        {
            Transaction inner(fixture.db);
            EXPECT_TRUE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('b')")));
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(tx.Commit()) << fixture.db.ErrorMessage().toStdString();
        EXPECT_EQ(fixture.count(), before + 2);
    }

    DbSQLite reader;
    reader.SetDatabaseFile(fixture.db.DatabaseFile());
    reader.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    ASSERT_TRUE(reader.Connect());
    {
        Transaction tx(reader);
        // On the read-only connection the scope still becomes active. Only its write fails, with
        // code 8.
        ASSERT_TRUE(tx.IsActive()) << reader.ErrorMessage().toStdString();
        EXPECT_FALSE(reader.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('c')")));
        EXPECT_EQ(reader.ErrorCode(), 8);  // SQLITE_READONLY
    }
    EXPECT_EQ(fixture.count(), 4);
}

// A limited wait inside another never waits past what is left of the outer one, and what it
// waited comes out of that one; outside any limit, the connection waits as usual afterwards.
TEST(ScopedLockWait, NestsInsideALimitAndPutsBackWhatWasBefore)
{
    using std::chrono::milliseconds;
    using Wait = std::optional<milliseconds>;
    NewDatabase fixture;
    DbSQLite holder;
    holder.SetDatabaseFile(fixture.db.DatabaseFile());
    ASSERT_TRUE(holder.Connect());
    // The holder begins an immediate transaction and never ends it, so every write by fixture.db
    // meets SQLITE_BUSY throughout the test.
    ASSERT_TRUE(holder.SQLExecute(QStringLiteral("begin immediate;")));
    // Each case gives an optional outer limit, the inner wait, and the time expected to be left
    // once the inner scope ends. For example, 400 outer and 100 inner: the inner wait is used up,
    // leaving 400 - 100 = 300. With 100 outer and 5000 inner, the inner wait is capped at 100,
    // leaving 0. With 0 inner, nothing is taken and 400 stays.
    const struct {
        Wait outer;
        milliseconds inner;
        Wait after;
    } cases[] = {
        {Wait(), milliseconds(50), Wait()},
        {milliseconds(400), milliseconds(100), milliseconds(300)},
        {milliseconds(100), milliseconds(5000), milliseconds(0)},
        {milliseconds(400), milliseconds(0), milliseconds(400)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inner.count());
        if (c.outer)
            fixture.db.LimitLockWait(*c.outer);
        {
            const ScopedLockWait inner(fixture.db, c.inner);
            EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values ('a')")));
            EXPECT_EQ(fixture.db.ErrorCode(), 5);  // SQLITE_BUSY
            // Inside the scope the whole inner wait has been spent on the busy insert, so nothing
            // is left.
            EXPECT_EQ(fixture.db.LockWaitLeft(), Wait(milliseconds(0)));
        }
        EXPECT_EQ(fixture.db.LockWaitLeft(), c.after);
        // The limit is cleared so that the next case starts with no outer limit.
        fixture.db.WaitForLocksAsUsual();
    }
}

TEST(SqlStatement, PreparedStatementRunsManyRows)
{
    NewDatabase fixture;
    auto insert = fixture.db.Prepare(QStringLiteral("insert into T (T_N) values (?)"));
    ASSERT_TRUE(insert);
    Transaction tx(fixture.db);
    for (int i = 0; i < 1000; ++i) {
        // The statement is reset before each new binding. Bind uses index 1 because SQLite numbers
        // parameters from 1.
        insert->Reset();
        insert->Bind(1, i);
        ASSERT_TRUE(insert->Execute());
    }
    ASSERT_TRUE(tx.Commit());
    EXPECT_EQ(fixture.count(), 1000);
    // SQL that does not compile gives an empty result from Prepare and sets Error.
    EXPECT_FALSE(fixture.db.Prepare(QStringLiteral("select nonsense from")));
    EXPECT_TRUE(fixture.db.Error());
}

TEST(DbSQLiteDeathTest, AConnectionServesOnlyTheThreadThatOpenedIt)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the check is made in debug builds";
#endif
    // The threadsafe death-test style runs the dying code in a fresh process, which the threads
    // below require.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    NewDatabase fixture;
    // The thread that opened it, and a connection of its own on another thread, are fine.
    EXPECT_EQ(fixture.count(), 0);
    // A connection opened on the other thread itself is allowed.
    std::thread own([&] {
        DbSQLite reader;
        reader.SetDatabaseFile(fixture.db.DatabaseFile());
        reader.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
        EXPECT_TRUE(reader.Connect());
        EXPECT_TRUE(reader.SQLSelect(QStringLiteral("select count(*) from T")).has_value());
    });
    own.join();
    // Using the fixture's connection from a thread that did not open it must abort, with a message
    // containing "another thread".
    EXPECT_DEATH(
        {
            std::thread other([&] { fixture.db.SQLSelect(QStringLiteral("select count(*) from T")); });
            other.join();
        },
        "another thread");
}

TEST(WriteFailure, AFullDatabaseIsSaidAsAFullDiskAndOtherErrorsWithSQLitesWords)
{
    NewDatabase fixture;
    // A database that may not grow past its present pages fails its next large write as a
    // full disk does.
    auto pages = fixture.db.SQLSelect(QStringLiteral("pragma page_count"));
    ASSERT_TRUE(pages);
    // Setting the page limit to the current page count stops the file from growing.
    ASSERT_TRUE(fixture.db.SQLExecute(
        QStringLiteral("pragma max_page_count = %1").arg(pages->IntegerValue(QStringLiteral("page_count")))));
    // 100000 characters need new pages, so this insert hits the limit.
    const QString big(100000, QLatin1Char('x'));
    EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into T (T_NAME) values (?)"), {big}));
    EXPECT_TRUE(DiscoPieno(fixture.db));
    EXPECT_TRUE(MotivoScritturaFallita(fixture.db).startsWith(QStringLiteral("Disco pieno")));

    EXPECT_FALSE(fixture.db.SQLExecute(QStringLiteral("insert into MISSING (X) values (1)")));
    EXPECT_FALSE(DiscoPieno(fixture.db));
    const QString motivo = MotivoScritturaFallita(fixture.db);
    // Any other error is reported with its SQLite code (1 here) and SQLite's message, which names
    // the missing table.
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("Errore del database (1 - ")));
    EXPECT_TRUE(motivo.contains(QStringLiteral("MISSING")));
}
