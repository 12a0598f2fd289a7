#pragma once

#include "db/record_set.h"
#include "db/stats_queries.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

class DbSQLite;

// The late-number forecast: one row per number with its appearances, its longest, average
// and current delay, its breaking point and a rating of 0 to 5 by how near its current
// delay is to its breaking point.
namespace PronosticoRitardi {

// The rating of a distance between current delay and breaking point: 5 up to 5, 4 up to
// 10, 3 up to 15, 2 up to 20, 1 up to 30, then 0.
int Valutazione(qint64 distanza);

// The grid's rows, in the order of the forecast query's rows: NUMERO, NUM_USCITE,
// RIT_MASSIMO, RIT_MEDIO as the query gives them (trimmed text, empty for none), the
// number's breaking point (0 when it has none), RIT_ATTUALE and the rating of the
// distance between the two. With the breaking-point filter on, a number whose current
// delay is below its breaking point is left out.
std::vector<QStringList> Righe(std::optional<RecordSet> rs, const QHash<qint64, qint64>& puntiRottura,
                               bool filtroRottura);

// The forecast over the archive: the query narrowed and sorted as chosen, then the
// breaking points; the breaking-point filter is the rows' own.
std::vector<QStringList> Calcola(DbSQLite& db, mDB::FiltroPronostico filtro, mDB::OrdinePronostico ordine);

// The SQL clause each choice stands for, as the debug log shows it.
QString ClausolaFiltro(mDB::FiltroPronostico filtro);
QString ClausolaOrdine(mDB::OrdinePronostico ordine);

}  // namespace PronosticoRitardi
