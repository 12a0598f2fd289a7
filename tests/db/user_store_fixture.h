#pragma once

#include "db/user_store.h"
#include "support/temp_folder.h"

#include <QString>
#include <QVariantList>

// A fresh user database made as the seed user database is made, with
// userDB::uDB() connected to it for the life of the fixture.
class UserDatabase {
public:
    UserDatabase();
    ~UserDatabase();
    UserDatabase(const UserDatabase&) = delete;
    UserDatabase& operator=(const UserDatabase&) = delete;

    // Runs SQL of the test's own (triggers, fixtures); fails the test when it fails.
    void Exec(const QString& sql, const QVariantList& binds = {});
    // The number of rows of a table.
    qint64 Count(const QString& table);
    // A single value read by the test.
    QVariant Scalar(const QString& sql, const QVariantList& binds = {});

private:
    TempFolder m_folder;
};
