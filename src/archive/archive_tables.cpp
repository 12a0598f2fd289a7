/*
 * Turns the archive page's record sets into grid contents. Each table has a layout function, which
 * gives its headings and column widths and no rows. Each also has a build function, which starts
 * from that layout and adds one row of text cells per record. Every builder except the draw grid's
 * tags each row with its record, while the draw grid passes its whole record set into the content
 * as shared tag records. ReadTipoValori and RankedNumbers read figures back out of a type/value
 * record set and out of a built ranking.
 */
#include "archive/archive_tables.h"

#include "db/record_set.h"
#include "db/sql_literals.h"

#include <functional>
#include <memory>
#include <vector>

namespace ArchiveTables {

namespace {

// Headings of the five number ranges, shared by the draw grid and the two range tables.
const QStringList kRangeHeadings = {
    QStringLiteral("1-11"), QStringLiteral("12-22"), QStringLiteral("23-33"),
    QStringLiteral("34-44"), QStringLiteral("45-55"),
};

// The text of a whole number. The small ones, which fill the draw grid, are made once and
// shared by every cell that shows them.
QString NumberText(qint64 value)
{
    static const QStringList small = [] {
        QStringList texts;
        for (int number = 0; number < 300; ++number)
            texts << QString::number(number);
        return texts;
    }();
    // Texts 0 to 299 are built on first use; other values, negatives included, are formatted on
    // each call.
    return value >= 0 && value < small.size() ? small[value] : QString::number(value);
}

QString IntegerText(const RecordSet& rs, const QString& column)
{
    return NumberText(rs.IntegerValue(column));
}

QString RankText(int rank)
{
    // Rank 3 gives 3 followed by U+00B0.
    return QString::number(rank) + QChar(0x00B0);
}

// Adds one row per record: the cells that makeCells gives and the record as tag.
template <typename MakeCells>
void AddRows(GridContent& grid, RecordSet& rs, MakeCells makeCells)
{
    // The rank is the row count plus one before the row is added, so the first record is ranked 1
    // and the second 2. The walk starts at the first record and leaves the set past its last.
    for (rs.MoveFirst(); !rs.AfterLastRow(); rs.MoveNext())
        grid.AddRow(makeCells(rs, grid.RowCount() + 1), RecordTag(rs));
}

GridContent BuildTipoValore(RecordSet& rs, const std::function<QString(const RecordSet&)>& valueText)
{
    GridContent grid = TipoValoreLayout();
    AddRows(grid, rs, [&](const RecordSet& row, int) {
        // TIPO is trimmed; each table formats its own value, as integer sums, even/odd figures
        // with three decimals, or whole distances.
        return QStringList{row.StringValue(QStringLiteral("TIPO")).trimmed(), valueText(row)};
    });
    return grid;
}

GridContent BuildIntegerColumns(GridContent grid, RecordSet& rs, const QStringList& fields)
{
    // Cells follow the order of fields, and each is read as an integer.
    AddRows(grid, rs, [&](const RecordSet& row, int) {
        QStringList cells;
        for (const QString& field : fields)
            cells << IntegerText(row, field);
        return cells;
    });
    return grid;
}

}  // namespace

GridContent EstrazioniLayout()
{
    GridContent grid;
    grid.headings = QStringList{QStringLiteral("Data"), QStringLiteral("Ora"),
                                QStringLiteral("N.1"), QStringLiteral("N.2"), QStringLiteral("N.3"),
                                QStringLiteral("N.4"), QStringLiteral("N.5"),
                                QStringLiteral("Ex.1"), QStringLiteral("Ex.2"), QStringLiteral("Ex.3"),
                                QStringLiteral("Ex.4"), QStringLiteral("Ex.5")}
                    + kRangeHeadings
                    + QStringList{QStringLiteral("Par."), QStringLiteral("Dis."),
                                  QString(QChar(0x2905)), QString(QChar(0x2211)),
                                  QString(QChar(0x2193)), QString(QChar(0x2191)), QString(QChar(0x2194))};
    // 24 widths for 24 headings: 12 fixed for date, time and numbers, 5 stretched range columns,
    // and 7 figure columns.
    grid.columnWidths = QStringLiteral("80,60,35,35,35,35,35,35,35,35,35,35,*,*,*,*,*,35,35,40,35,40,40,40");
    return grid;
}

GridContent BuildEstrazioni(RecordSet& rs)
{
    static const QStringList integerColumns = {
        QStringLiteral("ES01_NUM1"), QStringLiteral("ES01_NUM2"), QStringLiteral("ES01_NUM3"),
        QStringLiteral("ES01_NUM4"), QStringLiteral("ES01_NUM5"),
        QStringLiteral("ES01_NUM1_EXT"), QStringLiteral("ES01_NUM2_EXT"), QStringLiteral("ES01_NUM3_EXT"),
        QStringLiteral("ES01_NUM4_EXT"), QStringLiteral("ES01_NUM5_EXT"),
        QStringLiteral("ES04_01_11"), QStringLiteral("ES04_12_22"), QStringLiteral("ES04_23_33"),
        QStringLiteral("ES04_34_44"), QStringLiteral("ES04_45_55"),
        QStringLiteral("ES04_PARI"), QStringLiteral("ES04_DISPARI"), QStringLiteral("ES04_CONSECUTIVI"),
        QStringLiteral("ES04_SOMMA"), QStringLiteral("ES04_DIST_MIN"), QStringLiteral("ES04_DIST_MAX"),
        QStringLiteral("ES04_DIST_MED"),
    };
    // The columns are looked up once for all the rows.
    const int data = rs.ColumnIndex(QStringLiteral("ES01_DATA"));
    const int ora = rs.ColumnIndex(QStringLiteral("ES01_ORA"));
    // The 22 integer columns plus date and time make the layout's 24 cells, in the headings'
    // order.
    std::vector<int> integers;
    for (const QString& column : integerColumns)
        integers.push_back(rs.ColumnIndex(column));
    GridContent grid = EstrazioniLayout();
    std::vector<QStringList> rows;
    // Rows are gathered separately and handed over in one call rather than added one by one.
    rows.reserve(static_cast<size_t>(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.AfterLastRow(); rs.MoveNext()) {
        QStringList cells;
        cells.reserve(grid.ColumnCount());
        cells << mDB::ItalianLongDate(rs.ValueAt(data)) << rs.StringAt(ora);
        for (int column : integers)
            cells << NumberText(rs.IntegerAt(column));
        rows.push_back(std::move(cells));
    }
    // The record set is moved into tag records shared by the whole grid, so after this call the
    // caller's rs is moved-from.
    grid.SetRecordRows(std::move(rows), std::make_shared<const RecordSet>(std::move(rs)));
    return grid;
}

GridContent RitardatariLayout()
{
    GridContent grid;
    grid.headings = {QStringLiteral("Pos."), QStringLiteral("N."), QStringLiteral("Data"), QStringLiteral("Ora")};
    grid.columnWidths = QStringLiteral("40,40,*,45");
    return grid;
}

GridContent BuildRitardatari(RecordSet& rs)
{
    GridContent grid = RitardatariLayout();
    AddRows(grid, rs, [](const RecordSet& row, int rank) {
        // The time's last three characters are dropped, so 12:30:00 gives 12:30; a time shorter
        // than three characters gives an empty cell.
        const QString time = row.StringValue(QStringLiteral("ST03_LAST_ORA")).trimmed();
        return QStringList{RankText(rank), IntegerText(row, QStringLiteral("ST03_NUMBER")),
                           mDB::ItalianLongDate(row, QStringLiteral("ST03_LAST")), time.left(qMax(time.size() - 3, 0))};
    });
    return grid;
}

GridContent FrequentiLayout()
{
    GridContent grid;
    grid.headings = {QStringLiteral("Pos."), QStringLiteral("N."), QStringLiteral("Uscite")};
    grid.columnWidths = QStringLiteral("40,40,*");
    return grid;
}

GridContent BuildFrequenti(RecordSet& rs)
{
    GridContent grid = FrequentiLayout();
    AddRows(grid, rs, [](const RecordSet& row, int rank) {
        return QStringList{RankText(rank), IntegerText(row, QStringLiteral("ST03_NUMBER")),
                           IntegerText(row, QStringLiteral("ST03_COUNT"))};
    });
    return grid;
}

GridContent TipoValoreLayout()
{
    GridContent grid;
    grid.headings = {QStringLiteral("Tipo"), QStringLiteral("Valore")};
    grid.columnWidths = QStringLiteral("70,*");
    return grid;
}

GridContent BuildSomma(RecordSet& rs)
{
    return BuildTipoValore(rs, [](const RecordSet& row) { return IntegerText(row, QStringLiteral("VALORE")); });
}

GridContent BuildPariDispari(RecordSet& rs)
{
    return BuildTipoValore(rs, [](const RecordSet& row) {
        return mDB::FormatNumber(row.DoubleValue(QStringLiteral("VALORE")), 3);
    });
}

GridContent BuildDistanze(RecordSet& rs)
{
    return BuildTipoValore(rs, [](const RecordSet& row) {
        return mDB::FormatNumber(row.DoubleValue(QStringLiteral("VALORE")), 0);
    });
}

// Scans every row for a TIPO containing min, max or media in any case. One TIPO may set several
// figures, and a later match overwrites an earlier one. A figure that no row names keeps
// TipoValori's starting value.
TipoValori ReadTipoValori(RecordSet& rs)
{
    TipoValori values;
    for (rs.MoveFirst(); !rs.AfterLastRow(); rs.MoveNext()) {
        const QString tipo = rs.StringValue(QStringLiteral("TIPO")).trimmed();
        const qint64 valore = rs.IntegerValue(QStringLiteral("VALORE"));
        if (tipo.contains(QStringLiteral("min"), Qt::CaseInsensitive))
            values.min = valore;
        if (tipo.contains(QStringLiteral("max"), Qt::CaseInsensitive))
            values.max = valore;
        if (tipo.contains(QStringLiteral("media"), Qt::CaseInsensitive))
            values.media = valore;
    }
    // Rewinds so that the same record set can be built into rows next.
    rs.MoveFirst();
    return values;
}

GridContent Gruppi11Layout()
{
    GridContent grid;
    grid.headings = kRangeHeadings + QStringList{QStringLiteral("Uscite")};
    grid.columnWidths = QStringLiteral("*");
    return grid;
}

GridContent BuildGruppi11(RecordSet& rs)
{
    // VOLTE fills the Uscite column after the five ranges.
    return BuildIntegerColumns(Gruppi11Layout(), rs,
                               {QStringLiteral("ES04_01_11"), QStringLiteral("ES04_12_22"), QStringLiteral("ES04_23_33"),
                                QStringLiteral("ES04_34_44"), QStringLiteral("ES04_45_55"), QStringLiteral("VOLTE")});
}

GridContent Gruppi11TotLayout()
{
    GridContent grid;
    grid.headings = kRangeHeadings;
    grid.columnWidths = QStringLiteral("*");
    return grid;
}

GridContent BuildGruppi11Tot(RecordSet& rs)
{
    return BuildIntegerColumns(Gruppi11TotLayout(), rs,
                               {QStringLiteral("GRP1"), QStringLiteral("GRP2"), QStringLiteral("GRP3"),
                                QStringLiteral("GRP4"), QStringLiteral("GRP5")});
}

// Reads the number column (column 1) of each ranking row, in rank order.
std::vector<qint64> RankedNumbers(const GridContent& ranking)
{
    std::vector<qint64> numbers;
    numbers.reserve(static_cast<size_t>(ranking.RowCount()));
    for (int row = 0; row < ranking.RowCount(); ++row)
        numbers.push_back(LeadingNumber(ranking.Cell(row, 1)));
    return numbers;
}

}  // namespace ArchiveTables
