#pragma once

#include <QString>
#include <QStringList>

class DbSQLite;

// Whether a database file opened at start can be used: it reads whole and holds the tables
// the program keeps in it.
namespace DatabaseCheck {

// The tables a schema text creates, in its order ("CREATE TABLE name (" or "[name]").
QStringList SchemaTables(const QString& schemaSql);

// What keeps the database from being used, in words for the user: the connection could not
// open the file, the file is not a database, SQLite's quick check finds it damaged, or tables are missing (names compared
// without regard to case). Empty when it is sound. Reads only.
QString Problem(DbSQLite& db, const QStringList& tables);

}  // namespace DatabaseCheck
