#include "db/write_failure.h"

#include "db/db_sqlite.h"

#include <sqlite3.h>

bool DiscoPieno(int sqliteCode)
{
    return (sqliteCode & 0xff) == SQLITE_FULL;
}

QString MotivoScritturaFallita(const DbSQLite& db)
{
    if (DiscoPieno(db.ErrorCode()))
        return QStringLiteral("Disco pieno: non c'è più spazio per scrivere i dati. Libera spazio sul disco e "
                              "riprova.");
    return QStringLiteral("Errore del database (%1 - %2).").arg(db.ErrorCode()).arg(db.ErrorMessage());
}
