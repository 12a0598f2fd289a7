/*
 * Prepares the user database at start. It opens the file read-only and checks it against the
 * program's schema, leaving out what the upgrade for its version will add. It then reopens the
 * file read-write and tests writing with a transaction that is rolled back. Any failure is stored
 * in the Outcome, and writes are refused on the connection. A usable file gets its version table
 * when absent, its child indices and the saved-systems columns its version lacks, and the
 * program's version is written only when every needed column exists.
 */
#include "app/user_db_upgrade.h"

#include "common/app_version.h"
#include "common/debug_log.h"
#include "db/database_check.h"
#include "db/db_sqlite.h"
#include "db/interrupted_write.h"
#include "db/seed_databases.h"
#include "db/user_store.h"
#include "db/write_failure.h"

#include <QSet>

namespace {

// A column added by an upgrade: its name, and the SQL text that follows the name in ALTER TABLE
// ... ADD COLUMN.
struct NewColumn {
    const char* name;
    const char* definition;
};

// Fixed numbers: files of version 1.00 and older.
constexpr NewColumn kFixedNumberColumns[] = {
    {"SS01_FISSA1", "integer null default 0"},
    {"SS01_FISSA1_NUM", "integer null default 0"},
    {"SS01_FISSA2", "integer null default 0"},
    {"SS01_FISSA2_NUM", "integer null default 0"},
};

// User groups: files of version 2.13 and older.
constexpr NewColumn kUserGroupColumns[] = {
    {"SS01_GRUPPO1", "integer null default 0"},     {"SS01_GRUPPO1_MIN", "integer null default 0"},
    {"SS01_GRUPPO1_MAX", "integer null default 1"}, {"SS01_GRUPPO1_NUMS", "nvarchar(300) null"},
    {"SS01_GRUPPO2", "integer null default 0"},     {"SS01_GRUPPO2_MIN", "integer null default 0"},
    {"SS01_GRUPPO2_MAX", "integer null default 1"}, {"SS01_GRUPPO2_NUMS", "nvarchar(300) null"},
    {"SS01_GRUPPO3", "integer null default 0"},     {"SS01_GRUPPO3_MIN", "integer null default 0"},
    {"SS01_GRUPPO3_MAX", "integer null default 1"}, {"SS01_GRUPPO3_NUMS", "nvarchar(300) null"},
};

// Versions are compared as integers, 100 for 1.00 and 213 for 2.13; a file at or below each gets
// that upgrade.
constexpr int kFixedNumbersUpTo = 100;
constexpr int kUserGroupsUpTo = 213;

void logError(const DbSQLite& db)
{
    DebugLog::Write(QStringLiteral("wMain.Open - ErrorCode: ") + QString::number(db.ErrorCode()) +
                    QStringLiteral(" - ErrorMessage: ") + db.ErrorMessage().trimmed());
}

bool execute(DbSQLite& db, const QString& sql)
{
    const bool ok = db.SQLExecute(sql);
    if (!ok)
        logError(db);
    return ok;
}

// The column names of the saved-systems table, upper case; empty when the table cannot be read.
QSet<QString> savedSystemColumns(DbSQLite& db)
{
    QSet<QString> names;
    // With limit 0 no rows come back, but the column names do, so the table's shape is read
    // without reading its rows.
    const auto rs = db.SQLSelect(QStringLiteral("select * from SS01_SISTEMI limit 0"));
    if (rs) {
        for (const QString& column : rs->ColumnNames())
            names.insert(column.toUpper());
    } else {
        logError(db);
    }
    return names;
}

// With version 100 both upgrades apply, with 150 only the user groups, and neither applies at or
// above kNonReleaseVersion.
bool fixedNumbersUpgrade(int version) { return version < App::kNonReleaseVersion && version <= kFixedNumbersUpTo; }

bool userGroupsUpgrade(int version) { return version < App::kNonReleaseVersion && version <= kUserGroupsUpTo; }

template <size_t N>
void removeColumns(QStringList& columns, const NewColumn (&removed)[N])
{
    for (const NewColumn& column : removed)
        columns.removeIf([&](const QString& name) { return name.compare(QLatin1String(column.name), Qt::CaseInsensitive) == 0; });
}

// The tables and columns of the program's schema that a user database of that version must
// hold before its upgrade: the columns the upgrade adds are left out, and so is the version
// table when the file has none, since it is then created.
QList<DatabaseCheck::Table> requiredBeforeUpgrade(int version, bool hasVersionTable)
{
    // Starts from the full schema parsed from the user schema SQL and prunes it; the iterator
    // advances only when nothing was erased.
    QList<DatabaseCheck::Table> tables = DatabaseCheck::Schema(SeedDatabases::UserSchemaSql());
    for (auto table = tables.begin(); table != tables.end();) {
        if (!hasVersionTable && table->name.compare(QLatin1String("IM00_SETTINGS"), Qt::CaseInsensitive) == 0) {
            table = tables.erase(table);
            continue;
        }
        if (table->name.compare(QLatin1String("SS01_SISTEMI"), Qt::CaseInsensitive) == 0) {
            // For version 100 both column sets are removed, for 200 only the group columns, so the
            // check does not demand columns the upgrade is about to add.
            if (fixedNumbersUpgrade(version))
                removeColumns(table->columns, kFixedNumberColumns);
            if (userGroupsUpgrade(version))
                removeColumns(table->columns, kUserGroupColumns);
        }
        ++table;
    }
    return tables;
}

// What keeps the file from being written, in words for the user; empty when it can be. Writing
// is tried with a table created in a transaction that is rolled back, so the file stays as it was.
QString unwritable(DbSQLite& db)
{
    // begin immediate takes the write lock at once, so a locked or read-only file fails here
    // rather than on a later statement.
    const bool written = db.SQLExecute(QStringLiteral("begin immediate;\n"
                                                      "create table [IM00_PROVA_SCRITTURA] ([X] INTEGER);\n"));
    // Saved before the rollback, which would otherwise replace the error that the user message is
    // built from.
    const DbSQLite::ErrorState failure = db.SavedErrorState();
    // Runs in both cases: on success it discards the test table, on failure it ends any
    // transaction that began.
    db.SQLExecute(QStringLiteral("rollback;"));
    if (written)
        return QString();
    db.RestoreErrorState(failure);
    logError(db);
    return DatabaseCheck::Unwritable(db);
}

void createVersionTable(DbSQLite& db)
{
    const bool created = execute(db, QStringLiteral("CREATE TABLE [IM00_SETTINGS] (\n"
                                                    "[IM00_ID] INTEGER  PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
                                                    "[IM00_VERSION] VARCHAR(10)  NULL\n"
                                                    ")\n"));
    // The row is inserted only when the table was made, and its '1.00' makes the file count as the
    // oldest release.
    if (created)
        execute(db, QStringLiteral("insert into [IM00_SETTINGS]\n"
                                   "([IM00_ID],[IM00_VERSION])\n"
                                   "values\n"
                                   "(1, '1.00')\n"));
}

// Adds the missing columns of one upgrade; true when every column of it exists afterwards.
template <size_t N>
bool addMissingColumns(DbSQLite& db, const NewColumn (&columns)[N], QSet<QString>& existing, QStringList& added)
{
    // With no known columns the table could not be read: nothing is altered and the upgrade counts
    // as incomplete.
    bool complete = !existing.isEmpty();
    for (const NewColumn& column : columns) {
        const QString name = QString::fromLatin1(column.name);
        if (existing.contains(name))
            continue;
        const QString sql = QStringLiteral("alter table [SS01_SISTEMI] add COLUMN [") + name + QStringLiteral("] ") +
                            QString::fromLatin1(column.definition);
        if (!existing.isEmpty() && execute(db, sql)) {
            // Recorded in existing and in the outcome's list, in the order the statements ran.
            existing.insert(name);
            added.append(name);
        } else {
            complete = false;
        }
    }
    return complete;
}

}  // namespace

namespace UserDbUpgrade {

QStringList ColumnTables() { return {QStringLiteral("SS02_COLONNE"), QStringLiteral("SS04_MATRICE")}; }

// Does nothing when a refusal from the start or from an earlier call already stands, so the
// problem is logged once.
bool RefuseFromNowOn(const QString& problem)
{
    DbSQLite& userDb = userDB::uDB();
    if (userDb.WritesRefused() != DbSQLite::Refusal::None)
        return false;
    DebugLog::Write(QStringLiteral("wMain - UserData: ") + problem);
    userDb.RefuseWrites(DbSQLite::Refusal::Later);
    userDb.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    // Reconnects only a live connection, so that the read-only mode takes effect at once; a failed
    // reconnect is logged.
    if (userDb.IsConnected() && !userDb.Connect())
        logError(userDb);
    return true;
}

Outcome PrepareUserDatabase(const QString& pathAppIni)
{
    Outcome outcome;
    DbSQLite& userDb = userDB::uDB();
    // Closed first, so the new file path and the cleared refusal apply to a fresh connection.
    userDb.Close();
    userDb.pathDbUser = pathAppIni + QStringLiteral("UserData.s3db");
    userDb.SetDatabaseFile(userDb.pathDbUser);
    userDb.RefuseWrites(DbSQLite::Refusal::None);
    // The roll-back runs before any read, so the check sees the file as it was before the
    // interrupted write.
    if (InterruptedWrite::RollBack(userDb))
        DebugLog::Write(QStringLiteral("wMain.Open - UserData: scrittura interrotta annullata"));
    // The file is checked read-only: a file the check refuses stays as it was, header included,
    // and the connection stays read-only on it.
    userDb.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
    // Records the problem, refuses writes for the session from the start and logs it, leaving the
    // connection read-only.
    const auto refuse = [&](const QString& problem) {
        outcome.problem = problem;
        userDb.RefuseWrites(DbSQLite::Refusal::AtStart);
        DebugLog::Write(QStringLiteral("wMain.Open - UserData: ") + problem);
        return outcome;
    };
    if (!userDb.Connect()) {
        logError(userDb);
        // A file that cannot be opened is described against the schema expected of the oldest
        // version without a version table.
        return refuse(DatabaseCheck::Problem(userDb, requiredBeforeUpgrade(0, false)));
    }
    // The version decides which columns the upgrade adds, and so which must be there already.
    const bool hasVersionTable = userDB::ChekIfTableExists(QStringLiteral("IM00_SETTINGS"));
    QString versionText = hasVersionTable ? userDB::GetDatabaseVersion() : QString();
    // A version that cannot be read counts as 0, so every upgrade column is left out of the
    // required set.
    const QString problem =
        DatabaseCheck::Problem(userDb, requiredBeforeUpgrade(App::VersionNumber(versionText).value_or(0), hasVersionTable),
                               ColumnTables());
    if (!problem.isEmpty()) {
        if (userDb.ErrorCode() != 0)
            logError(userDb);
        return refuse(problem);
    }

    userDb.SetOpenMode(DbSQLite::OpenMode::ReadWrite);
    // If the read-write connect fails, DatabaseCheck::Unusable gives the reason instead of the
    // write test.
    const QString unwritten = userDb.Connect() ? unwritable(userDb) : DatabaseCheck::Unusable(userDb);
    if (!unwritten.isEmpty()) {
        // Back to read-only before refusing, the same state a file refused by the check is left
        // in.
        userDb.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
        userDb.Connect();
        return refuse(unwritten);
    }

    if (!hasVersionTable) {
        createVersionTable(userDb);
        versionText = userDB::GetDatabaseVersion();
    }
    userDB::CreaIndiciFigli();

    // Left empty when the text is not a version; 0 is then used below, which selects both
    // upgrades.
    outcome.versionBefore = App::VersionNumber(versionText);
    if (!outcome.versionBefore)
        DebugLog::Write(QStringLiteral("wMain.Open - UserData: versione non leggibile (\"") + versionText + QStringLiteral("\")"));
    const int versionBefore = outcome.versionBefore.value_or(0);
    // A version at or above kNonReleaseVersion is left as it is: no columns are added and no
    // version is written.
    if (versionBefore >= App::kNonReleaseVersion)
        return outcome;

    const bool fixedNumbers = fixedNumbersUpgrade(versionBefore);
    const bool userGroups = userGroupsUpgrade(versionBefore);
    QSet<QString> existing;
    if (fixedNumbers || userGroups)
        existing = savedSystemColumns(userDb);
    bool complete = true;
    // Each upgrade runs even when the previous one failed; the trailing && complete keeps any
    // earlier failure.
    if (fixedNumbers)
        complete = addMissingColumns(userDb, kFixedNumberColumns, existing, outcome.addedColumns) && complete;
    if (userGroups)
        complete = addMissingColumns(userDb, kUserGroupColumns, existing, outcome.addedColumns) && complete;

    if (complete) {
        outcome.versionWritten = userDB::AggiornaVersioneDatabase(App::VersioneMaxjMin());
    } else {
        DebugLog::Write(QStringLiteral("wMain.Open - UserData non aggiornato alla versione ") + App::VersioneMaxjMin());
        // The problem is measured against the full schema, so the columns still missing are named;
        // no refusal of writes is set here.
        outcome.problem = DatabaseCheck::MissingParts(userDb, DatabaseCheck::Schema(SeedDatabases::UserSchemaSql()));
    }
    return outcome;
}

}  // namespace UserDbUpgrade
