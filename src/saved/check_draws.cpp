/*
 * Gives the check page its choice of years and the draws of one year, each draw turned into the
 * texts its popups show.
 */
#include "saved/check_draws.h"

#include "db/stats_queries.h"
#include "ui/m_funz.h"

namespace CheckDraws {

namespace {

constexpr int kPrimoAnno = 2018;

}  // namespace

QStringList Anni(const QDate& today)
{
    QStringList anni;
    // A today before 2018 gives an empty list.
    for (int anno = today.year(); anno >= kPrimoAnno; --anno)
        anni.append(QString::number(anno));
    return anni;
}

std::optional<std::vector<Concorso>> ConcorsiAnno(DbSQLite& archive, qint64 anno)
{
    std::optional<RecordSet> rs = mDB::GetRs_ESXX_Anno(archive, anno, true);
    if (!rs)
        return std::nullopt;
    std::vector<Concorso> concorsi;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        Concorso concorso;
        // With no date the text begins " - ", followed by the time.
        const std::optional<QDate> data = rs->DateValue(QStringLiteral("ES01_DATA"));
        const QString giorno = data ? mFunz::LongEuropeanDate(*data, QStringLiteral("/")) : QString();
        concorso.testo = giorno + QStringLiteral(" - ") + rs->StringValue(QStringLiteral("ES01_ORA")).trimmed();
        for (int i = 0; i < 5; ++i) {
            // Each main number and each extra number is written as a plain decimal: 7 becomes "7",
            // with no padding.
            concorso.numeri[static_cast<size_t>(i)] =
                QString::number(rs->IntegerValue(QStringLiteral("ES01_NUM%1").arg(i + 1)));
            concorso.extra[static_cast<size_t>(i)] =
                QString::number(rs->IntegerValue(QStringLiteral("ES01_NUM%1_EXT").arg(i + 1)));
        }
        concorsi.push_back(std::move(concorso));
    }
    return concorsi;
}

}  // namespace CheckDraws
