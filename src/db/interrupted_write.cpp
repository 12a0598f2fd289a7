#include "db/interrupted_write.h"

#include "db/db_sqlite.h"

#include <QFileInfo>

namespace InterruptedWrite {

bool RollBack(DbSQLite& db)
{
    const QFileInfo file(db.DatabaseFile());
    const QFileInfo journal(db.DatabaseFile() + QStringLiteral("-journal"));
    if (!journal.exists())
        return false;
    // The rollback writes the file and then deletes the journal: half of it would leave both
    // changed and the journal still there.
    if (!file.isWritable() || !journal.isWritable() || !QFileInfo(file.absolutePath()).isWritable())
        return false;
    db.Close();
    const DbSQLite::OpenMode mode = db.Mode();
    db.SetOpenMode(DbSQLite::OpenMode::Recovery);
    const bool read = db.Connect() && db.SQLSelect(QStringLiteral("select count(*) from sqlite_schema;")).has_value();
    const DbSQLite::ErrorState failure = db.SavedErrorState();
    db.Close();
    db.SetOpenMode(mode);
    db.RestoreErrorState(failure);
    return read;
}

}  // namespace InterruptedWrite
