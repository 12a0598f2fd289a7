// The schema and version operations of DbSQLite.
#include "common/app_version.h"
#include "common/message_dialogs.h"
#include "db/db_sqlite.h"
#include "db/transaction.h"

#include <QRegularExpression>

namespace {

// Formats the last error as "code - message". For example, code 1 with message "syntax error"
// gives "1 - syntax error".
QString errorExplanation(const DbSQLite& db) { return QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage(); }

void showError(const QString& message, const QString& explanation)
{
    // The dialog is always titled "Error"; the caller's message and explanation fill the rest.
    MessageDialogs::current().showDialog(QStringLiteral("Error"), message, explanation, false);
}

// Doubles every embedded double quote and wraps the name in double quotes, so a"b becomes "a""b".
// A name can then never close the identifier early and continue as SQL.
QString identifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Opens the connection for one operation when it is closed, and closes it again when the
// operation ends; a connection that was open is left open.
class OperationConnection {
public:
    // Connects only when the connection is closed, and records whether this object opened it. A
    // failed connect shows the operation's name in the dialog.
    OperationConnection(DbSQLite& db, const char* operation) : m_db(db)
    {
        if (m_db.IsConnected())
            return;
        m_opened = m_db.Connect();
        if (!m_opened)
            showError(QStringLiteral("Routine Error %1 module DB").arg(QLatin1String(operation)), errorExplanation(m_db));
    }
    ~OperationConnection()
    {
        // Closes only a connection this object opened, so a caller's open connection stays open.
        if (m_opened)
            m_db.Close();
    }
    OperationConnection(const OperationConnection&) = delete;
    OperationConnection& operator=(const OperationConnection&) = delete;

    // True for a connection opened here or one that was already open.
    bool ok() const { return m_db.IsConnected(); }

private:
    DbSQLite& m_db;
    bool m_opened = false;
};

}  // namespace

bool DbSQLite::CheckFiledExtist(const QString& table, const QString& column)
{
    OperationConnection connection(*this, "CheckFiledExtist");
    if (!connection.ok())
        return false;
    // At most one row is read, only to learn the column names. SQLSelect fills them from the
    // prepared statement before any row is stepped, so an empty table still lists its columns. A
    // missing table makes the select fail and the answer false.
    const std::optional<RecordSet> rs = SQLSelect(QStringLiteral(" select * from ") + identifier(table) + QStringLiteral(" limit 1"));
    return rs && rs->ColumnIndex(column) >= 0;
}

bool DbSQLite::CreateField(const QString& table, const QString& column, const QString& type, bool /*flag*/, qint64 length)
{
    OperationConnection connection(*this, "CreateField");
    if (!connection.ok())
        return false;
    // The type is pasted into the statement as raw text, not quoted as an identifier. Only listed
    // characters pass, so quotes and semicolons are refused.
    static const QRegularExpression plainType(QStringLiteral("^[A-Za-z0-9_ (),.+-]+$"));
    if (!plainType.match(type).hasMatch()) {
        showError(QStringLiteral("Routine CreateField module UTENTI"), QStringLiteral("column type refused: ") + type);
        return false;
    }
    QString sql = QStringLiteral(" ALTER TABLE ") + identifier(table) + QStringLiteral(" ADD COLUMN ") + identifier(column)
                  + QLatin1Char(' ') + type;
    // With type CHAR and length 30, the statement ends in CHAR(30). With length 0 the type stands
    // alone.
    if (length > 0)
        sql += QLatin1Char('(') + QString::number(length) + QLatin1Char(')');
    if (!SQLExecute(sql)) {
        showError(QStringLiteral("Routine CreateField module UTENTI"), errorExplanation(*this));
        return false;
    }
    // Commit does nothing; outside a Transaction the ALTER has already committed.
    Commit();
    return true;
}

int DbSQLite::CreateFieldIfNotExists(const QString& table, const QString& column, const QString& type, bool flag, qint64 length)
{
    // A table that cannot be read also answers false here. CreateField is then tried and will most
    // likely report 2.
    if (CheckFiledExtist(table, column))
        return 0;
    return CreateField(table, column, type, flag, length) ? 1 : 2;
}

bool DbSQLite::CreateTableSetting()
{
    OperationConnection connection(*this, "CreateTableSetting");
    if (!connection.ok())
        return false;
    const QString create = QStringLiteral(
        "CREATE TABLE [ST01_SETTINGS] (\n"
        "[ST01_ID] INTEGER PRIMARY KEY NOT NULL,\n"
        "[ST01_PASSREQ] INTEGER NULL,\n"
        "[ST01_PASSUSER] CHAR(30) NULL,\n"
        "[ST01_PASSUSPASS] CHAR(30) NULL,\n"
        "[ST01_DBVERSION] CHAR(20) NULL\n"
        ")\n");
    // The row holds the version only: no built-in user with an empty password.
    Transaction tx(*this);
    // The table and its row are created together or not at all. On failure the function returns
    // without committing tx.
    if (!tx.IsActive() || !SQLExecute(create)
        || !SQLExecute(QStringLiteral("insert into ST01_SETTINGS (ST01_ID, ST01_DBVERSION) values (1, ?)"), {App::VersioneMaxjMin()})) {
        showError(QStringLiteral("Routine CreateTableSetting module UTENTI"), errorExplanation(*this));
        return false;
    }
    // The result is whether the commit itself succeeded.
    return tx.Commit();
}

QString DbSQLite::GetDatabaseVersion()
{
    // The same "0.0.0" is returned for a failed connect, a missing table and a missing row 1.
    const QString failed = QStringLiteral("0.0.0");
    OperationConnection connection(*this, "GetDatabaseVersion");
    if (!connection.ok())
        return failed;
    const std::optional<RecordSet> rs = SQLSelect(QStringLiteral("select ST01_DBVERSION\nfrom ST01_SETTINGS\nwhere ST01_ID = 1\n"));
    if (!rs || rs->RecordCount() <= 0)
        return failed;
    return rs->StringValue(QStringLiteral("ST01_DBVERSION"));
}

bool DbSQLite::UpdateDatabaseVersion()
{
    OperationConnection connection(*this, "UpdateDatabaseVersion");
    if (!connection.ok())
        return false;
    // The version is bound as a value, not pasted in. An update that matches no row is not an
    // SQLite error, so a missing row 1 still returns true.
    if (!SQLExecute(QStringLiteral("update ST01_SETTINGS\nset ST01_DBVERSION = ?\nwhere ST01_ID = 1\n"), {App::VersioneMaxjMin()}))
        return false;
    Commit();
    return true;
}
