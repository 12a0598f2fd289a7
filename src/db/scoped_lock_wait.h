#pragma once

#include "db/db_sqlite.h"

#include <algorithm>
#include <chrono>
#include <optional>

// Limits a connection's wait for locks held elsewhere to a total while it lives; a total of zero
// waits for none. Inside a limit already set, it never waits past what is left of that one.
// Afterwards the connection waits as before: as usual, or for what is left of the outer limit
// once the waits made inside are taken from it.
class ScopedLockWait {
public:
    ScopedLockWait(DbSQLite& db, std::chrono::milliseconds total)
        : m_db(db), m_outer(db.LockWaitLeft()), m_total(m_outer ? std::min(total, *m_outer) : total)
    {
        m_db.LimitLockWait(m_total);
    }
    ~ScopedLockWait()
    {
        if (!m_outer) {
            m_db.WaitForLocksAsUsual();
            return;
        }
        const std::chrono::milliseconds waited = m_total - m_db.LockWaitLeft().value_or(m_total);
        m_db.LimitLockWait(*m_outer - waited);
    }
    ScopedLockWait(const ScopedLockWait&) = delete;
    ScopedLockWait& operator=(const ScopedLockWait&) = delete;

private:
    DbSQLite& m_db;
    const std::optional<std::chrono::milliseconds> m_outer;
    const std::chrono::milliseconds m_total;
};
