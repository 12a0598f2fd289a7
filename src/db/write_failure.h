#pragma once

#include <QString>

class DbSQLite;

// Why the last write of a connection failed, in the words the user reads under a failure
// message: a file the program keeps read-only because of a problem already shown says so, a
// full disk is said as such ("Disco pieno: ..."), anything else as a database error with
// SQLite's code and text. Ask it right after the write: the next statement
// replaces the connection's error state.
QString MotivoScritturaFallita(const DbSQLite& db);

// True when the last failure of a connection says the disk or the database is full: SQLite's
// own code for it, or a file that could not be opened, read or written because the system
// found no room (a full disk, or the user's quota used up).
bool DiscoPieno(const DbSQLite& db);
