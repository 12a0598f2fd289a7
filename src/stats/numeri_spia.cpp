/*
 * Builds the grid contents of the spy window. The draw list comes from a record set, one row per
 * draw. The sympathetic grid is made from one query per number. Stelle turns a row's total into
 * stars, and NumeriDaImportare and CaptionImporta read a sympathetic row back for the import
 * button.
 */
#include "stats/numeri_spia.h"

#include "db/sql_literals.h"
#include "db/stats_queries.h"

namespace NumeriSpia {

namespace {

// The five number columns, read in this order for each draw.
const QStringList kNumeri = {QStringLiteral("ES01_NUM1"), QStringLiteral("ES01_NUM2"), QStringLiteral("ES01_NUM3"),
                             QStringLiteral("ES01_NUM4"), QStringLiteral("ES01_NUM5")};

}  // namespace

GridContent EstrazioniLayout()
{
    GridContent grid;
    grid.headings = {QStringLiteral("Estrazione"), QStringLiteral("Ora"), QStringLiteral("N.1"), QStringLiteral("N.2"),
                     QStringLiteral("N.3"), QStringLiteral("N.4"), QStringLiteral("N.5")};
    grid.columnWidths = QStringLiteral("85,85,*");
    return grid;
}

GridContent Estrazioni(std::optional<RecordSet> rs)
{
    GridContent grid = EstrazioniLayout();
    if (!rs)
        return grid;
    // MoveFirst rewinds the set, so the rows start at its first record whatever its position.
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        QStringList cells{mDB::ItalianLongDate(*rs, QStringLiteral("ES01_DATA")), rs->StringValue(QStringLiteral("ES01_ORA"))};
        for (const QString& column : kNumeri)
            cells.append(QString::number(rs->IntegerValue(column)));
        grid.AddRow(std::move(cells), RecordTag(*rs));
    }
    return grid;
}

GridContent SimpaticiLayout()
{
    GridContent grid;
    grid.headings = {QStringLiteral("Tipo"),   QStringLiteral("Numero"), QStringLiteral("Simp.1"),
                     QStringLiteral("Simp.2"), QStringLiteral("Simp.3"), QStringLiteral("Simp.4"),
                     QStringLiteral("Simp.5"), QStringLiteral("Valutazione")};
    grid.columnWidths = QStringLiteral("40,70,64,64,64,64,64,*");
    return grid;
}

GridContent Simpatici(DbSQLite& db, const QList<qint64>& numeri)
{
    // Every query runs before the grid is built; risultati[k] belongs to numeri[k].
    std::vector<std::array<qint64, 7>> risultati;
    for (const qint64 numero : numeri)
        risultati.push_back(mDB::GetNumeriSimpatici(db, numero));
    GridContent grid = SimpaticiLayout();
    for (qsizetype k = 0; k < numeri.size(); ++k) {
        // k + 1 makes the row labels run from "N.1".
        QStringList cells{QStringLiteral("N.%1").arg(k + 1), QString::number(numeri[k])};
        // Index 0 of each result is skipped: 1 to 5 fill Simp.1 to Simp.5 and 6 fills Valutazione.
        for (size_t i = 1; i <= 6; ++i)
            cells.append(QString::number(risultati[static_cast<size_t>(k)][i]));
        grid.AddRow(std::move(cells), {});
    }
    return grid;
}

int Stelle(qint64 totale)
{
    if (totale < 90)
        return 0;
    // Examples: 89 gives 0, 90 and 99 give 1, 100 gives 2, 130 gives 5, and 200 is capped at 5.
    return static_cast<int>(std::min<qint64>(5, (totale - 90) / 10 + 1));
}

QList<qint64> NumeriDaImportare(const GridContent& simpatici, int row)
{
    QList<qint64> numeri;
    // Columns 2 to 6 are Simp.1 to Simp.5; a 0 where no number was counted fails the range check
    // and is dropped.
    for (int column = 2; column <= 6; ++column) {
        const qint64 numero = LeadingNumber(simpatici.Cell(row, column));
        if (numero >= 1 && numero <= 55)
            numeri.append(numero);
    }
    return numeri;
}

QString CaptionImporta(const QList<qint64>& numeri)
{
    if (numeri.isEmpty())
        return QStringLiteral("Importa simpatici nel sistema");
    QStringList testi;
    for (const qint64 numero : numeri)
        testi.append(QString::number(numero));
    return QStringLiteral("Importa [") + testi.join(u'-') + QStringLiteral("] nel sistema");
}

}  // namespace NumeriSpia
