/*
 * Each override forwards to the matching mDB query on the held archive, passing the row limit
 * where the interface takes one, and returns the result unchanged.
 */
#include "archive/archive_db_queries.h"

#include "db/stats_queries.h"

std::optional<RecordSet> ArchiveDbQueries::Estrazioni(qint64 limit)
{
    // The limit comes from the caller: RunArchiveRefresh passes kUltimeEstrazioni here and
    // kRankingLimit to the rankings.
    return mDB::GetRs_ESXX(m_db, limit);
}

std::optional<RecordSet> ArchiveDbQueries::Ritardatari(qint64 limit)
{
    return mDB::GetRs_ST03_Ritardatari(m_db, limit);
}

std::optional<RecordSet> ArchiveDbQueries::Frequenti(qint64 limit)
{
    return mDB::GetRs_ST03_Frequenti(m_db, limit);
}

std::optional<RecordSet> ArchiveDbQueries::MediaSomme()
{
    return mDB::GetRs_MediaSomme(m_db);
}

std::optional<RecordSet> ArchiveDbQueries::PariDispari()
{
    return mDB::GetRs_PariDispari(m_db);
}

std::optional<RecordSet> ArchiveDbQueries::Distanze()
{
    return mDB::GetRs_Distanze(m_db);
}

std::optional<RecordSet> ArchiveDbQueries::Gruppi11()
{
    return mDB::GetRs_Gruppi11(m_db);
}

std::optional<RecordSet> ArchiveDbQueries::Gruppi11Tot()
{
    return mDB::GetRs_Gruppi11Tot(m_db);
}
