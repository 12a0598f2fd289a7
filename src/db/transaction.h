#pragma once

#include <QString>

class DbSQLite;

// Writes that belong together: begun on construction, rolled back on destruction unless
// committed. Scopes nest (savepoints); only the outermost commit makes the rows durable.
// A rollback keeps the connection's error state: that of the write or commit that failed.
//
// The outermost scope takes the write lock when it begins: SQLite does not wait for a lock
// when a transaction that has read tries to write, so one begun without it would fail at once
// while another program writes. A lock held elsewhere is waited for as any statement waits
// for it. On a connection that may only read, the scope begins as a read and its writes fail.
class Transaction {
public:
    explicit Transaction(DbSQLite& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool IsActive() const { return m_active; }
    // True when the rows were committed; on failure everything is rolled back.
    bool Commit();
    void Rollback();

private:
    DbSQLite& m_db;
    QString m_name;  // the savepoint of a nested scope
    bool m_active = false;
    bool m_outermost = false;
};
