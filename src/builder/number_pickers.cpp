/*
 * Turns one of three archive queries into a flat list of numbers: the source picks the query and
 * the columns to read, then each row's columns are read in row order and appended.
 */
#include "builder/number_pickers.h"

#include "db/stats_queries.h"

namespace NumberPickers
{

std::vector<qint64> Numeri(DbSQLite& archive, Fonte fonte, qint64 n)
{
    std::optional<RecordSet> rs;
    QStringList colonne;
    switch (fonte) {
    case Fonte::Ritardatari:
        rs = mDB::GetRs_ST03_Ritardatari(archive, n);
        colonne = {QStringLiteral("ST03_NUMBER")};
        break;
    case Fonte::Frequenti:
        rs = mDB::GetRs_ST03_Frequenti(archive, n);
        colonne = {QStringLiteral("ST03_NUMBER")};
        break;
    case Fonte::Estrazioni:
        rs = mDB::GetRs_ESXX(archive, n);
        // Each draw row is read through its five number columns, ES01_NUM1 to ES01_NUM5, in that
        // order.
        for (int k = 1; k <= 5; ++k)
            colonne.append(QStringLiteral("ES01_NUM%1").arg(k));
        break;
    }
    std::vector<qint64> numeri;
    // A query that returns no record set gives the empty list.
    if (!rs)
        return numeri;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        for (const QString& colonna : colonne)
            numeri.push_back(rs->IntegerValue(colonna));
    }
    return numeri;
}

}  // namespace NumberPickers
