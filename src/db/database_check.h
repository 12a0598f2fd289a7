#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class DbSQLite;

// Whether a database file opened at start can be used: it reads whole and holds the tables
// and columns the program keeps in it.
namespace DatabaseCheck {

// A table the program keeps in a database, with the columns it reads and writes.
struct Table {
    QString name;
    QStringList columns;
};

// The tables a schema text creates ("CREATE TABLE name (" or "[name]"), in its order, each
// with its columns in their order (constraints are not columns).
QList<Table> Schema(const QString& schemaSql);

// What keeps the database from being used, in words for the user: the file cannot be opened
// or read now (see Unusable; a page the quick check could not read counts so too), the file is
// not a database, SQLite's quick check finds it damaged, or tables or columns of tables are
// missing (names compared without regard to case). Empty when it is sound. Reads only.
// The tables named in `checkedLater` (with their indexes) are left out of the quick check,
// which then reads the schema and each other table of the program: their pages are checked
// when they are read, or by a full check later. A file is called damaged only when the system
// can read it whole.
QString Problem(DbSQLite& db, const QList<Table>& tables, const QStringList& checkedLater = {});

// The problem of the file's pages alone, as Problem words it: the full quick check, for a check
// that runs in the background once the program is in use. None when the check was interrupted.
std::optional<QString> PagesProblem(DbSQLite& db);

// Why the connection's last statement could not open or read the file, in words for the user,
// from SQLite's result code and with its reason. A file that cannot be opened, read or locked
// now (CANTOPEN, IOERR, READONLY, PERM, BUSY, LOCKED), or whose reads the disk refuses, says so,
// that it has been left as it is and what to check; a full disk says "Disco pieno"; anything else
// makes the file "danneggiato".
QString Unusable(const DbSQLite& db);
// The same for a write that failed: a file that cannot be written now says so.
QString Unwritable(const DbSQLite& db);

// The tables, and the columns of the tables present, that the file lacks, in words for the
// user; empty when nothing is missing or the file's tables cannot be read. Reads only.
QString MissingParts(DbSQLite& db, const QList<Table>& tables);

}  // namespace DatabaseCheck
