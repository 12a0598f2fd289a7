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

// What keeps the database from being used, in words for the user: the connection could not
// open the file, the file is not a database, SQLite's quick check finds it damaged, or tables
// or columns of tables are missing (names compared without regard to case). Empty when it is
// sound. Reads only.
QString Problem(DbSQLite& db, const QList<Table>& tables);

// The tables, and the columns of the tables present, that the file lacks, in words for the
// user; empty when nothing is missing or the file's tables cannot be read. Reads only.
QString MissingParts(DbSQLite& db, const QList<Table>& tables);

}  // namespace DatabaseCheck
