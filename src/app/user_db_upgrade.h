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

// The tables of saved and matrix columns: they grow with the user's systems and matrices, so the
// start leaves their pages to a full check after the window shows (CheckColumnPages) and to the
// reads that load them.
QStringList ColumnTables();

// After the start, a problem found in the user database (its column pages damaged, or unreadable)
// keeps it read-only for the rest of the session, as the start keeps a file it refuses: the
// connection is opened again read-only, and writes are refused (DbSQLite::Refusal::Later). The
// problem is logged. False, and nothing done, when the file is refused already.
bool RefuseFromNowOn(const QString& problem);

// Opens "UserData.s3db" of the folder on the user-database connection userDB::uDB(), first letting
// SQLite roll back a write cut short in it (InterruptedWrite), and checks that it can be read and
// written; the pages of ColumnTables() are left out of that check. A file refused is kept
// read-only for the session (DbSQLite::Refusal::AtStart). Then it creates IM00_SETTINGS with the row (1, '1.00') when
// missing, and, while the file's version is older than the program, adds each missing column of
// the upgrades that its version needs, one statement per column; a version that cannot be read
// counts as the oldest. The program's version is written only when every column of those
// upgrades exists. Failures are logged.
Outcome PrepareUserDatabase(const QString& pathAppIni);

}  // namespace UserDbUpgrade
