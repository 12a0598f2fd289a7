#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
// or read now (see Unusable), the file is not a database, SQLite's quick check finds it
// damaged, or tables or columns of tables are missing (names compared without regard to case).
// Empty when it is sound. Reads only.
QString Problem(DbSQLite& db, const QList<Table>& tables);

// Why the connection's last statement could not open, read or write the file, in words for
// the user, from SQLite's result code and with its reason: "danneggiato" only where SQLite finds
// the file corrupt or not a database; a full disk says so ("Disco pieno"); anything else (a
// file or folder that cannot be opened, read or locked) says that the file cannot be read now
// and has been left as it is.
QString Unusable(const DbSQLite& db);

// The tables, and the columns of the tables present, that the file lacks, in words for the
// user; empty when nothing is missing or the file's tables cannot be read. Reads only.
QString MissingParts(DbSQLite& db, const QList<Table>& tables);

}  // namespace DatabaseCheck
