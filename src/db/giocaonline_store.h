#pragma once

#include "db/record_set.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class DbSQLite;

// One play-online link of the program-data document, as the table TB01_GIOCAONLINE keeps it.
// An invalid date-time is an absent one.
struct TB01_GIOCAONLINE {
    qint64 TB01_ID = 0;
    bool TB01_HTMLFOCUS_WIN = false;
    bool TB01_HTMLFOCUS_MAC = false;
    qint64 TB01_INITIALTABS_WIN = 0;
    qint64 TB01_INITIALTABS_MAC = 0;
    QDateTime TB01_DATAREG;
    QDateTime TB01_DATAMOD;
    QString TB01_CODICE;
    QString TB01_URL;
};

namespace mDB {

// Stores one link: rewrites the row whose code, trimmed, equals the link's trimmed code,
// or adds a row. The code is stored as the record holds it. True when written.
bool InsertUpdate_TB01(DbSQLite& db, const TB01_GIOCAONLINE& rec);
// Stores the links in their order, each as above, reading the stored codes once: a link
// whose code an earlier one of the list added rewrites that row. Stops at the first failed
// write: false.
bool InsertUpdate_TB01(DbSQLite& db, const std::vector<TB01_GIOCAONLINE>& recs);

// Every stored link, ascending TB01_ID; none when the table is empty or the query failed.
std::optional<RecordSet> GetRs_TB01(DbSQLite& db);

// The current row of GetRs_TB01 as a record; a flag is true exactly when it holds 1.
TB01_GIOCAONLINE GetClass_TB01(const RecordSet& rs);

}  // namespace mDB
