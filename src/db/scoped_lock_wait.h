#pragma once

#include "db/db_sqlite.h"

#include <chrono>

// Limits a connection's wait for locks held elsewhere to a total while it lives; afterwards the
// connection waits as usual again.
class ScopedLockWait {
public:
    ScopedLockWait(DbSQLite& db, std::chrono::milliseconds total) : m_db(db) { m_db.LimitLockWait(total); }
    ~ScopedLockWait() { m_db.WaitForLocksAsUsual(); }
    ScopedLockWait(const ScopedLockWait&) = delete;
    ScopedLockWait& operator=(const ScopedLockWait&) = delete;

private:
    DbSQLite& m_db;
};
