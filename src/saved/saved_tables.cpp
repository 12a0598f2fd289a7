/*
 * Builds the grid contents of the saved-systems page. The empty layouts carry only headings,
 * widths and alignments; Sistemi and Risultati start from those layouts and add rows, taken from
 * the user database or from a check's counts. NumeriGiocatiRiga builds a one-row grid from the
 * played numbers, with a blank heading over each of them.
 */
#include "saved/saved_tables.h"

#include "db/sql_literals.h"
#include "db/user_store.h"

namespace SavedTables {

namespace {

// An integer column is shown as its decimal text: 12 becomes "12".
QString Intero(const RecordSet& rs, const QString& column) { return QString::number(rs.IntegerValue(column)); }

}  // namespace

GridContent SistemiVuoti()
{
    GridContent content;
    content.headings = {QStringLiteral("ID"),           QStringLiteral("Data"),         QStringLiteral("Nome"),
                        QStringLiteral("Tot.Numeri"),   QStringLiteral("Garanzia del"), QStringLiteral("con X numeri"),
                        QStringLiteral("Tot.Colonne")};
    // The widths follow the headings in order, and the 0 of "ID" keeps that column hidden.
    content.columnWidths = QStringLiteral("0,80,*,100,100,100,100");
    // Alignments are given for the first three headings only ("ID", "Data", "Nome"), in heading
    // order.
    content.alignments = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
    return content;
}

GridContent Sistemi()
{
    GridContent content = SistemiVuoti();
    // The query is capped at kMaxSistemi rows; a failed query leaves the layout with no rows.
    std::optional<RecordSet> rs = userDB::GetRs_SS01(kMaxSistemi);
    if (!rs)
        return content;
    // Each record becomes one row, tagged with RecordTag of the current record.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        content.AddRow({Intero(*rs, QStringLiteral("SS01_ID")), mDB::ItalianLongDate(*rs, QStringLiteral("SS01_DATA")),
                        rs->StringValue(QStringLiteral("SS01_NOME")), Intero(*rs, QStringLiteral("SS01_TOT_NUMERI")),
                        Intero(*rs, QStringLiteral("SS01_GARANZIA_DEL")),
                        Intero(*rs, QStringLiteral("SS01_GARANZIA_CON")),
                        Intero(*rs, QStringLiteral("SS01_TOT_COLONNE"))},
                       RecordTag(*rs));
    }
    return content;
}

GridContent RisultatiVuoti()
{
    GridContent content;
    content.headings = {QStringLiteral("Punti"), QStringLiteral("Vincite Normali"), QStringLiteral("Vincite Extra")};
    content.columnWidths = QStringLiteral("50,*");
    return content;
}

GridContent Risultati(const EsitoVerifica& esito)
{
    GridContent content = RisultatiVuoti();
    // There are six rows, one per hit count from 0 to 5, and both arrays are indexed by that
    // count: colonneNormali[3] = 7 shows "7" in row "3".
    for (size_t punti = 0; punti <= 5; ++punti) {
        content.AddRow({QString::number(punti), QString::number(esito.colonneNormali[punti]),
                        QString::number(esito.colonneExtra[punti])},
                       {});
    }
    return content;
}

GridContent NumeriGiocatiRiga(const QStringList& giocati)
{
    GridContent content;
    // The list holds one empty heading per played number.
    content.headings = QStringList(giocati.size());
    QStringList widths;
    for (qsizetype i = 0; i < giocati.size(); ++i)
        widths.append(QStringLiteral("25"));
    content.columnWidths = widths.join(u',');
    content.AddRow(giocati, {});
    return content;
}

}  // namespace SavedTables
