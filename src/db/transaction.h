#pragma once

#include <QString>

class DbSQLite;

// Writes that belong together: begun on construction, rolled back on destruction unless
// committed. Scopes nest (savepoints); only the outermost commit makes the rows durable.
// A rollback keeps the connection's error state: that of the write or commit that failed.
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
    QString m_name;
    bool m_active = false;
    bool m_outermost = false;
};
