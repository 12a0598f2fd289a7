/*
 * Computes the late-number forecast. Calcola runs the filtered and sorted query, reads the
 * breaking points, and hands both to Righe. Righe builds one text row per record and rates it by
 * how far the current delay is from the breaking point. Only the breaking-point filter is applied
 * again in Righe; the clause functions give the SQL text of each choice.
 */
#include "stats/pronostico_ritardi.h"

#include "db/sql_literals.h"

#include <cstdlib>

namespace PronosticoRitardi {

int Valutazione(qint64 distanza)
{
    // Examples: a distance of 0 to 5 gives 5, 12 gives 3, 31 gives 0.
    if (distanza <= 5)
        return 5;
    if (distanza <= 10)
        return 4;
    if (distanza <= 15)
        return 3;
    if (distanza <= 20)
        return 2;
    if (distanza <= 30)
        return 1;
    return 0;
}

std::vector<QStringList> Righe(std::optional<RecordSet> rs, const QHash<qint64, qint64>& puntiRottura,
                               bool filtroRottura)
{
    std::vector<QStringList> righe;
    if (!rs)
        return righe;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        // value() returns 0 for a number with no breaking point.
        const qint64 rottura = puntiRottura.value(rs->IntegerValue(QStringLiteral("NUMERO")));
        const qint64 attuale = rs->IntegerValue(QStringLiteral("RIT_ATTUALE"));
        // With a breaking point of 0 every row passes, since delays are not negative.
        if (filtroRottura && attuale < rottura)
            continue;
        righe.push_back({mDB::StringValueUTF8(*rs, QStringLiteral("NUMERO")),
                         mDB::StringValueUTF8(*rs, QStringLiteral("NUM_USCITE")),
                         mDB::StringValueUTF8(*rs, QStringLiteral("RIT_MASSIMO")),
                         mDB::StringValueUTF8(*rs, QStringLiteral("RIT_MEDIO")), QString::number(rottura),
                         mDB::StringValueUTF8(*rs, QStringLiteral("RIT_ATTUALE")),
                         QString::number(Valutazione(std::abs(attuale - rottura)))});
    }
    return righe;
}

std::vector<QStringList> Calcola(DbSQLite& db, mDB::FiltroPronostico filtro, mDB::OrdinePronostico ordine)
{
    std::optional<RecordSet> rs = mDB::GetRsPronosticoRitardi(db, filtro, ordine);
    // A failed query returns no rows, and the breaking points are not read.
    if (!rs)
        return {};
    // Filters other than RitardoAttualeRottura leave Righe unfiltered.
    return Righe(std::move(rs), mDB::GetRs_ST05_PuntiRottura(db), filtro == mDB::FiltroPronostico::RitardoAttualeRottura);
}

QString ClausolaFiltro(mDB::FiltroPronostico filtro)
{
    switch (filtro) {
    case mDB::FiltroPronostico::Nessuno:
        // No filter has no clause and falls through to the empty string.
        break;
    case mDB::FiltroPronostico::RitardoAttualeRottura:
        return QStringLiteral("where RIT_ATTUALE >= ROTTURA");
    case mDB::FiltroPronostico::RitardoAttualeMedio:
        return QStringLiteral("where RIT_ATTUALE >= RIT_MEDIO");
    case mDB::FiltroPronostico::RitardoAttualeMassimo:
        return QStringLiteral("where RIT_ATTUALE >= RIT_MASSIMO");
    }
    return QString();
}

QString ClausolaOrdine(mDB::OrdinePronostico ordine)
{
    switch (ordine) {
    case mDB::OrdinePronostico::Nessuno:
        // No order has no clause and falls through to the empty string.
        break;
    case mDB::OrdinePronostico::Numero:
        return QStringLiteral("order by NUMERO asc");
    case mDB::OrdinePronostico::NumUscite:
        return QStringLiteral("order by NUM_USCITE desc");
    case mDB::OrdinePronostico::RitMassimo:
        return QStringLiteral("order by RIT_MASSIMO desc");
    case mDB::OrdinePronostico::RitMedio:
        return QStringLiteral("order by RIT_MEDIO desc");
    case mDB::OrdinePronostico::RitAttuale:
        return QStringLiteral("order by RIT_ATTUALE desc");
    }
    return QString();
}

}  // namespace PronosticoRitardi
