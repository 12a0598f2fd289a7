#include "db/db_sqlite.h"

#include <QFile>
#include <algorithm>
#include <sqlite3.h>

namespace {

constexpr int kNotOpenError = SQLITE_MISUSE;

QString notOpenMessage() { return QStringLiteral("database not open"); }

// A lock held elsewhere is looked at again this often while a limited wait lasts.
constexpr std::chrono::milliseconds kLockWaitStep{10};

}  // namespace

DbSQLite::~DbSQLite() { DbSQLite::Close(); }

bool DbSQLite::Connect()
{
    if (m_mode == OpenMode::ReadOnly)
        return open(SQLITE_OPEN_READONLY);
    if (m_mode == OpenMode::Recovery)
        return open(SQLITE_OPEN_READWRITE);
    if (!open(SQLITE_OPEN_READWRITE))
        return false;
    // A write-ahead log commits without waiting for the disk on every draw or system
    // saved, and a crash still leaves every committed transaction whole. A file that is
    // not a database refuses the switch; its reads and writes then fail as before. Deleted
    // rows are overwritten only where their pages are written anyway ("fast" secure delete),
    // so that a table emptied whole costs a few pages instead of all of them.
    sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=fast;", nullptr,
                 nullptr, nullptr);
    return true;
}

bool DbSQLite::CreateDatabaseFile() { return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); }

void DbSQLite::RemoveJournals(const QString& databaseFile)
{
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(databaseFile + QLatin1String(suffix));
}

bool DbSQLite::open(int flags)
{
    Close();
    clearError();
    if (m_file.isEmpty()) {
        // SQLite would open a private temporary database: there is no file to connect to.
        setError(SQLITE_CANTOPEN, QStringLiteral("no database file"));
        return false;
    }
    sqlite3* db = nullptr;
    const QByteArray path = m_file.toUtf8();
    const int rc = sqlite3_open_v2(path.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        setError(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)), db);
        sqlite3_close(db);
        return false;
    }
    sqlite3_extended_result_codes(db, 0);
    {
        const std::lock_guard<std::mutex> lock(m_handleMutex);
        m_db = db;
        m_thread = std::this_thread::get_id();
    }
    applyLockWait();
    return true;
}

void DbSQLite::LimitLockWait(std::chrono::milliseconds total)
{
    checkThread();
    m_lockWaitLeft = std::max(total, std::chrono::milliseconds::zero());
    applyLockWait();
}

void DbSQLite::WaitForLocksAsUsual()
{
    checkThread();
    m_lockWaitLeft.reset();
    applyLockWait();
}

void DbSQLite::applyLockWait()
{
    if (!m_db)
        return;
    if (m_lockWaitLeft)
        sqlite3_busy_handler(m_db, &DbSQLite::waitForLock, this);
    else
        sqlite3_busy_timeout(m_db, static_cast<int>(kBusyTimeout.count()));
}

int DbSQLite::waitForLock(void* connection, int)
{
    using namespace std::chrono;
    auto* db = static_cast<DbSQLite*>(connection);
    if (!db->m_lockWaitLeft || *db->m_lockWaitLeft <= milliseconds::zero())
        return 0;
    const steady_clock::time_point start = steady_clock::now();
    std::this_thread::sleep_for(std::min(*db->m_lockWaitLeft, kLockWaitStep));
    *db->m_lockWaitLeft = std::max(*db->m_lockWaitLeft - ceil<milliseconds>(steady_clock::now() - start), milliseconds::zero());
    return 1;
}

void DbSQLite::checkThread() const
{
    Q_ASSERT_X(!m_db || m_thread == std::this_thread::get_id(), "DbSQLite",
               "a connection is used by another thread than the one that opened it");
}

void DbSQLite::Close()
{
    checkThread();
    const std::lock_guard<std::mutex> lock(m_handleMutex);
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool DbSQLite::SQLExecute(const QString& sql, const QVariantList& binds)
{
    checkThread();
    clearError();
    if (!m_db) {
        setError(kNotOpenError, notOpenMessage());
        return false;
    }
    if (binds.isEmpty()) {
        if (sql.contains(QChar(0))) {
            // SQLite would stop reading at the NUL and run only what stands before it.
            setError(SQLITE_ERROR, QStringLiteral("statement text holds a NUL character"));
            return false;
        }
        char* message = nullptr;
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            setError(rc, message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc)), m_db);
            sqlite3_free(message);
            return false;
        }
        return true;
    }
    SqlStatement statement(m_db, sql);
    if (statement.HasTrailingText()) {
        // Values are bound to one statement: the rest of the text would be dropped unseen.
        setError(SQLITE_ERROR, QStringLiteral("only one statement can run with bound values"));
        return false;
    }
    const bool ok = statement.IsValid() && statement.BindAll(binds) && statement.Execute();
    if (!ok) {
        TakeErrorState();
        if (!Error())
            setError(SQLITE_ERROR, QStringLiteral("statement failed"));
    }
    return ok;
}

std::optional<RecordSet> DbSQLite::SQLSelect(const QString& sql, const QVariantList& binds)
{
    checkThread();
    clearError();
    if (!m_db) {
        setError(kNotOpenError, notOpenMessage());
        return std::nullopt;
    }
    SqlStatement statement(m_db, sql);
    if (!statement.IsValid() || !statement.BindAll(binds)) {
        TakeErrorState();
        return std::nullopt;
    }
    QStringList columns;
    const int count = statement.ColumnCount();
    for (int i = 0; i < count; ++i)
        columns.append(statement.ColumnName(i));
    std::vector<std::vector<QVariant>> rows;
    while (statement.Next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            row.push_back(statement.Value(i));
        rows.push_back(std::move(row));
    }
    if (statement.Failed()) {
        TakeErrorState();
        return std::nullopt;
    }
    return RecordSet(std::move(columns), std::move(rows));
}

std::unique_ptr<SqlStatement> DbSQLite::Prepare(const QString& sql)
{
    checkThread();
    clearError();
    if (!m_db) {
        setError(kNotOpenError, notOpenMessage());
        return nullptr;
    }
    auto statement = std::make_unique<SqlStatement>(m_db, sql);
    if (!statement->IsValid()) {
        TakeErrorState();
        return nullptr;
    }
    return statement;
}

void DbSQLite::Commit()
{
    // Statements outside a Transaction commit by themselves; inside one, the
    // Transaction decides. Nothing is left to do here.
}

qint64 DbSQLite::LastInsertRowID() const
{
    checkThread();
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

void DbSQLite::Interrupt()
{
    const std::lock_guard<std::mutex> lock(m_handleMutex);
    if (m_db)
        sqlite3_interrupt(m_db);
}

void DbSQLite::StopWhen(const std::atomic<bool>* stop)
{
    const std::lock_guard<std::mutex> lock(m_handleMutex);
    if (!m_db)
        return;
    if (!stop) {
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        return;
    }
    sqlite3_progress_handler(
        m_db, 100, [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(stop));
}

void DbSQLite::TakeErrorState()
{
    checkThread();
    if (!m_db) {
        setError(kNotOpenError, notOpenMessage());
        return;
    }
    const int code = sqlite3_errcode(m_db);
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        clearError();
    else
        setError(code, QString::fromUtf8(sqlite3_errmsg(m_db)), m_db);
}

void DbSQLite::clearError() { setError(0, QString()); }

void DbSQLite::setError(int code, const QString& message, sqlite3* handle)
{
    m_errorCode = code;
    m_errorMessage = message;
    // SQLite keeps the system's error number of the last failed file operation until the
    // next one: it belongs to this error only when this error is such a failure.
    const int primary = code & 0xff;
    const bool fileFailure = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL;
    m_systemErrorCode = handle && fileFailure ? sqlite3_system_errno(handle) : 0;
}
