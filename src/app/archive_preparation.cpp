/*
 * Prepares the archive at start in two steps. CheckFiles reads the archive and the template
 * read-only, each on its own connection, first rolling back a cut-short write in the archive, and
 * returns their problems and what is left of each lock wait. PrepareArchive then opens the archive
 * on the caller's connection: read-only when it is damaged, else compared with the template,
 * replaced by a copy of a newer template, given the program's version and indexed. The lock-wait
 * budgets pass from the check to the preparation through FileProblems.
 */
#include "app/archive_preparation.h"

#include "common/app_version.h"
#include "common/debug_log.h"
#include "db/archive_store.h"
#include "db/database_check.h"
#include "db/db_sqlite.h"
#include "db/interrupted_write.h"
#include "db/seed_databases.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace {

void connectLogged(DbSQLite& db)
{
    // A failed connection is only logged with its code and message; callers go on with the
    // connection unconnected.
    if (!db.Connect())
        DebugLog::Write(QString::number(db.ErrorCode()) + QStringLiteral(" - ") + db.ErrorMessage());
}

void logReplaceFailure(const QString& reason)
{
    DebugLog::Write(QStringLiteral("wMain.Open - Archivio non sostituito: ") + reason);
}

// The version of a database file opened read-only, empty when it cannot be read.
QString versionOfFile(const QString& path)
{
    DbSQLite db;
    db.SetDatabaseFile(path);
    db.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    if (!db.Connect())
        return QString();
    // Read with the template's version reader, since the file checked here is a copy of the
    // template.
    return mDB::GetDatabaseVersionIni(db);
}

// Whether a write cut short in the file is rolled back before its check. The template is copied
// anew at every start: a journal beside it belongs to no copy of it.
enum class Journal { RollBack, Leave };

// What keeps an archive or template file from being used; empty when it is sound or missing.
// The check's wait for locks, and the rollback's, come out of `lockWait`.
QString problemOfFile(const QString& path, std::chrono::milliseconds& lockWait, Journal journal)
{
    if (!QFile::exists(path))
        return QString();
    DbSQLite db;
    db.SetDatabaseFile(path);
    db.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    db.LimitLockWait(lockWait);
    if (journal == Journal::RollBack && InterruptedWrite::RollBack(db))
        DebugLog::Write(QStringLiteral("wMain.Open - Archivio: scrittura interrotta annullata"));
    // The check reads every page once: a small page cache keeps it from taking memory it
    // would never use again.
    if (db.Connect())
        db.SQLExecute(QStringLiteral("pragma cache_size = 16;"));
    const QString problem = DatabaseCheck::Problem(db, DatabaseCheck::Schema(SeedDatabases::ArchiveSchemaSql()));
    // When the connection reports no remaining wait, the budget passed in stays as it was;
    // otherwise the next step gets only what is left.
    lockWait = db.LockWaitLeft().value_or(lockWait);
    return problem;
}

}  // namespace

namespace ArchivePreparation {

// Equal versions do not replace: archive 214 and template 214 give false, while 213 and 214 give
// true.
bool ShouldReplace(int archiveVersion, int templateVersion) { return archiveVersion < templateVersion; }

bool ShouldWriteVersion(int archiveVersion) { return archiveVersion < App::kNonReleaseVersion; }

bool ReplaceArchiveByTemplate(DbSQLite& archive, const QString& templatePath)
{
    const QString archivePath = archive.DatabaseFile();
    const QString newPath = archivePath + QStringLiteral(".new");
    // A copy left by an earlier run is removed first, since QFile::copy does not overwrite an
    // existing file.
    QFile::remove(newPath);

    bool replaced = false;
    if (!QFile::copy(templatePath, newPath)) {
        logReplaceFailure(QStringLiteral("copia del modello non riuscita"));
    } else {
        QFile copied(newPath);
        // The template may be read-only; the owner gets read and write so that the renamed archive
        // can be written.
        copied.setPermissions(copied.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (versionOfFile(newPath).isEmpty()) {
            logReplaceFailure(QStringLiteral("la copia del modello non ha una versione leggibile"));
        } else {
            // The archive's connection and journals go before the rename, so no journal of the old
            // file sits beside the new one.
            archive.Close();
            DbSQLite::RemoveJournals(archivePath);
            std::error_code error;
            std::filesystem::rename(std::filesystem::path(newPath.toStdU16String()),
                                    std::filesystem::path(archivePath.toStdU16String()), error);
            if (error)
                logReplaceFailure(QString::fromLocal8Bit(error.message()));
            replaced = !error;
        }
    }
    // Removed in every case: after a successful rename it no longer exists, and after a failure it
    // is not left beside the archive.
    QFile::remove(newPath);
    // Reconnected whether or not the swap succeeded, so the caller's connection stays set on the
    // archive path.
    connectLogged(archive);
    return replaced;
}

FileProblems CheckFiles(const QString& pathAppIni)
{
    FileProblems problems;
    problems.archive =
        problemOfFile(pathAppIni + QStringLiteral("Quintaroll.s3db"), problems.archiveLockWait, Journal::RollBack);
    problems.templateFile =
        problemOfFile(pathAppIni + QStringLiteral("Quintaroll_ini.s3db"), problems.templateLockWait, Journal::Leave);
    return problems;
}

Outcome PrepareArchive(DbSQLite& archive, const QString& pathAppIni)
{
    return PrepareArchive(archive, pathAppIni, CheckFiles(pathAppIni));
}

Outcome PrepareArchive(DbSQLite& archive, const QString& pathAppIni, const FileProblems& problems)
{
    Outcome outcome;
    archive.Close();
    archive.pathDb = pathAppIni + QStringLiteral("Quintaroll.s3db");
    archive.SetDatabaseFile(archive.pathDb);
    archive.RefuseWrites(DbSQLite::Refusal::None);
    const bool archiveExists = QFile::exists(archive.pathDb);
    // A missing archive has no damage to report, so the check's result counts only for an existing
    // file.
    if (archiveExists && !problems.archive.isEmpty()) {
        archive.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
        archive.RefuseWrites(DbSQLite::Refusal::AtStart);
        connectLogged(archive);
        outcome.problem = problems.archive;
        outcome.damagedFile = archive.pathDb;
        DebugLog::Write(QStringLiteral("wMain.Open - Archivio mantenuto: ") + outcome.problem);
        return outcome;
    }
    archive.SetOpenMode(DbSQLite::OpenMode::ReadWrite);
    connectLogged(archive);
    archive.currVersionDB = mDB::GetDatabaseVersion(archive);
    outcome.iDbAppVersion = App::VersionNumber(archive.currVersionDB);
    // An existing archive whose version string gives no number is kept untouched: no template, no
    // version write and no indexes.
    if (archiveExists && !outcome.iDbAppVersion) {
        DebugLog::Write(QStringLiteral("wMain.Open - Archivio mantenuto: versione non leggibile (\"") + archive.currVersionDB +
                        QStringLiteral("\")"));
        return outcome;
    }

    DbSQLite templateDb;
    templateDb.pathDb = pathAppIni + QStringLiteral("Quintaroll_ini.s3db");
    templateDb.SetDatabaseFile(templateDb.pathDb);
    templateDb.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    // The template's connection uses what the check left of its lock wait.
    templateDb.LimitLockWait(problems.templateLockWait);
    connectLogged(templateDb);
    // A missing template is only logged: the connection says it could not be opened.
    outcome.problem = problems.templateFile;
    if (outcome.problem.isEmpty()) {
        templateDb.currVersionDB = mDB::GetDatabaseVersionIni(templateDb);
        outcome.templateVersion = App::VersionNumber(templateDb.currVersionDB);
    } else {
        outcome.damagedFile = templateDb.pathDb;
        DebugLog::Write(QStringLiteral("wMain.Open - Modello dell'archivio non usato: ") + outcome.problem);
    }
    templateDb.Close();

    // A missing archive has nothing to lose: any template with a version takes its place.
    outcome.bSovrascriviDB = outcome.templateVersion
                             && ShouldReplace(outcome.iDbAppVersion.value_or(0), *outcome.templateVersion);
    // Later steps use the version of whatever file is now in place: the old archive's, or the
    // copied template's after a successful swap.
    std::optional<int> versionInPlace = outcome.iDbAppVersion;
    if (outcome.bSovrascriviDB) {
        DebugLog::Write(QStringLiteral("bSovrascriviDB: SI"));
        outcome.replaced = ReplaceArchiveByTemplate(archive, templateDb.pathDb);
        if (outcome.replaced) {
            archive.currVersionDB = mDB::GetDatabaseVersion(archive);
            versionInPlace = App::VersionNumber(archive.currVersionDB);
        }
    }

    // With no readable version in place, as for a missing archive that was not replaced, neither
    // the version write nor the indexes run.
    if (versionInPlace && ShouldWriteVersion(*versionInPlace)) {
        if (*versionInPlace <= 212)
            DebugLog::Write(QStringLiteral("iDbAppVersion <= 212"));
        outcome.versionWritten = mDB::AggiornaVersioneDatabase(archive, App::VersioneMaxjMin());
    }
    if (versionInPlace)
        mDB::CreaIndici(archive);
    return outcome;
}

}  // namespace ArchivePreparation
