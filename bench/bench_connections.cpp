#include "bench_connections.h"

#include "db/archive_store.h"
#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "db/user_store.h"

#include <QTemporaryDir>

namespace {

// The connection closed and pointed at the file (none: at no file), to be opened read-write.
void puntaA(DbSQLite& db, const QString& file)
{
    db.Close();
    db.SetDatabaseFile(file);
    db.SetOpenMode(DbSQLite::OpenMode::ReadWrite);
}

// The named file of the folder; empty when the folder could not be made.
QString fileIn(const QTemporaryDir& folder, const char* name)
{
    return folder.isValid() ? folder.filePath(QString::fromLatin1(name)) : QString();
}

// A new database at the file, filled by `crea`, then connected again as the program connects it.
bool nuovoDatabase(DbSQLite& db, const QString& file, bool (*crea)(DbSQLite&))
{
    puntaA(db, file);
    if (!db.CreateDatabaseFile() || !crea(db))
        return false;
    db.Close();
    return db.Connect();
}

}  // namespace

ConnessioniBenchmark::ConnessioniBenchmark()
{
    puntaA(userDB::uDB(), QString());
    puntaA(mDB::DB(), QString());
}

ConnessioniBenchmark::~ConnessioniBenchmark()
{
    puntaA(userDB::uDB(), QString());
    puntaA(mDB::DB(), QString());
}

bool ConnessioniBenchmark::NuovoUtente(const QTemporaryDir& folder)
{
    return nuovoDatabase(userDB::uDB(), fileIn(folder, SeedDatabases::kUserFile), &SeedDatabases::CreateUserDatabase)
           && userDB::CreaIndiciFigli();
}

bool ConnessioniBenchmark::Utente(const QTemporaryDir& folder) { return Utente(fileIn(folder, SeedDatabases::kUserFile)); }

bool ConnessioniBenchmark::Utente(const QString& file)
{
    puntaA(userDB::uDB(), file);
    return userDB::uDB().Connect();
}

bool ConnessioniBenchmark::NuovoArchivio(const QTemporaryDir& folder)
{
    return nuovoDatabase(mDB::DB(), fileIn(folder, SeedDatabases::kArchiveFile), &SeedDatabases::CreateArchive);
}
