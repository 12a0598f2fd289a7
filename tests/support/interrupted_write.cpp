/*
 * Reproduces a killed writer: the database file and its journal are copied in the middle of a real
 * transaction, the transaction is rolled back, and the copies are written back.
 */
#include "support/interrupted_write.h"

#include "db/db_sqlite.h"
#include "support/file_bytes.h"

#include <QFile>

bool LeaveInterruptedWrite(const QString& path, const QString& sql)
{
    const QString journal = path + QStringLiteral("-journal");
    QByteArray committed;
    QByteArray written;
    QByteArray hotJournal;
    {
        DbSQLite writer;
        writer.SetDatabaseFile(path);
        writer.SetOpenMode(DbSQLite::OpenMode::Recovery);
        // A one-page cache makes changed pages spill into the file before commit; delete mode
        // keeps the journal a separate file.
        if (!writer.Connect() || !writer.SQLExecute(QStringLiteral("pragma journal_mode = delete; pragma cache_size = 1;")))
            return false;
        committed = FileBytes(path);
        if (!writer.SQLExecute(QStringLiteral("begin;")) || !writer.SQLExecute(sql))
            return false;
        written = FileBytes(path);
        hotJournal = FileBytes(journal);
        // Rollback restores the file and removes the journal, so the saved bytes go back only
        // after the connection closes at the end of this scope.
        writer.SQLExecute(QStringLiteral("rollback;"));
    }
    if (written == committed || hotJournal.isEmpty())
        return false;
    WriteFileBytes(path, written);
    WriteFileBytes(journal, hotJournal);
    return QFile::exists(journal);
}
