#pragma once

#include "db/user_store.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>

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
    // Every row of the tables as text, to compare what is stored before and after.
    QString Rows(const QStringList& tables);

    // From now on every write to the user tables fails as on a full disk: each one first
    // adds a large row to a table of its own, and the database may not grow.
    void FillDisk();
    // From now on the database may not grow past the pages it has: a write that needs more
    // fails part way, as on a disk that fills during it.
    void StopGrowing();
    // From now on every write fails as on a database that may only be read.
    void MakeReadOnly();

private:
    TempFolder m_folder;
};

// A way the tests make every write fail, and the words of the reason the user then reads.
struct ScritturaImpossibile {
    const char* nome;
    void (UserDatabase::*forza)();
    const char* motivo;
};
// A full disk, and a database that may only be read.
extern const ScritturaImpossibile kScrittureImpossibili[2];

// Expects the last message shown to say that the write `titolo` failed ("... non riuscito")
// and why; `caso` names the case in a failure.
void ExpectScritturaFallitaDetta(const QList<FakeDialogs::Call>& calls, const QString& titolo, const char* motivo,
                                 const std::string& caso);
