#pragma once

#include <QString>
#include <optional>

// Whether the system can read a database file whole, as SQLite reads it: through SQLite's own
// file layer, page by page. A disk that refuses a read (EIO, ENXIO) makes SQLite report the
// file as malformed; only a file that reads whole can be called damaged.
namespace FileReadFailure {

// Why the system refused a read of the file, with SQLite's words for the failure and the
// system's; none when every page read, or when the file cannot be opened at all (the caller's
// own open says why).
std::optional<QString> Of(const QString& databaseFile);

}  // namespace FileReadFailure
