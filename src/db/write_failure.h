#pragma once

#include <QString>

class DbSQLite;

// Why the last write of a connection failed, in the words the user reads under a failure
// message: a full disk is said as such ("Disco pieno: ..."), anything else as a database
// error with SQLite's code and text. Ask it right after the write: the next statement
// replaces the connection's error state.
QString MotivoScritturaFallita(const DbSQLite& db);

// True when an SQLite result code (primary or extended) says the disk or the database is full.
bool DiscoPieno(int sqliteCode);
