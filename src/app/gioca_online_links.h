#pragma once

#include "db/giocaonline_store.h"

#include <QHash>
#include <QString>

class DbSQLite;

// The application's dictionary of play-online links: one record per stored link, keyed by
// its code as stored.
using DicGiocaOnline = QHash<QString, TB01_GIOCAONLINE>;

namespace GiocaOnlineLinks {

// Every link of the archive's table; empty when the table is empty or cannot be read.
DicGiocaOnline Load(DbSQLite& db);

}  // namespace GiocaOnlineLinks
