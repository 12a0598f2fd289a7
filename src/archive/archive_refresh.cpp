/*
 * Runs the archive page's queries in order and turns each result into grid content. It stops at
 * the first table whose query gives no row: that table gets its empty layout and the later ones
 * stay unset. The two rankings are the exception, since an empty ranking becomes its layout and
 * the refresh goes on. complete is set only after the last table gets rows.
 */
#include "archive/archive_refresh.h"

#include "archive/archive_tables.h"

namespace {

// A failed query (no value) and a record set with zero records both count as no rows.
bool HasRows(const std::optional<RecordSet>& rs)
{
    return rs && rs->RecordCount() > 0;
}

// Fills one table of the refresh: its layout when the query gives no row (and false),
// its rows otherwise.
template <typename Query, typename Build>
bool FillTable(std::optional<GridContent>& table, GridContent layout, Query query, Build build)
{
    std::optional<RecordSet> rs = query();
    if (!HasRows(rs)) {
        table = std::move(layout);
        return false;
    }
    // build gets the record set by reference and may take it over, as BuildEstrazioni does.
    table = build(*rs);
    return true;
}

}  // namespace

GridContent RefreshRitardatari(ArchiveQueries& queries)
{
    std::optional<RecordSet> rs = queries.Ritardatari(ArchiveTables::kRankingLimit);
    return HasRows(rs) ? ArchiveTables::BuildRitardatari(*rs) : ArchiveTables::RitardatariLayout();
}

GridContent RefreshFrequenti(ArchiveQueries& queries)
{
    std::optional<RecordSet> rs = queries.Frequenti(ArchiveTables::kRankingLimit);
    return HasRows(rs) ? ArchiveTables::BuildFrequenti(*rs) : ArchiveTables::FrequentiLayout();
}

ArchiveRefreshResult RunArchiveRefresh(ArchiveQueries& queries)
{
    using namespace ArchiveTables;
    ArchiveRefreshResult result;

    if (!FillTable(result.estrazioni, EstrazioniLayout(),
                   [&] { return queries.Estrazioni(kUltimeEstrazioni); }, BuildEstrazioni))
        return result;

    result.ritardatari = RefreshRitardatari(queries);
    result.frequenti = RefreshFrequenti(queries);

    // The lambda stores the figures first because ReadTipoValori walks the record set and then
    // rewinds it for BuildSomma.
    if (!FillTable(result.somma, TipoValoreLayout(), [&] { return queries.MediaSomme(); }, [&](RecordSet& rs) {
            const TipoValori values = ReadTipoValori(rs);
            result.sommaMin = values.min;
            result.sommaMax = values.max;
            result.sommaMedia = values.media;
            return BuildSomma(rs);
        }))
        return result;

    if (!FillTable(result.pariDispari, TipoValoreLayout(), [&] { return queries.PariDispari(); }, BuildPariDispari))
        return result;

    // Only a minimum and a maximum are kept for distances; a media figure, if read, is dropped.
    if (!FillTable(result.distanze, TipoValoreLayout(), [&] { return queries.Distanze(); }, [&](RecordSet& rs) {
            const TipoValori values = ReadTipoValori(rs);
            result.distanzaMin = values.min;
            result.distanzaMax = values.max;
            return BuildDistanze(rs);
        }))
        return result;

    if (!FillTable(result.gruppi11, Gruppi11Layout(), [&] { return queries.Gruppi11(); }, BuildGruppi11))
        return result;

    if (!FillTable(result.gruppi11Tot, Gruppi11TotLayout(), [&] { return queries.Gruppi11Tot(); }, BuildGruppi11Tot))
        return result;

    result.complete = true;
    return result;
}
