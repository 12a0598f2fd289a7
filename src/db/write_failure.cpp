/*
 * Explains a connection's last failed write in the user's words. A refusal to write is checked
 * first, then a full disk (SQLite's own code or the system's error number), and anything else is
 * reported as SQLite's code and message.
 */
#include "db/write_failure.h"

#include "db/db_sqlite.h"

#include <cerrno>
#include <sqlite3.h>

bool DiscoPieno(const DbSQLite& db)
{
    // An extended SQLite result code holds its primary code in the low byte, so every extended
    // variant of SQLITE_FULL matches here.
    if ((db.ErrorCode() & 0xff) == SQLITE_FULL)
        return true;
    // A write-ahead log's index that cannot grow, or a file that cannot be written, is an
    // I/O error to SQLite; the system says why.
    const int system = db.SystemErrorCode();
    return system == ENOSPC || system == EDQUOT;
}

QString MotivoScritturaFallita(const DbSQLite& db)
{
    // A refusal comes first: in that case, as the message tells the user, nothing was written.
    switch (db.WritesRefused()) {
    case DbSQLite::Refusal::AtStart:
        return QStringLiteral("All'avvio il file non è stato aperto in scrittura a causa del problema già segnalato, "
                              "quindi non è stato scritto nulla. Rimuovi la causa del problema e riavvia il programma.");
    case DbSQLite::Refusal::Later:
        return QStringLiteral("Il file non è più aperto in scrittura a causa del problema già segnalato, quindi non "
                              "è stato scritto nulla. Rimuovi la causa del problema e riavvia il programma.");
    case DbSQLite::Refusal::None:
        break;
    }
    if (DiscoPieno(db))
        return QStringLiteral("Disco pieno: non c'è più spazio per scrivere i dati. Libera spazio sul disco e "
                              "riprova.");
    return QStringLiteral("Errore del database (%1 - %2).").arg(db.ErrorCode()).arg(db.ErrorMessage());
}
