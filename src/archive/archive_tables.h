#pragma once

#include "ui/grid_content.h"

#include <QtGlobal>
#include <optional>

class RecordSet;

// The tables of the archive page, built from the rows of their queries. Each "Layout"
// gives the headings and widths that a refresh sets before its query runs; each
// "Build" adds one row per record, in the query's order, with the record as row tag.
namespace ArchiveTables {

inline constexpr qint64 kUltimeEstrazioni = 3000;
inline constexpr qint64 kRankingLimit = 999;

// The draw grid: 24 columns, date, time, numbers, extra numbers and the draw's statistics.
// The grid takes the rows over (the record set is left empty): a row's tag is made from them
// when it is first read.
GridContent EstrazioniLayout();
GridContent BuildEstrazioni(RecordSet& rs);

// The delay ranking: rank, number, date and time (hours and minutes) of its last draw.
GridContent RitardatariLayout();
GridContent BuildRitardatari(RecordSet& rs);

// The frequency ranking: rank, number, count of appearances.
GridContent FrequentiLayout();
GridContent BuildFrequenti(RecordSet& rs);

// The two-column tables "Tipo" / "Valore" of the sum, even/odd and distance figures.
GridContent TipoValoreLayout();
GridContent BuildSomma(RecordSet& rs);
GridContent BuildPariDispari(RecordSet& rs);
GridContent BuildDistanze(RecordSet& rs);

// The range-pattern table and the range-totals table.
GridContent Gruppi11Layout();
GridContent BuildGruppi11(RecordSet& rs);
GridContent Gruppi11TotLayout();
GridContent BuildGruppi11Tot(RecordSet& rs);

// The figures a table's labels carry: "min", "max" and "media" (case ignored) in the
// trimmed TIPO text. Every row is tested for every word; a later row wins.
struct TipoValori {
    std::optional<qint64> min;
    std::optional<qint64> max;
    std::optional<qint64> media;
};
TipoValori ReadTipoValori(RecordSet& rs);

// The numbers of a ranking grid in the order of its rows (the number column read as a number).
std::vector<qint64> RankedNumbers(const GridContent& ranking);

}  // namespace ArchiveTables
