// Delay statistics of a number and the delay forecast table.
#include "db/db_sqlite.h"
#include "db/stats_queries.h"
#include "db/stats_query_run.h"

namespace mDB {

namespace {

qint64 firstInteger(DbSQLite& db, const QString& sql, const QVariantList& binds, const QString& column)
{
    const auto rs = SelectStatsRows(db, sql, binds);
    return rs ? rs->IntegerValue(column) : 0;
}

// The counter of the newest synchronisation row, as a scalar subquery.
const QString kLastCounter = QStringLiteral(
    "(select UP01_LAST_COUNTER from UP01_SYNC order by UP01_LAST_ANNO desc, UP01_LAST_DATA desc, UP01_LAST_ORA desc "
    "limit 1)");

QString filterClause(FiltroPronostico filter)
{
    switch (filter) {
    case FiltroPronostico::Nessuno:
        break;
    case FiltroPronostico::RitardoAttualeRottura:
        return QStringLiteral("where RIT_ATTUALE >= ROTTURA\n");
    case FiltroPronostico::RitardoAttualeMedio:
        return QStringLiteral("where RIT_ATTUALE >= RIT_MEDIO\n");
    case FiltroPronostico::RitardoAttualeMassimo:
        return QStringLiteral("where RIT_ATTUALE >= RIT_MASSIMO\n");
    }
    return {};
}

// Every order ends on the number, so rows with equal values keep a fixed order.
QString orderClause(OrdinePronostico order)
{
    switch (order) {
    case OrdinePronostico::Nessuno:
    case OrdinePronostico::Numero:
        break;
    case OrdinePronostico::NumUscite:
        return QStringLiteral("order by NUM_USCITE desc, NUMERO asc\n");
    case OrdinePronostico::RitMassimo:
        return QStringLiteral("order by RIT_MASSIMO desc, NUMERO asc\n");
    case OrdinePronostico::RitMedio:
        return QStringLiteral("order by RIT_MEDIO desc, NUMERO asc\n");
    case OrdinePronostico::RitAttuale:
        return QStringLiteral("order by RIT_ATTUALE desc, NUMERO asc\n");
    }
    return QStringLiteral("order by NUMERO asc\n");
}

}  // namespace

std::optional<RecordSet> GetRs_ST05(DbSQLite& db, qint64 number)
{
    return SelectStatsRows(db,
                           QStringLiteral("select *\n"
                                          "from ST05_NUM_RITARDI\n"
                                          "where ST05_NUMBER = ? order by ST05_ID asc\n"),
                           {number});
}

qint64 GetRs_ST05_TotUscite(DbSQLite& db, qint64 number)
{
    return firstInteger(db,
                        QStringLiteral("select count(ST05_NUMBER) as TOTUSCITE\n"
                                       "from ST05_NUM_RITARDI\n"
                                       "where ST05_NUMBER = ?\n"),
                        {number}, QStringLiteral("TOTUSCITE"));
}

qint64 GetRs_ST05_MaxValore(DbSQLite& db, qint64 number)
{
    return firstInteger(db,
                        QStringLiteral("select ST05_RITARDO\n"
                                       "from ST05_NUM_RITARDI\n"
                                       "where ST05_NUMBER = ?\n"
                                       "order by ST05_RITARDO desc\n"
                                       "limit 1;\n"),
                        {number}, QStringLiteral("ST05_RITARDO"));
}

qint64 GetRs_ST05_ValoreMedio(DbSQLite& db, qint64 number, qint64 minimum)
{
    return firstInteger(db,
                        QStringLiteral("select avg(ST05_RITARDO) as VALMEDIO\n"
                                       "from ST05_NUM_RITARDI\n"
                                       "where ST05_NUMBER = ?\n"
                                       "and ST05_RITARDO >= ?\n"
                                       "group by ST05_NUMBER;\n"),
                        {number, minimum}, QStringLiteral("VALMEDIO"));
}

QHash<qint64, qint64> GetRs_ST05_PuntiRottura(DbSQLite& db)
{
    QHash<qint64, qint64> points;
    auto rs = SelectStatsRows(db, QStringLiteral("select R.ST05_NUMBER as NUMERO, avg(R.ST05_RITARDO) as VALMEDIO\n"
                                                 "from ST05_NUM_RITARDI as R\n"
                                                 "inner join (select ST05_NUMBER as MEDIA_NUMERO"
                                                 ", cast(avg(ST05_RITARDO) as integer) as MEDIA\n"
                                                 "from ST05_NUM_RITARDI group by ST05_NUMBER) as M\n"
                                                 "on M.MEDIA_NUMERO = R.ST05_NUMBER\n"
                                                 "where R.ST05_RITARDO >= M.MEDIA\n"
                                                 "group by R.ST05_NUMBER;\n"));
    if (!rs)
        return points;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        points.insert(rs->IntegerValue(QStringLiteral("NUMERO")), rs->IntegerValue(QStringLiteral("VALMEDIO")));
    return points;
}

qint64 GetRs_ST05_RitardoAttuale(DbSQLite& db, qint64 number)
{
    qint64 lastCounter = 0;
    if (const auto sync = SelectStatsRows(db, QStringLiteral("select UP01_LAST_COUNTER\n"
                                                             "from UP01_SYNC\n"
                                                             "order by UP01_LAST_ANNO desc, UP01_LAST_DATA desc"
                                                             ", UP01_LAST_ORA desc\n"
                                                             "limit 1;\n")))
        lastCounter = sync->IntegerValue(QStringLiteral("UP01_LAST_COUNTER"));
    const auto rs = db.SQLSelect(QStringLiteral("select ES01_COUNTER\n"
                                                "from ES01_ESTRAZIONI\n"
                                                "where ES01_NUM1 = ?1\n"
                                                "or ES01_NUM2 = ?1\n"
                                                "or ES01_NUM3 = ?1\n"
                                                "or ES01_NUM4 = ?1\n"
                                                "or ES01_NUM5 = ?1\n"
                                                "order by ES01_COUNTER desc\n"
                                                "limit 1\n"
                                                ";\n"),
                                 {number});
    if (!rs || rs->RecordCount() < 1)
        return -1;
    return lastCounter - rs->IntegerValue(QStringLiteral("ES01_COUNTER"));
}

// One pass over the finished delays and one over the draws, joined to the numbers, in
// place of per-number subqueries over both tables.
std::optional<RecordSet> GetRsPronosticoRitardi(DbSQLite& db, FiltroPronostico filter, OrdinePronostico order)
{
    const QString sql =
        QStringLiteral("select * from (\n"
                       "select TMAIN.ST03_NUMBER as NUMERO\n"
                       ", TMAIN.ST03_COUNT as NUM_USCITE\n"
                       ", D.MASSIMO as RIT_MASSIMO\n"
                       ", D.MEDIO as RIT_MEDIO\n"
                       ", 0 as ROTTURA\n"
                       ", ")
        + kLastCounter
        + QStringLiteral(" - U.ULTIMO as RIT_ATTUALE\n"
                         "from ST03_NUMBERS as TMAIN\n"
                         "left join (select ST05_NUMBER as NUMERO_RIT, max(ST05_RITARDO) as MASSIMO"
                         ", cast(avg(ST05_RITARDO) as Integer) as MEDIO\n"
                         "from ST05_NUM_RITARDI group by ST05_NUMBER) as D on D.NUMERO_RIT = TMAIN.ST03_NUMBER\n"
                         "left join (select N as NUMERO_USC, max(C) as ULTIMO from (\n"
                         "select ES01_NUM1 as N, ES01_COUNTER as C from ES01_ESTRAZIONI\n"
                         "union all select ES01_NUM2, ES01_COUNTER from ES01_ESTRAZIONI\n"
                         "union all select ES01_NUM3, ES01_COUNTER from ES01_ESTRAZIONI\n"
                         "union all select ES01_NUM4, ES01_COUNTER from ES01_ESTRAZIONI\n"
                         "union all select ES01_NUM5, ES01_COUNTER from ES01_ESTRAZIONI\n"
                         ") group by N) as U on U.NUMERO_USC = TMAIN.ST03_NUMBER\n"
                         ")\n")
        + filterClause(filter) + orderClause(order);
    return SelectStatsRows(db, sql);
}

}  // namespace mDB
