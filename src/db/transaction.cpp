/*
 * Implements the scoped transaction. The constructor opens BEGIN IMMEDIATE or a uniquely named
 * savepoint. Commit ends it with COMMIT or RELEASE, and Rollback, which the destructor also runs,
 * undoes it while keeping the earlier error state.
 */
#include "db/transaction.h"

#include "db/db_sqlite.h"

#include <atomic>
#include <sqlite3.h>

namespace {

QString nextSavepointName()
{
    // The atomic counter keeps savepoint names distinct across nested scopes and threads, for
    // example qr_sp_1 and then qr_sp_2.
    static std::atomic<quint64> counter{0};
    return QStringLiteral("qr_sp_%1").arg(++counter);
}

}  // namespace

Transaction::Transaction(DbSQLite& db) : m_db(db)
{
    // A nonzero autocommit means no transaction is open, so this scope is the outermost.
    m_outermost = m_db.Handle() && sqlite3_get_autocommit(m_db.Handle()) != 0;
    if (m_outermost) {
        m_active = m_db.SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    m_name = nextSavepointName();
    m_active = m_db.SQLExecute(QStringLiteral("SAVEPOINT ") + m_name);
}

Transaction::~Transaction() { Rollback(); }

bool Transaction::Commit()
{
    if (!m_active)
        return false;
    const QString commit = m_outermost ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + m_name;
    if (!m_db.SQLExecute(commit)) {
        // A failed commit leaves m_active true, so this rollback still runs.
        Rollback();
        return false;
    }
    m_active = false;
    return true;
}

void Transaction::Rollback()
{
    if (!m_active)
        return;
    m_active = false;
    // The state is taken before the rollback statements, whose own results would replace it.
    const DbSQLite::ErrorState failure = m_db.SavedErrorState();
    if (m_outermost) {
        // A plain rollback ends the transaction and can never commit part of it.
        m_db.SQLExecute(QStringLiteral("ROLLBACK"));
    } else {
        m_db.SQLExecute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
        // ROLLBACK TO leaves the savepoint open, so it must also be released to pop it off the
        // stack.
        m_db.SQLExecute(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    }
    m_db.RestoreErrorState(failure);
}
