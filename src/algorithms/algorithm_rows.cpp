/*
 * Builds the grid contents of the algorithm list and the rule list from query results, and turns a
 * row's stored dictionary back into a rule record. Both lists share AddRows, which walks the
 * result from first row to last. Each row gets its own cells and RecordTag's tag.
 */
#include "algorithms/algorithm_rows.h"

#include "algorithms/algorithm_rules.h"
#include "db/sql_literals.h"

namespace RigheAlgoritmi {

namespace {

// Every row of the result, by the columns' own cell texts.
template <typename Cells>
void AddRows(GridContent& content, std::optional<RecordSet>& rs, Cells cells)
{
    // With no result, the content keeps only its headings, widths and alignments.
    if (!rs)
        return;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        content.AddRow(cells(*rs), RecordTag(*rs));
}

}  // namespace

// A missing key gives an invalid QVariant, which converts to 0.
AL02_REGOLE Regola(const QVariantMap& riga)
{
    AL02_REGOLE rec;
    rec.AL02_ID = riga.value(QStringLiteral("AL02_ID")).toLongLong();
    rec.AL02_ID_AL01 = riga.value(QStringLiteral("AL02_ID_AL01")).toLongLong();
    rec.AL02_POS = riga.value(QStringLiteral("AL02_POS")).toDouble();
    rec.AL02_COMANDO = riga.value(QStringLiteral("AL02_COMANDO")).toLongLong();
    rec.AL02_TIPO = riga.value(QStringLiteral("AL02_TIPO")).toLongLong();
    rec.AL02_DAL = riga.value(QStringLiteral("AL02_DAL")).toLongLong();
    rec.AL02_AL = riga.value(QStringLiteral("AL02_AL")).toLongLong();
    return rec;
}

GridContent ElencoAlgoritmi(std::optional<RecordSet> algoritmi)
{
    GridContent content;
    content.headings = {QStringLiteral("ID"), QStringLiteral("Data"), QStringLiteral("Nome"),
                        QStringLiteral("Descrizione")};
    // The zero width is the hidden ID column.
    content.columnWidths = QStringLiteral("0,80,200,*");
    content.alignments = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft};
    AddRows(content, algoritmi, [](const RecordSet& rs) {
        return QStringList{QString::number(rs.IntegerValue(QStringLiteral("AL01_ID"))),
                           mDB::ItalianLongDate(rs, QStringLiteral("AL01_DATA")),
                           rs.StringValue(QStringLiteral("AL01_NOME")), rs.StringValue(QStringLiteral("AL01_DESCR"))};
    });
    return content;
}

GridContent ElencoRegole(std::optional<RecordSet> regole)
{
    GridContent content;
    content.headings = {QStringLiteral("ID"),        QStringLiteral("Pos."), QStringLiteral("Comando"),
                        QStringLiteral("Tipologia"), QStringLiteral("Da"),   QStringLiteral("A")};
    // Zero widths hide both ID and Pos.
    content.columnWidths = QStringLiteral("0,0,200,*,60,60");
    content.alignments = {Qt::AlignRight, Qt::AlignRight,   Qt::AlignLeft,
                          Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignHCenter};
    AddRows(content, regole, [](const RecordSet& rs) {
        const qint64 tipo = rs.IntegerValue(QStringLiteral("AL02_TIPO"));
        QStringList cells{QString::number(rs.IntegerValue(QStringLiteral("AL02_ID"))),
                          QString::number(rs.DoubleValue(QStringLiteral("AL02_POS"))),
                          RegoleAlgoritmo::Comando(rs.IntegerValue(QStringLiteral("AL02_COMANDO"))),
                          RegoleAlgoritmo::Tipologia(tipo)};
        // Typologies without a range leave the row with four cells for the six headings.
        if (RegoleAlgoritmo::ConIntervallo(tipo))
            cells << QString::number(rs.IntegerValue(QStringLiteral("AL02_DAL")))
                  << QString::number(rs.IntegerValue(QStringLiteral("AL02_AL")));
        return cells;
    });
    return content;
}

}  // namespace RigheAlgoritmi
