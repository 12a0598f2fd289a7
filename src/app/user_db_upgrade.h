#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The user database's preparation at start: its version table and the columns that newer
// versions added to the saved-systems table.
namespace UserDbUpgrade {

// What the preparation found and did.
struct Outcome {
    std::optional<int> versionBefore;  // the version number found
    QStringList addedColumns;          // in the order in which they were added
    bool versionWritten = false;
    // Empty when the file could be opened, read and written; otherwise what is wrong with
    // it, in words for the user. The file is then left untouched.
    QString problem;
};

// Opens "UserData.s3db" of the folder on the user-database connection userDB::uDB() and checks
// that it can be read and written. Then it creates IM00_SETTINGS with the row (1, '1.00') when
// missing, and, while the file's version is older than the program, adds each missing column of
// the upgrades that its version needs, one statement per column; a version that cannot be read
// counts as the oldest. The program's version is written only when every column of those
// upgrades exists. Failures are logged.
Outcome PrepareUserDatabase(const QString& pathAppIni);

}  // namespace UserDbUpgrade
