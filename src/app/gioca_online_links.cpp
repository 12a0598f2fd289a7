/*
 * Reads the archive's TB01 records into a hash keyed by code; a later record with the same code
 * replaces an earlier one.
 */
#include "app/gioca_online_links.h"

namespace GiocaOnlineLinks {

DicGiocaOnline Load(DbSQLite& db)
{
    DicGiocaOnline links;
    std::optional<RecordSet> rs = mDB::GetRs_TB01(db);
    if (!rs)
        return links;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        const TB01_GIOCAONLINE link = mDB::GetClass_TB01(*rs);
        links.insert(link.TB01_CODICE, link);
    }
    return links;
}

}  // namespace GiocaOnlineLinks
