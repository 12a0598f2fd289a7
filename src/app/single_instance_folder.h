#pragma once

#include <QString>

// The folder where the copies of the program on one data folder meet (the running copy's local
// server): a folder in which only this user can make files, so that no other user can take the
// place first.
namespace SingleInstanceFolder {

// True when the folder exists, belongs to this user and neither its group nor others can write
// in it.
bool IsPrivate(const QString& folder);

// The user's runtime folder when it is private, otherwise the data folder when it is (the
// folder must exist by then), otherwise none: an empty text. A folder is given by its
// canonical path, the one that was checked.
QString Of(const QString& dataFolder);

}  // namespace SingleInstanceFolder
