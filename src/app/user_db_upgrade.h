#pragma once

#include <QString>
#include <QStringList>

// The user database's preparation at start: its version table and the columns that newer
// versions added to the saved-systems table.
namespace UserDbUpgrade {

// What the preparation found and did.
struct Outcome {
    int versionBefore = 0;       // the version number found (0 when unreadable)
    QStringList addedColumns;    // in the order in which they were added
    bool versionWritten = false;
};

// Opens "UserData.s3db" of the folder on the user-database connection userDB::uDB(), creates IM00_SETTINGS with the row
// (1, '1.00') when missing, and, while the file's version is older than the program, adds each
// missing column of the upgrades that its version needs, one statement per column. The program's
// version is written only when every column of those upgrades exists. Failures are logged.
Outcome PrepareUserDatabase(const QString& pathAppIni);

}  // namespace UserDbUpgrade
