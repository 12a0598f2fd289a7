#pragma once

#include "db/record_set.h"
#include "db/sql_statement.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

struct sqlite3;

// A connection to one SQLite file. Every operation records the error state of its last
// statement (flag, code, message). Outside a Transaction each statement is its own
// committed transaction; Commit() is kept for the callers that name the moment.
class DbSQLite {
public:
    enum class OpenMode { ReadWrite, ReadOnly };

    DbSQLite() = default;
    virtual ~DbSQLite();
    DbSQLite(const DbSQLite&) = delete;
    DbSQLite& operator=(const DbSQLite&) = delete;

    // The file that Connect opens and how; a missing file is never created.
    void SetDatabaseFile(const QString& path) { m_file = path; }
    QString DatabaseFile() const { return m_file; }
    void SetOpenMode(OpenMode mode) { m_mode = mode; }

    virtual bool Connect();
    virtual void Close();
    bool IsConnected() const { return m_db != nullptr; }

    // Creates a new, empty database file and connects to it (for building seed files).
    bool CreateDatabaseFile();

    // Runs one or more statements. Values are bound to the '?' placeholders.
    bool SQLExecute(const QString& sql, const QVariantList& binds = {});
    // Runs one select and reads all its rows; none when the statement fails.
    std::optional<RecordSet> SQLSelect(const QString& sql, const QVariantList& binds = {});
    // A prepared statement on this connection; its failures are reported through it.
    std::unique_ptr<SqlStatement> Prepare(const QString& sql);
    void Commit();

    qint64 LastInsertRowID() const;
    // Asks a running statement of this connection to stop (safe from another thread).
    void Interrupt();

    bool Error() const { return m_errorCode != 0; }
    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }
    // Records the connection's current error state after a statement run through Prepare().
    void TakeErrorState();

    sqlite3* Handle() const { return m_db; }

    // Properties the main window writes and reads back.
    QString pathDb;
    QString currVersionDB;
    QString pathDbUser;

private:
    bool open(int flags);
    void clearError();
    void setError(int code, const QString& message);

    sqlite3* m_db = nullptr;
    QString m_file;
    OpenMode m_mode = OpenMode::ReadWrite;
    int m_errorCode = 0;
    QString m_errorMessage;
};
