/*
 * Holds the user store's single connection and a few of its operations: a table lookup in
 * sqlite_master, creating the child-table indexes, reading and writing the version row, and
 * renaming a saved system.
 */
#include "db/user_store.h"

#include "common/debug_log.h"
#include "db/store_conventions.h"
#include "db/user_store_frame.h"

namespace userDB {

DbSQLite& uDB()
{
    // A function-local static, built on the first call, is the same object on every call until the
    // program ends.
    static DbSQLite connection;
    return connection;
}

bool ChekIfTableExists(const QString& tableName)
{
    // The name is trimmed before binding, and = compares it exactly, case included.
    const std::optional<RecordSet> rs = uDB().SQLSelect(QStringLiteral("select name\n"
                                                                       "from sqlite_master\n"
                                                                       "where type = 'table'\n"
                                                                       "and name = ?;\n"),
                                                        {tableName.trimmed()});
    // A failed query gives none, which reads as false just like a missing table.
    return rs && rs->RecordCount() > 0;
}

bool CreaIndiciFigli()
{
    // The single-column SS04 index is dropped while a two-column one on owner and position is
    // created. Each statement runs even if an earlier one fails.
    return mDB::ExecuteEach(uDB(), {"create index if not exists IX_SS02_ID_SS01 on SS02_COLONNE (SS02_ID_SS01, SS02_NCOL)",
                                    "drop index if exists IX_SS04_ID_SS03",
                                    "create index if not exists IX_SS04_ID_SS03_POS on SS04_MATRICE (SS04_ID_SS03, "
                                    "SS04_POS)",
                                    "create index if not exists IX_AL02_ID_AL01 on AL02_REGOLE (AL02_ID_AL01)"});
}

QString GetDatabaseVersion()
{
    const std::optional<RecordSet> rs =
        uDB().SQLSelect(QStringLiteral("select * from IM00_SETTINGS where IM00_ID = 1"));
    // A missing row and a failed query both give an empty string, without a log line.
    if (!rs || rs->RecordCount() < 1)
        return QString();
    return rs->StringValue(QStringLiteral("IM00_VERSION"));
}

bool AggiornaVersioneDatabase(const QString& version)
{
    DbSQLite& db = uDB();
    db.SQLExecute(QStringLiteral("update IM00_SETTINGS\n"
                                 "set IM00_VERSION = ?\n"
                                 "where IM00_ID = 1;\n"),
                  {frame::Text(version.trimmed())});
    // Success is judged by the connection's error flag, and the commit happens only then.
    if (!db.Error()) {
        db.Commit();
        return true;
    }
    DebugLog::Write(QStringLiteral("userDB.AggiornaVersioneDatabase - ErrorCode: ") + QString::number(db.ErrorCode())
                    + QStringLiteral(" - ErrorMessage: ") + db.ErrorMessage().trimmed());
    return false;
}

bool Update_SS01(qint64 idSS01, const QString& nome)
{
    // The binds follow the placeholders' order: the name first, then the key.
    return frame::Write(QStringLiteral("update SS01_SISTEMI\n"
                                       "set SS01_NOME = ?\n"
                                       "where SS01_ID = ?;\n"),
                        {frame::Text(nome), idSS01}, QStringLiteral("UPDATE SS01_SISTEMI"));
}

}  // namespace userDB
