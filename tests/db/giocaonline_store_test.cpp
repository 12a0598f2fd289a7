/*
 * Tests the mDB functions for the TB01_GIOCAONLINE table on an ArchiveFixture database.
 * InsertUpdate_TB01 writes a record keyed by its TB01_CODICE, GetRs_TB01 reads the rows into a
 * record set, and GetClass_TB01 turns the current row back into a record. DebugLogCapture collects
 * log lines, so the tests can expect none after success and exactly one after each failure.
 */
#include "archive_fixture.h"

#include "common/debug_log.h"
#include "db/giocaonline_store.h"

namespace {

// Every field gets a distinct value, and the URL carries the code, so a round trip shows whether
// each column is written and read back correctly.
TB01_GIOCAONLINE link(const QString& code, qint64 id)
{
    TB01_GIOCAONLINE rec;
    rec.TB01_ID = id;
    rec.TB01_CODICE = code;
    rec.TB01_URL = QStringLiteral("https://example.test/") + code;
    rec.TB01_HTMLFOCUS_WIN = true;
    rec.TB01_HTMLFOCUS_MAC = false;
    rec.TB01_INITIALTABS_WIN = 3;
    rec.TB01_INITIALTABS_MAC = 4;
    rec.TB01_DATAREG = QDateTime(QDate(2024, 1, 2), QTime(9, 5, 3));
    rec.TB01_DATAMOD = QDateTime(QDate(2024, 2, 3), QTime(23, 0, 0));
    return rec;
}

}  // namespace

TEST(PlayOnlineLinks, StoringAddsThenRewritesTheRowOfTheCode)
{
    ArchiveFixture a;
    DebugLogCapture log;
    // The apostrophe in the code checks that the text is quoted when stored.
    ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("AB'C"), 5)));
    // The booleans are stored as 1 and 0, giving "10", and the tab counts give "34". Date-times
    // are stored as yyyy-MM-dd hh:mm:ss.
    EXPECT_EQ(a.text(QStringLiteral("select TB01_ID || '|' || TB01_DATAREG || '|' || TB01_DATAMOD || '|' || TB01_CODICE || '|' || "
                                    "TB01_URL || '|' || TB01_HTMLFOCUS_WIN || TB01_HTMLFOCUS_MAC || '|' || "
                                    "TB01_INITIALTABS_WIN || TB01_INITIALTABS_MAC from TB01_GIOCAONLINE")),
              QStringLiteral("5|2024-01-02 09:05:03|2024-02-03 23:00:00|AB'C|https://example.test/AB'C|10|34"));

    // Same code, new id: the existing row is rewritten, its TB01_ID included, rather than a second
    // row being added.
    TB01_GIOCAONLINE changed = link(QStringLiteral("AB'C"), 9);
    changed.TB01_URL = QStringLiteral("https://example.test/new");
    changed.TB01_HTMLFOCUS_WIN = false;
    changed.TB01_INITIALTABS_MAC = 0;
    // Invalid date-times are stored as NULL, as the count below checks.
    changed.TB01_DATAREG = QDateTime();
    changed.TB01_DATAMOD = QDateTime();
    ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, changed));
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 1);
    auto rs = mDB::GetRs_TB01(a.db);
    ASSERT_TRUE(rs.has_value());
    const TB01_GIOCAONLINE back = mDB::GetClass_TB01(*rs);
    EXPECT_EQ(back.TB01_ID, 9);
    EXPECT_EQ(back.TB01_URL, QStringLiteral("https://example.test/new"));
    EXPECT_FALSE(back.TB01_HTMLFOCUS_WIN);
    EXPECT_FALSE(back.TB01_HTMLFOCUS_MAC);
    EXPECT_EQ(back.TB01_INITIALTABS_WIN, 3);
    EXPECT_EQ(back.TB01_INITIALTABS_MAC, 0);
    EXPECT_FALSE(back.TB01_DATAREG.isValid());
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE where TB01_DATAREG is null and TB01_DATAMOD is null")), 1);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(PlayOnlineLinks, RecordsComeBackAsStoredInIdOrder)
{
    ArchiveFixture a;
    DebugLogCapture log;
    // An empty table gives no record set at all, not an empty one.
    EXPECT_FALSE(mDB::GetRs_TB01(a.db).has_value());
    // The rows are inserted out of id order, and id 0 is included. They must come back sorted by
    // id as 0, 3, 7.
    for (qint64 id : {7, 0, 3})
        ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("C%1").arg(id), id)));
    auto rs = mDB::GetRs_TB01(a.db);
    ASSERT_TRUE(rs.has_value());
    QList<qint64> ids;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        ids.append(mDB::GetClass_TB01(*rs).TB01_ID);
    EXPECT_EQ(ids, QList<qint64>({0, 3, 7}));

    // MoveFirst goes back so the first row can be compared field by field.
    rs->MoveFirst();
    const TB01_GIOCAONLINE first = mDB::GetClass_TB01(*rs);
    const TB01_GIOCAONLINE expected = link(QStringLiteral("C0"), 0);
    EXPECT_EQ(first.TB01_CODICE, expected.TB01_CODICE);
    EXPECT_EQ(first.TB01_URL, expected.TB01_URL);
    EXPECT_EQ(first.TB01_DATAREG, expected.TB01_DATAREG);
    EXPECT_EQ(first.TB01_DATAMOD, expected.TB01_DATAMOD);
    EXPECT_TRUE(first.TB01_HTMLFOCUS_WIN);
    EXPECT_FALSE(first.TB01_HTMLFOCUS_MAC);
    EXPECT_EQ(first.TB01_INITIALTABS_WIN, 3);
    EXPECT_EQ(first.TB01_INITIALTABS_MAC, 4);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(PlayOnlineLinks, ACodeWithBlanksIsFoundAgainAndKeptAsGiven)
{
    ArchiveFixture a;
    // Codes are matched after trimming, so all three calls hit one row. That row keeps the last
    // code as given, with its leading blank, and id 3.
    ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("GIOCA "), 1)));
    ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("GIOCA "), 2)));
    ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral(" GIOCA"), 3)));
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 1);
    EXPECT_EQ(a.text(QStringLiteral("select '[' || TB01_CODICE || ']' || TB01_ID from TB01_GIOCAONLINE")), QStringLiteral("[ GIOCA]3"));
    // A different code adds a second row.
    ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("GIOCA2"), 4)));
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 2);
    // Any white space that trimming removes, not only blanks and line ends.
    for (const QString& code : {QStringLiteral("\vGIOCA2\f"), QString(QChar(0x00A0)) + QStringLiteral("GIOCA2"),
                                QStringLiteral("GIOCA2") + QChar(0x3000)}) {
        ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(code, 5)));
        ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("GIOCA2"), 6)));
        EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 2);
    }
}

TEST(PlayOnlineLinks, AFailedStoreWritesExactlyOneLine)
{
    ArchiveFixture a;
    ASSERT_TRUE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("A"), 1)));
    DebugLogCapture log;

    // A failed insert.
    TB01_GIOCAONLINE refused = link(QStringLiteral("B"), 2);
    // A NUL in the URL makes the insert fail, and no row is added.
    refused.TB01_URL = QStringLiteral("x") + QChar(0);
    EXPECT_FALSE(mDB::InsertUpdate_TB01(a.db, refused));
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_EQ(a.scalar(QStringLiteral("select count(*) from TB01_GIOCAONLINE")), 1);

    // A failed update: the row stays as it was.
    log.clear();
    // The trigger aborts every update, so rewriting the existing code "A" fails.
    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("create trigger no_update before update on TB01_GIOCAONLINE "
                                               "begin select raise(abort, 'read only'); end")));
    EXPECT_FALSE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("A"), 9)));
    // The logged line is the SQLite code, 19 from raise(abort), then the trigger's message.
    EXPECT_EQ(log.lines(), QStringList({"19 - read only"}));
    EXPECT_EQ(a.scalar(QStringLiteral("select TB01_ID from TB01_GIOCAONLINE")), 1);

    // A failed lookup.
    log.clear();
    // With the table dropped, both the lookup inside the store call and GetRs_TB01 fail, and each
    // logs one line.
    ASSERT_TRUE(a.db.SQLExecute(QStringLiteral("drop table TB01_GIOCAONLINE")));
    EXPECT_FALSE(mDB::InsertUpdate_TB01(a.db, link(QStringLiteral("A"), 1)));
    EXPECT_EQ(log.lines().size(), 1);
    log.clear();
    EXPECT_FALSE(mDB::GetRs_TB01(a.db).has_value());
    EXPECT_EQ(log.lines().size(), 1);
}
