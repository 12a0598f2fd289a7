#pragma once

#include "app/start_lock_wait.h"

#include <QString>
#include <chrono>
#include <optional>

class DbSQLite;

// The draw archive's preparation at start: opening it, comparing its version with the
// template's and the program's, replacing it by a newer template and recording the version.
namespace ArchivePreparation {

// What the preparation found and did.
struct Outcome {
    std::optional<int> iDbAppVersion;    // the archive's version number as found at start
    std::optional<int> templateVersion;  // the template's version number
    bool bSovrascriviDB = false;
    bool replaced = false;     // the archive file is now a copy of the template
    bool versionWritten = false;
    // The archive or template file that cannot be used, with what is wrong with it in words
    // for the user; both empty when the files are sound.
    QString damagedFile;
    QString problem;
};

// The archive is replaced only by a template with a higher version number.
bool ShouldReplace(int archiveVersion, int templateVersion);

// The program's version is recorded in an archive whose version number is below it.
bool ShouldWriteVersion(int archiveVersion);

// Puts a copy of the template in place of the archive file of the connection: the template is
// copied to a temporary file beside the archive, checked (it opens and holds a version), and
// only then moved over the archive. The connection is closed for the swap and connected again
// to the archive file, replaced or not. On any failure the old archive stays and false is returned.
bool ReplaceArchiveByTemplate(DbSQLite& archive, const QString& templatePath);

// What keeps the archive and the template of the folder from being used, in words for the
// user; empty for a sound or a missing file. With what is left of each file's wait for a lock
// held elsewhere, for its preparation.
struct FileProblems {
    QString archive;
    QString templateFile;
    std::chrono::milliseconds archiveLockWait = kStartLockWait;
    std::chrono::milliseconds templateLockWait = kStartLockWait;
};

// Checks "Quintaroll.s3db" and "Quintaroll_ini.s3db" of the folder, each with a read-only
// connection of its own, so that it can run on a worker thread while the window is built. A write
// cut short in the archive is first rolled back (InterruptedWrite). Each file's check, rollback
// included, waits kStartLockWait at most for a lock that another program holds.
FileProblems CheckFiles(const QString& pathAppIni);

// Opens "Quintaroll.s3db" of the folder on the connection, replaces it by "Quintaroll_ini.s3db"
// when the template is newer, writes the program's version into the file in place when that
// file's version is older than the program and adds the indexes it lacks. A missing archive is replaced by a template that
// has a version; an archive whose version cannot be read is kept as it is, and the debug log
// says why. An archive that the check refuses (damaged, lacking tables or columns, or that
// cannot be read now) is opened read-only, so that nothing writes to it. A damaged template
// replaces nothing. The first damaged file is named in the outcome. Failures are logged; the
// connection stays set on the archive file, connected when the file could be opened.
Outcome PrepareArchive(DbSQLite& archive, const QString& pathAppIni);
// The same, with what CheckFiles found in the folder's files.
Outcome PrepareArchive(DbSQLite& archive, const QString& pathAppIni, const FileProblems& problems);

}  // namespace ArchivePreparation
