#pragma once

#include "db/record_set.h"
#include "ui/grid_content.h"

#include <QtGlobal>
#include <optional>

// The queries behind the archive page. Each gives its rows, or none when it failed or
// found no row. Production reads the archive; tests hand over rows of their own.
class ArchiveQueries {
public:
    virtual ~ArchiveQueries() = default;
    virtual std::optional<RecordSet> Estrazioni(qint64 limit) = 0;
    virtual std::optional<RecordSet> Ritardatari(qint64 limit) = 0;
    virtual std::optional<RecordSet> Frequenti(qint64 limit) = 0;
    virtual std::optional<RecordSet> MediaSomme() = 0;
    virtual std::optional<RecordSet> PariDispari() = 0;
    virtual std::optional<RecordSet> Distanze() = 0;
    virtual std::optional<RecordSet> Gruppi11() = 0;
    virtual std::optional<RecordSet> Gruppi11Tot() = 0;
};

// What one refresh of the archive page produced. A table the refresh never reached is
// none and keeps what it showed; the table whose query gave no row ends the refresh
// with its headings and no rows. The rankings end only themselves when empty.
struct ArchiveRefreshResult {
    std::optional<GridContent> estrazioni;
    std::optional<GridContent> ritardatari;
    std::optional<GridContent> frequenti;
    std::optional<GridContent> somma;
    std::optional<GridContent> pariDispari;
    std::optional<GridContent> distanze;
    std::optional<GridContent> gruppi11;
    std::optional<GridContent> gruppi11Tot;

    // Figures of the sum and distance tables; none where the table gave no such row.
    std::optional<qint64> sommaMin;
    std::optional<qint64> sommaMax;
    std::optional<qint64> sommaMedia;
    std::optional<qint64> distanzaMin;
    std::optional<qint64> distanzaMax;

    // True when every table query gave rows: the builder's sums may be preset and the
    // end of the refresh announced.
    bool complete = false;
};

// Runs the queries of a refresh in the page's order: draws, rankings, sums, even/odd,
// distances, range patterns, range totals.
ArchiveRefreshResult RunArchiveRefresh(ArchiveQueries& queries);

// The two rankings alone; each is its layout with no row when its query gives none.
GridContent RefreshRitardatari(ArchiveQueries& queries);
GridContent RefreshFrequenti(ArchiveQueries& queries);
