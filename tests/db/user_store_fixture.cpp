/*
 * Builds a fresh user database in a temporary folder, seeded the way the seed user database is,
 * and points the shared userDB::uDB() connection at it until the fixture is destroyed. Every
 * helper works through that same connection, so the userDB functions under test and the test's own
 * SQL see the same file. The test's own SQL runs through Exec, and Count, Scalar and Rows read
 * state back. FillDisk, StopGrowing and MakeReadOnly change the connection so that later writes
 * fail. kScrittureImpossibili pairs two of these with the words the user is expected to read.
 */
#include "user_store_fixture.h"

#include "db/seed_databases.h"

#include <gtest/gtest.h>

// The file is set, then created, then seeded, each step needing the one before. Failures are
// non-fatal expectations, so a broken setup still lets the test body run and report.
UserDatabase::UserDatabase()
{
    DbSQLite& db = userDB::uDB();
    db.SetDatabaseFile(m_folder.file(QStringLiteral("UserData.s3db")));
    EXPECT_TRUE(db.CreateDatabaseFile());
    EXPECT_TRUE(SeedDatabases::CreateUserDatabase(db)) << qPrintable(db.ErrorMessage());
}

// Member destructors run after this body, so the connection is closed before the temporary folder
// holding the file is destroyed.
UserDatabase::~UserDatabase() { userDB::uDB().Close(); }

void UserDatabase::Exec(const QString& sql, const QVariantList& binds)
{
    EXPECT_TRUE(userDB::uDB().SQLExecute(sql, binds)) << qPrintable(userDB::uDB().ErrorMessage());
}

qint64 UserDatabase::Count(const QString& table)
{
    // The table name is spliced into the SQL, not bound, so only names written by the test belong
    // here.
    return Scalar(QStringLiteral("select count(*) from ") + table).toLongLong();
}

QVariant UserDatabase::Scalar(const QString& sql, const QVariantList& binds)
{
    const std::optional<RecordSet> rs = userDB::uDB().SQLSelect(sql, binds);
    // A failed select and an empty result both fail the test, and both return a null QVariant
    // rather than reading a row that is not there.
    EXPECT_TRUE(rs && rs->RecordCount() > 0) << qPrintable(sql);
    return rs && rs->RecordCount() > 0 ? rs->At(0, 0) : QVariant();
}

// Each row becomes one line of the table name and its cells joined by '|'. For example, a row (1,
// 'a') of table T gives "T|1|a". Lines are joined by newlines, in the order the tables are given
// and the rows are returned.
QString UserDatabase::Rows(const QStringList& tables)
{
    QStringList rows;
    for (const QString& table : tables) {
        const std::optional<RecordSet> rs = userDB::uDB().SQLSelect(QStringLiteral("select * from ") + table);
        EXPECT_TRUE(rs) << qPrintable(table);
        // Testing rs in the loop condition turns a failed select into no rows instead of
        // dereferencing an empty optional.
        for (int row = 0; rs && row < rs->RecordCount(); ++row) {
            QStringList cells{table};
            for (int column = 0; column < rs->ColumnCount(); ++column)
                cells.append(rs->At(row, column).toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
    }
    return rows.join(QLatin1Char('\n'));
}

void UserDatabase::FillDisk()
{
    // PAD_DISCO receives the padding rows. It is left out of the table list below so that its own
    // inserts fire no trigger.
    Exec(QStringLiteral("create table PAD_DISCO (X blob)"));
    const std::optional<RecordSet> tables = userDB::uDB().SQLSelect(
        QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite%' "
                       "and name <> 'PAD_DISCO'"));
    ASSERT_TRUE(tables);
    for (int row = 0; row < tables->RecordCount(); ++row) {
        const QString table = tables->At(row, 0).toString();
        // Each table gets three before-triggers, named from the table and the kind of write. For
        // table T these are PAD_T_insert, PAD_T_update and PAD_T_delete, and each inserts a large
        // zero blob before the write itself.
        for (const QString& write : {QStringLiteral("insert"), QStringLiteral("update"), QStringLiteral("delete")})
            Exec(QStringLiteral("create trigger PAD_%1_%2 before %2 on %1 "
                                "begin insert into PAD_DISCO values (zeroblob(262144)); end")
                     .arg(table, write));
    }
    // Growth is capped only after the triggers exist, so creating them still fits. From then on,
    // any write's padding row needs pages the file may not add.
    StopGrowing();
}

void UserDatabase::StopGrowing()
{
    // The page limit is set to the current page count. For example, 12 pages gives max_page_count
    // = 12, so writes that fit in free pages still succeed and larger ones fail.
    Exec(QStringLiteral("pragma max_page_count = %1").arg(Scalar(QStringLiteral("pragma page_count")).toLongLong()));
}

// query_only rejects writes on this connection only. Reads keep working, so the test can still
// inspect the data.
void UserDatabase::MakeReadOnly() { Exec(QStringLiteral("pragma query_only = 1")); }

// Each entry holds a case name for messages, the member to call on a fixture to break writes, and
// a fragment the dialog's explanation must contain.
const ScritturaImpossibile kScrittureImpossibili[2] = {
    {"full disk", &UserDatabase::FillDisk, "Disco pieno"},
    {"read-only", &UserDatabase::MakeReadOnly, "Errore del database (8 - "},
};

void ExpectScritturaFallitaDetta(const QList<FakeDialogs::Call>& calls, const QString& titolo, const char* motivo,
                                 const std::string& caso)
{
    // The ASSERT returns from this function on an empty list, so back() below is never called on
    // nothing.
    ASSERT_FALSE(calls.isEmpty()) << caso;
    const FakeDialogs::Call& detto = calls.back();
    EXPECT_EQ(detto.title, titolo) << caso;
    // Both the masculine and the feminine ending are accepted, depending on the noun in the title.
    EXPECT_TRUE(detto.message.endsWith(QStringLiteral("non riuscito")) ||
                detto.message.endsWith(QStringLiteral("non riuscita")))
        << caso << ": " << qPrintable(detto.message);
    EXPECT_TRUE(detto.explanation.contains(QString::fromUtf8(motivo))) << caso << ": " << qPrintable(detto.explanation);
}
