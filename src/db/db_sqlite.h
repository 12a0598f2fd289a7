#pragma once

#include "db/record_set.h"
#include "db/sql_statement.h"

#include <QString>
#include <QVariantList>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

// A connection to one SQLite file. Every operation records the error state of its last
// statement (flag, code, message). Outside a Transaction each statement is its own
// committed transaction; Commit() is kept for the callers that name the moment.
//
// A connection is used by one thread: the one that connected it. Only Interrupt() may be
// called from another. A worker opens a connection of its own (read-only when it only
// reads) and closes it when done; debug builds assert that no other thread uses one.
class DbSQLite {
public:
    // ReadWrite switches the file to a write-ahead log; Recovery opens it for writing as it is,
    // only so that SQLite can roll back a write that was cut short (see InterruptedWrite).
    enum class OpenMode { ReadWrite, ReadOnly, Recovery };

    DbSQLite() = default;
    virtual ~DbSQLite();
    DbSQLite(const DbSQLite&) = delete;
    DbSQLite& operator=(const DbSQLite&) = delete;

    // The file that Connect opens and how; a missing file is never created.
    void SetDatabaseFile(const QString& path) { m_file = path; }
    QString DatabaseFile() const { return m_file; }
    void SetOpenMode(OpenMode mode) { m_mode = mode; }
    OpenMode Mode() const { return m_mode; }

    virtual bool Connect();
    virtual void Close();
    bool IsConnected() const { return m_db != nullptr; }

    // Creates a new, empty database file and connects to it (for building seed files).
    bool CreateDatabaseFile();

    // Removes the journals beside a database file that no connection holds open: the
    // write-ahead log and its index ("-wal", "-shm") and the rollback journal ("-journal").
    // Left by a crash or a killed writer, they belong to the old file, and SQLite would replay
    // or roll them back onto a new file put in its place.
    static void RemoveJournals(const QString& databaseFile);

    // Runs one or more statements; with values bound to the '?' placeholders, exactly one.
    bool SQLExecute(const QString& sql, const QVariantList& binds = {});
    // Runs one select and reads all its rows; none when the statement fails.
    std::optional<RecordSet> SQLSelect(const QString& sql, const QVariantList& binds = {});
    // A prepared statement on this connection; its failures are reported through it.
    std::unique_ptr<SqlStatement> Prepare(const QString& sql);
    void Commit();

    qint64 LastInsertRowID() const;
    // Asks a running statement of this connection to stop (safe from another thread).
    void Interrupt();
    // Until the connection closes, every statement of it, running or started later, stops
    // as interrupted once the flag is true (looked at every hundred steps of a statement).
    // nullptr removes the check. The flag must outlive the connection's statements.
    void StopWhen(const std::atomic<bool>* stop);

    // How long statements wait for a lock that another connection or program holds before they
    // fail as busy. As usual, each statement waits up to kBusyTimeout. Under a limit, the
    // connection's statements share `total` (kept across Close and Connect) and, once it is
    // spent, fail at once.
    static constexpr std::chrono::milliseconds kBusyTimeout{5000};
    void LimitLockWait(std::chrono::milliseconds total);
    void WaitForLocksAsUsual();
    // What is left of the limit; none when the connection waits as usual.
    std::optional<std::chrono::milliseconds> LockWaitLeft() const { return m_lockWaitLeft; }

    // Whether the program keeps the file read-only for the session because of a problem it has
    // shown the user: found at start, or later when the file was read. Writes then fail as on a
    // read-only file, and their failure is said in those words (MotivoScritturaFallita).
    enum class Refusal { None, AtStart, Later };
    void RefuseWrites(Refusal refusal) { m_refusal = refusal; }
    Refusal WritesRefused() const { return m_refusal; }

    bool Error() const { return m_errorCode != 0; }
    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }
    // The operating system's error number behind a failure to open, read or write a file
    // (ENOSPC for a full disk); 0 when the last error was not one of those.
    int SystemErrorCode() const { return m_systemErrorCode; }
    // Records the connection's current error state after a statement run through Prepare().
    void TakeErrorState();
    // The error state, saved before running statements of one's own (a rollback) and put
    // back afterwards.
    struct ErrorState {
        int code = 0;
        QString message;
        int systemCode = 0;
    };
    ErrorState SavedErrorState() const { return {m_errorCode, m_errorMessage, m_systemErrorCode}; }
    void RestoreErrorState(const ErrorState& state)
    {
        m_errorCode = state.code;
        m_errorMessage = state.message;
        m_systemErrorCode = state.systemCode;
    }

    sqlite3* Handle() const { return m_db; }

    // Schema and version operations. Each connects when the connection is closed (and then
    // closes it again afterwards); a connection that is open stays open. A failed connect is
    // shown in an "Error" dialog. Table and column names are quoted as identifiers.

    // True when the table has a column of that name, compared without regard to case.
    virtual bool CheckFiledExtist(const QString& table, const QString& column);
    // Adds a column of the given type, "(length)" appended when the length is above 0. The
    // flag has no effect. A type holding anything but letters, digits, blanks, "_", ",",
    // ".", "+", "-" and parentheses is refused.
    virtual bool CreateField(const QString& table, const QString& column, const QString& type, bool flag, qint64 length);
    // 0 the column was there already, 1 it was added, 2 adding it failed.
    virtual int CreateFieldIfNotExists(const QString& table, const QString& column, const QString& type, bool flag,
                                       qint64 length);
    // Creates the settings table ST01_SETTINGS with its row 1 holding the program's version.
    virtual bool CreateTableSetting();
    // ST01_DBVERSION of row 1, or "0.0.0" when it cannot be read.
    virtual QString GetDatabaseVersion();
    // Sets ST01_DBVERSION of row 1 to the program's version.
    virtual bool UpdateDatabaseVersion();

    // Properties the main window writes and reads back.
    QString pathDb;
    QString currVersionDB;
    QString pathDbUser;

private:
    bool open(int flags);
    void applyLockWait();
    // SQLite's busy handler under a limit: waits a little while something is left of it.
    static int waitForLock(void* connection, int attempts);
    void clearError();
    // `handle` is the connection that failed, asked for the system's error number.
    void setError(int code, const QString& message, sqlite3* handle = nullptr);
    // Debug builds: asserts that an open connection is used by the thread that opened it.
    void checkThread() const;

    sqlite3* m_db = nullptr;
    std::thread::id m_thread;  // the thread that opened m_db
    // Guards m_db between its owner's open and close and Interrupt() from another thread.
    std::mutex m_handleMutex;
    QString m_file;
    OpenMode m_mode = OpenMode::ReadWrite;
    Refusal m_refusal = Refusal::None;
    int m_errorCode = 0;
    QString m_errorMessage;
    int m_systemErrorCode = 0;
    std::optional<std::chrono::milliseconds> m_lockWaitLeft;
};
