#pragma once

#include <QString>

class DbSQLite;

// Writes that belong together: begun on construction, rolled back on destruction unless
// committed. Scopes nest (savepoints); only the outermost commit makes the rows durable.
// A rollback runs statements of its own: read the error state of a failed write first.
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
};
