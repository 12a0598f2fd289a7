/*
 * Tests DbSQLite's column, settings-table and version helpers against a small user database file,
 * and checks the error dialogs they raise. RecordedDialogs takes the place of the installed
 * MessageDialogs for as long as it lives, and keeps each dialog's title, message and explanation
 * so tests can compare what the user would be told. SchemaFixture creates a file with one
 * SS01_SISTEMI row and then closes the connection. Each helper is therefore exercised both from a
 * closed connection and from one the test opened itself, and must leave the connection as it found
 * it.
 */
#include "common/message_dialogs.h"
#include "db/db_sqlite.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Records every dialog instead of showing it.
class RecordedDialogs final : public MessageDialogs {
public:
    // install returns the handler it replaces, and the destructor reinstalls it, so nested
    // recorders restore handlers in reverse order.
    RecordedDialogs() { m_previous = MessageDialogs::install(this); }
    ~RecordedDialogs() override { MessageDialogs::install(m_previous); }

    // Each dialog is recorded and answered false. The expectation on question fails the test if a
    // helper calls this directly to ask something.
    bool showDialog(const QString& title, const QString& message, const QString& explanation, bool question) override
    {
        shown.append({title, message, explanation});
        EXPECT_FALSE(question);
        return false;
    }
    // Yes/no questions go through showDialog with question set to false, so they are recorded and
    // answered no without tripping that expectation.
    bool showQuestionYesNo(const QString& title, const QString& message, const QString& explanation) override
    {
        return showDialog(title, message, explanation, false);
    }

    struct Dialog { QString title, message, explanation; };
    QList<Dialog> shown;

private:
    MessageDialogs* m_previous = nullptr;
};

// Members are built in declaration order, so folder exists before db uses its path. They are
// destroyed in reverse, so dialogs puts the previous handler back first.
struct SchemaFixture {
    TempFolder folder;
    DbSQLite db;
    RecordedDialogs dialogs;

    SchemaFixture()
    {
        // The existing row lets a test check that a column added later gives old rows its default.
        // Closing at the end means every test starts disconnected.
        db.SetDatabaseFile(folder.file(QStringLiteral("user.s3db")));
        EXPECT_TRUE(db.CreateDatabaseFile());
        EXPECT_TRUE(db.SQLExecute(QStringLiteral("create table SS01_SISTEMI (SS01_ID INTEGER PRIMARY KEY, SS01_NOME TEXT);"
                                                 "insert into SS01_SISTEMI (SS01_NOME) values ('a')")));
        db.Close();
    }

    QString declaredType(const QString& column)
    {
        db.Connect();
        auto rs = db.SQLSelect(QStringLiteral("select type from pragma_table_info('SS01_SISTEMI') where name = ?"), {column});
        const QString type = rs && rs->RecordCount() > 0 ? rs->At(0, 0).toString() : QStringLiteral("<none>");
        db.Close();
        return type;
    }
};

}  // namespace

TEST(DbSQLiteSchema, ColumnsAreFoundWithoutRegardToCaseAndAddedOnlyWhenMissing)
{
    SchemaFixture f;
    // The lookup ignores case: "ss01_nome" finds SS01_NOME.
    EXPECT_TRUE(f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("ss01_nome")));
    EXPECT_FALSE(f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_FISSA1")));
    EXPECT_FALSE(f.db.CheckFiledExtist(QStringLiteral("NO_TABLE"), QStringLiteral("SS01_NOME")));

    // A column that already exists gives 0 and keeps its declared type TEXT. A column that is
    // added gives 1, and a failed add gives 2, as the next test shows.
    EXPECT_EQ(f.db.CreateFieldIfNotExists(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_NOME"), QStringLiteral("integer"), false, 0), 0);
    EXPECT_EQ(f.declaredType(QStringLiteral("SS01_NOME")), QStringLiteral("TEXT"));
    EXPECT_EQ(f.db.CreateFieldIfNotExists(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_FISSA1"),
                                          QStringLiteral("integer null default 0"), true, 0), 1);
    EXPECT_EQ(f.declaredType(QStringLiteral("SS01_FISSA1")).toLower(), QStringLiteral("integer"));
    EXPECT_TRUE(f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_FISSA1")));
    EXPECT_TRUE(f.db.CreateField(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_GRUPPO1_NUMS"), QStringLiteral("nvarchar"), false, 300));
    // With a size of 300, nvarchar is declared as nvarchar(300).
    EXPECT_EQ(f.declaredType(QStringLiteral("SS01_GRUPPO1_NUMS")), QStringLiteral("nvarchar(300)"));
    EXPECT_TRUE(f.dialogs.shown.isEmpty());

    // Existing rows read the new column's default.
    f.db.Connect();
    // The row inserted by the fixture reads 0, the new column's default.
    EXPECT_EQ(f.db.SQLSelect(QStringLiteral("select SS01_FISSA1 from SS01_SISTEMI"))->At(0, 0).toLongLong(), 0);
    f.db.Close();
}

TEST(DbSQLiteSchema, AddingAColumnThatCannotBeAddedShowsTheError)
{
    SchemaFixture f;
    // A failed add shows exactly one dialog, whose explanation joins SQLite's code and message
    // with " - ".
    EXPECT_EQ(f.db.CreateFieldIfNotExists(QStringLiteral("NO_TABLE"), QStringLiteral("X"), QStringLiteral("integer"), false, 0), 2);
    ASSERT_EQ(f.dialogs.shown.size(), 1);
    EXPECT_EQ(f.dialogs.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(f.dialogs.shown[0].message, QStringLiteral("Routine CreateField module UTENTI"));
    EXPECT_EQ(f.dialogs.shown[0].explanation, QStringLiteral("1 - no such table: NO_TABLE"));

    // Names are identifiers and a type is a plain declaration: neither can carry a statement.
    EXPECT_FALSE(f.db.CreateField(QStringLiteral("SS01_SISTEMI"), QStringLiteral("X"), QStringLiteral("integer; drop table SS01_SISTEMI"), false, 0));
    EXPECT_FALSE(f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI limit 0; drop table SS01_SISTEMI; --"), QStringLiteral("SS01_ID")));
    // A name containing a quote and a bracket is added, and is then found regardless of case.
    EXPECT_TRUE(f.db.CreateField(QStringLiteral("SS01_SISTEMI"), QStringLiteral("odd \"] name"), QStringLiteral("integer"), false, 0));
    EXPECT_TRUE(f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("ODD \"] NAME")));
    EXPECT_TRUE(f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_ID")));
}

TEST(DbSQLiteSchema, SettingsTableHoldsTheProgramVersionAndNoUser)
{
    SchemaFixture f;
    // Before ST01_SETTINGS exists, the version reads "0.0.0" and the update returns false, both
    // without a dialog.
    EXPECT_EQ(f.db.GetDatabaseVersion(), QStringLiteral("0.0.0"));
    EXPECT_FALSE(f.db.UpdateDatabaseVersion());
    EXPECT_TRUE(f.dialogs.shown.isEmpty());

    // Creation writes one row with ST01_ID 1, version "5.10" and the password columns null.
    ASSERT_TRUE(f.db.CreateTableSetting());
    EXPECT_EQ(f.db.GetDatabaseVersion(), QStringLiteral("5.10"));
    f.db.Connect();
    auto row = f.db.SQLSelect(QStringLiteral("select * from ST01_SETTINGS"));
    ASSERT_TRUE(row && row->RecordCount() == 1);
    EXPECT_EQ(row->IntegerValue(QStringLiteral("ST01_ID")), 1);
    EXPECT_TRUE(row->IsNull(QStringLiteral("ST01_PASSUSER")));
    EXPECT_TRUE(row->IsNull(QStringLiteral("ST01_PASSUSPASS")));
    EXPECT_TRUE(row->IsNull(QStringLiteral("ST01_PASSREQ")));
    // Storing an older version by hand shows that GetDatabaseVersion reads the stored value and
    // that UpdateDatabaseVersion raises it back to "5.10".
    ASSERT_TRUE(f.db.SQLExecute(QStringLiteral("update ST01_SETTINGS set ST01_DBVERSION = '1.00'")));
    EXPECT_EQ(f.db.GetDatabaseVersion(), QStringLiteral("1.00"));
    EXPECT_TRUE(f.db.UpdateDatabaseVersion());
    EXPECT_EQ(f.db.GetDatabaseVersion(), QStringLiteral("5.10"));

    // A second creation fails and says so.
    EXPECT_FALSE(f.db.CreateTableSetting());
    ASSERT_EQ(f.dialogs.shown.size(), 1);
    EXPECT_EQ(f.dialogs.shown[0].message, QStringLiteral("Routine CreateTableSetting module UTENTI"));
    EXPECT_TRUE(f.dialogs.shown[0].explanation.contains(QStringLiteral("already exists")));
}

TEST(DbSQLiteSchema, OperationsLeaveTheConnectionAsTheyFoundIt)
{
    SchemaFixture f;
    // Called while disconnected, the helpers connect and close on their own, so the connection
    // ends up closed again.
    f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_ID"));
    f.db.GetDatabaseVersion();
    EXPECT_FALSE(f.db.IsConnected());

    // When the test connects first, the helpers leave the connection open. The select at 659 then
    // works and sees the settings table created at 655.
    ASSERT_TRUE(f.db.Connect());
    f.db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_ID"));
    f.db.CreateFieldIfNotExists(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_X"), QStringLiteral("integer"), false, 0);
    f.db.CreateTableSetting();
    f.db.GetDatabaseVersion();
    f.db.UpdateDatabaseVersion();
    EXPECT_TRUE(f.db.IsConnected());
    EXPECT_TRUE(f.db.SQLSelect(QStringLiteral("select * from ST01_SETTINGS")).has_value());
}

TEST(DbSQLiteSchema, AFileThatCannotBeOpenedIsShownOncePerOperation)
{
    TempFolder folder;
    RecordedDialogs dialogs;
    DbSQLite db;
    db.SetDatabaseFile(folder.file(QStringLiteral("missing.s3db")));
    EXPECT_EQ(db.GetDatabaseVersion(), QStringLiteral("0.0.0"));
    EXPECT_FALSE(db.CheckFiledExtist(QStringLiteral("T"), QStringLiteral("C")));
    EXPECT_FALSE(db.CreateField(QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("integer"), false, 0));
    EXPECT_FALSE(db.CreateTableSetting());
    EXPECT_FALSE(db.UpdateDatabaseVersion());
    QStringList messages;
    for (const auto& d : dialogs.shown)
        messages.append(d.message);
    // Each of the five helpers shows exactly one dialog naming itself, with module DB, in the
    // order they were called.
    EXPECT_EQ(messages, QStringList({"Routine Error GetDatabaseVersion module DB", "Routine Error CheckFiledExtist module DB",
                                     "Routine Error CreateField module DB", "Routine Error CreateTableSetting module DB",
                                     "Routine Error UpdateDatabaseVersion module DB"}));
    EXPECT_TRUE(dialogs.shown[0].explanation.startsWith(QStringLiteral("14 - ")));
    // No helper created the missing file while trying to open it.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("missing.s3db"))));
}
