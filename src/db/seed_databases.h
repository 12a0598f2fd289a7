#pragma once

#include <QString>

class DbSQLite;

// The seed databases shipped beside the program, built from the SQL files of resources/.
namespace SeedDatabases {

inline constexpr const char* kArchiveFile = "Quintaroll.s3db";
inline constexpr const char* kTemplateFile = "Quintaroll_ini.s3db";
inline constexpr const char* kUserFile = "UserData.s3db";

// The SQL texts of the two schemas, with their starting rows.
QString ArchiveSchemaSql();
QString UserSchemaSql();

// Creates the tables and starting rows of a draw archive on an empty, connected database,
// the pair, triple and twin key tables included. False when a statement failed; the
// connection's error state tells why.
bool CreateArchive(DbSQLite& db);

// Creates the tables and starting rows of a user database on an empty, connected database.
bool CreateUserDatabase(DbSQLite& db);

// Writes the archive, its template and the user database into the folder, replacing
// files of the same names. False with a message when a file could not be written.
bool WriteSeedFiles(const QString& folder, QString* error);

}  // namespace SeedDatabases
