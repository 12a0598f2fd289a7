// Latest draws, number rankings, the archive page's summary tables and the draw lookups.
#include "db/db_sqlite.h"
#include "db/stats_queries.h"
#include "db/stats_query_run.h"

namespace mDB {

namespace {

// SQLite reads a negative limit as "no limit".
qint64 limitOrAll(qint64 limit) { return limit > 0 ? limit : -1; }

// Holds the columns of both tables for every draw. The left outer join keeps a draw that has no
// ES04_STATS row, with its ES04 columns NULL. The text ends in a newline but no semicolon, so
// callers append where, order and limit clauses.
const QString kDrawsWithStats = QStringLiteral(
    "select *\n"
    "from ES01_ESTRAZIONI\n"
    "Left outer Join ES04_STATS\n"
    "on ES04_ANNO = ES01_ANNO\n"
    "and ES04_DATA = ES01_DATA\n"
    "and ES04_ORA = ES01_ORA\n");

}  // namespace

// The limit is a bound parameter: limit 10 gives the ten newest draws, and limit 0 becomes -1,
// which gives all of them.
std::optional<RecordSet> GetRs_ESXX(DbSQLite& db, qint64 limit)
{
    return SelectStatsRows(db,
                           kDrawsWithStats
                               + QStringLiteral("order by ES01_ANNO desc, ES01_DATA desc, ES01_ORA desc\n"
                                                "limit ?;\n"),
                           {limitOrAll(limit)});
}

// Ascending last date and time puts first the number whose last appearance is oldest; the number
// breaks ties.
std::optional<RecordSet> GetRs_ST03_Ritardatari(DbSQLite& db, qint64 limit)
{
    return SelectStatsRows(db,
                           QStringLiteral("select ST03_NUMBER, ST03_LAST, ST03_LAST_ORA\n"
                                          "from ST03_NUMBERS\n"
                                          "order by ST03_LAST asc, ST03_LAST_ORA asc, ST03_NUMBER asc\n"
                                          "limit ?;\n"),
                           {limitOrAll(limit)});
}

std::optional<RecordSet> GetRs_ST03_Frequenti(DbSQLite& db, qint64 limit)
{
    return SelectStatsRows(db,
                           QStringLiteral("select ST03_NUMBER, ST03_COUNT\n"
                                          "from ST03_NUMBERS\n"
                                          "order by ST03_COUNT desc, ST03_NUMBER asc\n"
                                          "limit ?;\n"),
                           {limitOrAll(limit)});
}

// Unlike kDrawsWithStats, this is an inner join, so draws without a statistics row are left out.
// Each distinct combination of the five ES04 group columns comes back with the number of draws
// sharing it, the most common first.
std::optional<RecordSet> GetRs_Gruppi11(DbSQLite& db)
{
    return SelectStatsRows(
        db, QStringLiteral("select\n"
                           "ES04_01_11, ES04_12_22, ES04_23_33, ES04_34_44, ES04_45_55, count(ES04_ANNO) As VOLTE\n"
                           "from ES01_ESTRAZIONI\n"
                           "inner Join ES04_STATS\n"
                           "on ES04_ANNO = ES01_ANNO\n"
                           "and ES04_DATA = ES01_DATA\n"
                           "and ES04_ORA = ES01_ORA\n"
                           "group by ES04_01_11, ES04_12_22, ES04_23_33, ES04_34_44, ES04_45_55\n"
                           "order by count(ES04_ANNO) desc, ES04_01_11 desc, ES04_12_22 desc, ES04_23_33 desc"
                           ", ES04_34_44 desc, ES04_45_55 desc\n"
                           ";\n"));
}

// Aggregates without a group by always yield one row; with no joined draws, its five sums are
// NULL.
std::optional<RecordSet> GetRs_Gruppi11Tot(DbSQLite& db)
{
    return SelectStatsRows(db, QStringLiteral("select\n"
                                              "sum(ES04_01_11) As GRP1, sum(ES04_12_22) As GRP2, sum(ES04_23_33) As GRP3\n"
                                              ", sum(ES04_34_44) As GRP4, sum(ES04_45_55) As GRP5\n"
                                              "from ES01_ESTRAZIONI\n"
                                              "inner Join ES04_STATS\n"
                                              "on ES04_ANNO = ES01_ANNO\n"
                                              "and ES04_DATA = ES01_DATA\n"
                                              "and ES04_ORA = ES01_ORA\n"));
}

// Gives three rows labelled by TIPO. Union drops duplicate rows, and order by 1 sorts the labels
// as text, giving Max, Media, Min. when ST01_TOTAL_STATS holds one row.
std::optional<RecordSet> GetRs_MediaSomme(DbSQLite& db)
{
    return SelectStatsRows(db, QStringLiteral("select cast('Min.' as char(20)) as TIPO, ST01_SOMMA_MIN as VALORE\n"
                                              "from ST01_TOTAL_STATS\n"
                                              "union\n"
                                              "Select cast('Max' as char(20)) as TIPO, ST01_SOMMA_MAX as VALORE\n"
                                              "from ST01_TOTAL_STATS\n"
                                              "union\n"
                                              "Select cast('Media' as char(20)) as TIPO, ST01_SOMMA_MED as VALORE\n"
                                              "from ST01_TOTAL_STATS\n"
                                              "order by 1\n"));
}

// Each draw's five CASE terms count its even (or odd) numbers: a draw of 2, 5, 8, 11, 20 adds 3 to
// the Pari average and 2 to the Dispari one. Sorted by label, Dispari comes before Pari.
std::optional<RecordSet> GetRs_PariDispari(DbSQLite& db)
{
    return SelectStatsRows(db,
                           QStringLiteral("select cast('Pari' as char(20)) as tipo,\n"
                                          "avg( Case when ES01_NUM1 % 2 = 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM2 % 2 = 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM3 % 2 = 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM4 % 2 = 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM5 % 2 = 0 Then 1 Else 0 End\n"
                                          ") As VALORE\n"
                                          "from ES01_ESTRAZIONI\n"
                                          "union\n"
                                          "Select cast('Dispari' as char(20)) as tipo,\n"
                                          "avg( Case when ES01_NUM1 % 2 <> 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM2 % 2 <> 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM3 % 2 <> 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM4 % 2 <> 0 Then 1 Else 0 End\n"
                                          "+ Case when ES01_NUM5 % 2 <> 0 Then 1 Else 0 End\n"
                                          ") As VALORE\n"
                                          "from ES01_ESTRAZIONI\n"
                                          "order by 1\n"),
                           {}, QStringLiteral("GetRs_PariDispari(): "));
}

// Each value is the average over all ST01_TOTAL_STATS rows, rounded to a whole number by
// Round(..., 0).
std::optional<RecordSet> GetRs_Distanze(DbSQLite& db)
{
    return SelectStatsRows(db, QStringLiteral("Select cast('Min.' as char(20)) as TIPO\n"
                                              ", Round(avg(ST01_DIST_MIN_MED),0) As VALORE\n"
                                              "from ST01_TOTAL_STATS\n"
                                              "union\n"
                                              "Select cast('Max' as char(20)) as TIPO\n"
                                              ", Round(avg(ST01_DIST_MAX_MED),0) As VALORE\n"
                                              "from ST01_TOTAL_STATS\n"
                                              "union\n"
                                              "Select cast('Media' as char(20)) as TIPO\n"
                                              ", Round(avg(ST01_DIST_MED),0) As VALORE\n"
                                              "from ST01_TOTAL_STATS\n"
                                              "order by 1\n"));
}

std::optional<RecordSet> GetRs_ESXX_Anno(DbSQLite& db, qint64 year, bool newestFirst)
{
    // The ascending order still sorts the time descending, so the later draw of a day comes first
    // in both orders.
    const QString order = newestFirst ? QStringLiteral("order by ES01_DATA desc, ES01_ORA desc\n")
                                      : QStringLiteral("order by ES01_DATA asc, ES01_ORA desc\n");
    // The year is bound as a parameter, not pasted into the text.
    return SelectStatsRows(db, kDrawsWithStats + QStringLiteral("where ES01_ANNO = ?\n") + order + QStringLiteral(";\n"),
                           {year});
}

std::optional<RecordSet> GetRs_ESXXbyDateTime(DbSQLite& db, const QDate& date, const QString& time)
{
    // The date is written as yyyy-MM-dd to compare with the stored text. An invalid date binds
    // NULL, and ES01_DATA = NULL is never true, so no row matches.
    const QVariant dateText = date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    // limit 1 returns a single draw even if several share the date and time.
    return SelectStatsRows(db,
                           kDrawsWithStats
                               + QStringLiteral("where ES01_DATA = ?\n"
                                                "and ES01_ORA = ?\n"
                                                "limit 1;\n"),
                           {dateText, time});
}

std::optional<RecordSet> GetRs_ESXX_SumAnnoMesi(DbSQLite& db, qint64 year, qint64 number)
{
    // The numbered parameters ?1 and ?2 let one bound number serve all five columns.
    // strftime('%m') yields the two-digit month, and a month without the number has no row.
    return SelectStatsRows(
        db,
        QStringLiteral("select ES01_ANNO as ANNO, strftime('%m', ES01_DATA) as MESE, count(0) as TOTALI\n"
                       "from ES01_ESTRAZIONI\n"
                       "where ES01_ANNO = ?1\n"
                       "and (ES01_NUM1 = ?2 or ES01_NUM2 = ?2 or ES01_NUM3 = ?2 or ES01_NUM4 = ?2 or ES01_NUM5 = ?2)\n"
                       "group by ES01_ANNO, strftime('%m', ES01_DATA)\n"
                       "order by strftime('%m', ES01_DATA) asc\n"
                       ";\n"),
        {year, number});
}

// Each draw of the year gives one row per number it holds; "union" keeps a number that a
// draw held twice from counting twice, as the per-number query counts draws.
std::optional<RecordSet> GetRs_ESXX_SumAnnoMesiNumeri(DbSQLite& db, qint64 year)
{
    QString draws;
    // The five selects, one per number column, all read ?1, so one bound year serves them all.
    for (int column = 1; column <= 5; ++column) {
        if (column > 1)
            draws += QStringLiteral("union\n");
        // rowid as DRAW keeps rows of different draws distinct. Without it, union would merge the
        // same number drawn in two draws of one month and count it only once.
        draws += QStringLiteral("select ES01_NUM%1 as NUMERO, strftime('%m', ES01_DATA) as MESE, rowid as DRAW\n"
                                "from ES01_ESTRAZIONI where ES01_ANNO = ?1\n")
                     .arg(column);
    }
    // Example: a March draw holding 7 in two columns gives one row (7, '03', its rowid), so 7
    // counts 1 for that draw.
    return SelectStatsRows(db,
                           QStringLiteral("select NUMERO, MESE, count(0) as TOTALI\n"
                                          "from (\n")
                               + draws
                               + QStringLiteral(")\n"
                                                "group by NUMERO, MESE\n"
                                                "order by NUMERO asc, MESE asc\n"
                                                ";\n"),
                           {year});
}

}  // namespace mDB
