#pragma once

#include "db/record_set.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class DbSQLite;

// Read-only statistics over the draw archive. Every query runs on the connection it is
// given, so that a worker can pass its own read-only connection. A query that fails
// writes one debug line and gives none; a query that finds no row gives none as well.
namespace mDB {

// Latest draws and number rankings.

// The draws joined with their statistics rows, newest first (year, date, time); a limit
// of 0 or below gives every draw.
std::optional<RecordSet> GetRs_ESXX(DbSQLite& db, qint64 limit);
// The delay ranking: ST03_NUMBER, ST03_LAST, ST03_LAST_ORA, the number absent longest
// first (last date, last time, then number). A limit of 0 or below gives every number.
std::optional<RecordSet> GetRs_ST03_Ritardatari(DbSQLite& db, qint64 limit);
// The frequency ranking: ST03_NUMBER, ST03_COUNT, the most drawn first (count
// descending, then number). A limit of 0 or below gives every number.
std::optional<RecordSet> GetRs_ST03_Frequenti(DbSQLite& db, qint64 limit);

// Summary tables of the archive page.

std::optional<RecordSet> GetRs_Gruppi11(DbSQLite& db);
std::optional<RecordSet> GetRs_Gruppi11Tot(DbSQLite& db);
std::optional<RecordSet> GetRs_MediaSomme(DbSQLite& db);
std::optional<RecordSet> GetRs_PariDispari(DbSQLite& db);
std::optional<RecordSet> GetRs_Distanze(DbSQLite& db);

// Rank ranges of the algorithm rules. A range counts from 1; a start below 1 counts
// as 1 and a range whose end is below its start gives an empty list.

std::vector<qint64> GetRs_ST03_RitardatariDaA(DbSQLite& db, qint64 from, qint64 to);
std::vector<qint64> GetRs_ST03_FrequentiDaA(DbSQLite& db, qint64 from, qint64 to);
std::vector<qint64> GetRs_UltimeEstrazioniDaA(DbSQLite& db, qint64 from, qint64 to);
std::vector<qint64> GetRs_UltimeEstrazioniPosRitardoDaA(DbSQLite& db, qint64 from, qint64 to);
std::vector<qint64> GetRs_UltimeEstrazioniPosFrequenzaDaA(DbSQLite& db, qint64 from, qint64 to);

// Draw lookups and monthly appearances.

// The draws of one year with their statistics: newest first, or days ascending with the
// later draw of a day first.
std::optional<RecordSet> GetRs_ESXX_Anno(DbSQLite& db, qint64 year, bool newestFirst);
// The draw of that date and exact stored time ('HH:MM:SS'); an invalid date finds nothing.
std::optional<RecordSet> GetRs_ESXXbyDateTime(DbSQLite& db, const QDate& date, const QString& time);
// ANNO, MESE ('01'..'12'), TOTALI: the draws of each month of the year holding the number.
std::optional<RecordSet> GetRs_ESXX_SumAnnoMesi(DbSQLite& db, qint64 year, qint64 number);
// NUMERO, MESE ('01'..'12'), TOTALI: the same counts for every number at once, by number
// and month ascending; a number never drawn in a month has no row for it.
std::optional<RecordSet> GetRs_ESXX_SumAnnoMesiNumeri(DbSQLite& db, qint64 year);

// Pair, triple and twin frequencies: Assieme (the key as stored) and TotVolte (draws
// holding it), the most frequent first, equal counts by the key's numbers.

std::optional<RecordSet> GetRs_StatsFreqAmbi(DbSQLite& db);
std::optional<RecordSet> GetRs_StatsFreqTerni(DbSQLite& db);
std::optional<RecordSet> GetRs_StatsFreqGemelli1(DbSQLite& db);
std::optional<RecordSet> GetRs_StatsFreqGemelli2(DbSQLite& db);
std::optional<RecordSet> GetRs_StatsFreqGemelli3(DbSQLite& db);

// Delay statistics of a number.

// The number's finished delays, oldest first.
std::optional<RecordSet> GetRs_ST05(DbSQLite& db, qint64 number);
qint64 GetRs_ST05_TotUscite(DbSQLite& db, qint64 number);
qint64 GetRs_ST05_MaxValore(DbSQLite& db, qint64 number);
// The average of the number's finished delays not below the minimum, fraction dropped; 0 when none.
qint64 GetRs_ST05_ValoreMedio(DbSQLite& db, qint64 number, qint64 minimum);
// The breaking point of every number that has one, in one pass: the average of its
// finished delays not below its average delay (both with the fraction dropped). A
// number missing from the result has the breaking point 0.
QHash<qint64, qint64> GetRs_ST05_PuntiRottura(DbSQLite& db);
// The last synchronisation counter minus the newest counter holding the number; -1 (unknown)
// when no draw holds it or the archive has no synchronisation point.
qint64 GetRs_ST05_RitardoAttuale(DbSQLite& db, qint64 number);

// The delay forecast table: NUMERO, NUM_USCITE, RIT_MASSIMO, RIT_MEDIO, ROTTURA (always 0),
// RIT_ATTUALE, one row per number, narrowed by the filter and sorted by the order.
enum class FiltroPronostico {
    Nessuno,
    RitardoAttualeRottura,  // RIT_ATTUALE >= ROTTURA
    RitardoAttualeMedio,    // RIT_ATTUALE >= RIT_MEDIO
    RitardoAttualeMassimo,  // RIT_ATTUALE >= RIT_MASSIMO
};
enum class OrdinePronostico {
    Nessuno,     // by number
    Numero,      // NUMERO asc
    NumUscite,   // NUM_USCITE desc
    RitMassimo,  // RIT_MASSIMO desc
    RitMedio,    // RIT_MEDIO desc
    RitAttuale,  // RIT_ATTUALE desc
};
std::optional<RecordSet> GetRsPronosticoRitardi(DbSQLite& db, FiltroPronostico filter, OrdinePronostico order);

// Sympathetic numbers of a spy number: the numbers most often drawn in the draw that
// follows (next counter) a draw holding it. Element 0 is 0, elements 1..5 the numbers
// (0 when none), element 6 the sum of their counts.
std::array<qint64, 7> GetNumeriSimpatici(DbSQLite& db, qint64 number);

}  // namespace mDB
