/*
 * Builds record sets with the archive queries' column names, so the archive page can be tested
 * without a database. Every draw row follows the 29-column layout of DrawColumns: fourteen draw
 * columns, then fifteen statistics columns. Draw must emit its values in exactly that order. The
 * ranking and TipoValore helpers wrap plain C++ values into QVariant rows, and FullArchive
 * combines them into a fake where every query has rows.
 */
#include "fake_archive_queries.h"

namespace FakeRows {

namespace {

QStringList DrawColumns()
{
    // Order matters here: Draw fills rows by position, so a column added here needs a value at the
    // same place in Draw.
    QStringList columns = {QStringLiteral("ES01_ANNO"), QStringLiteral("ES01_DATA"), QStringLiteral("ES01_ORA")};
    for (int i = 1; i <= 5; ++i)
        columns << QStringLiteral("ES01_NUM%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        columns << QStringLiteral("ES01_NUM%1_EXT").arg(i);
    // ES01_COUNTER closes the draw part at 14 columns. The statistics part then repeats year, date
    // and time and adds twelve values, giving 29 columns in all.
    columns << QStringLiteral("ES01_COUNTER")
            << QStringLiteral("ES04_ANNO") << QStringLiteral("ES04_DATA") << QStringLiteral("ES04_ORA")
            << QStringLiteral("ES04_01_11") << QStringLiteral("ES04_12_22") << QStringLiteral("ES04_23_33")
            << QStringLiteral("ES04_34_44") << QStringLiteral("ES04_45_55") << QStringLiteral("ES04_PARI")
            << QStringLiteral("ES04_DISPARI") << QStringLiteral("ES04_CONSECUTIVI") << QStringLiteral("ES04_SOMMA")
            << QStringLiteral("ES04_DIST_MIN") << QStringLiteral("ES04_DIST_MAX") << QStringLiteral("ES04_DIST_MED");
    return columns;
}

}  // namespace

std::vector<QVariant> Draw(int year, const QString& date, const QString& time, std::vector<int> numbers,
                           std::vector<int> extras, int stat)
{
    // Assumes exactly five numbers and five extras; any other count shifts every later value into
    // the wrong column.
    std::vector<QVariant> row = {year, date, time};
    for (int n : numbers)
        row.emplace_back(n);
    for (int n : extras)
        row.emplace_back(n);
    // The value under ES01_COUNTER, 1 for every fake draw.
    row.emplace_back(1);
    if (stat < 0) {
        // With a negative stat the row is padded with null QVariants up to 29 columns, so each
        // statistics column reads as null rather than being absent.
        row.resize(static_cast<size_t>(DrawColumns().size()));
        return row;
    }
    // Statistics get a second copy of year, date and time, then twelve consecutive values; with
    // the default stat of 1, ES04_01_11 is 1 and ES04_DIST_MED is 12.
    row.emplace_back(year);
    row.emplace_back(date);
    row.emplace_back(time);
    for (int i = 0; i < 12; ++i)
        row.emplace_back(stat + i);
    return row;
}

RecordSet Draws(std::vector<std::vector<QVariant>> rows)
{
    return RecordSet(DrawColumns(), std::move(rows));
}

RecordSet TipoValore(const QString& tipoColumn, std::vector<std::pair<QString, QVariant>> rows)
{
    std::vector<std::vector<QVariant>> data;
    for (auto& [tipo, valore] : rows)
        data.push_back({tipo, valore});
    // Labels are stored exactly as given, so callers can pass varied case and padding, as
    // FullArchive does with the Max label.
    return RecordSet({tipoColumn, QStringLiteral("VALORE")}, std::move(data));
}

RecordSet Ritardatari(std::vector<std::tuple<int, QVariant, QVariant>> rows)
{
    std::vector<std::vector<QVariant>> data;
    for (auto& [number, last, time] : rows)
        data.push_back({number, last, time});
    return RecordSet({QStringLiteral("ST03_NUMBER"), QStringLiteral("ST03_LAST"), QStringLiteral("ST03_LAST_ORA")},
                     std::move(data));
}

RecordSet Frequenti(std::vector<std::pair<int, int>> rows)
{
    std::vector<std::vector<QVariant>> data;
    for (auto& [number, count] : rows)
        data.push_back({number, count});
    return RecordSet({QStringLiteral("ST03_NUMBER"), QStringLiteral("ST03_COUNT")}, std::move(data));
}

RecordSet Gruppi11(std::vector<std::vector<int>> rows)
{
    std::vector<std::vector<QVariant>> data;
    for (auto& row : rows)
        data.emplace_back(row.begin(), row.end());
    return RecordSet({QStringLiteral("ES04_01_11"), QStringLiteral("ES04_12_22"), QStringLiteral("ES04_23_33"),
                      QStringLiteral("ES04_34_44"), QStringLiteral("ES04_45_55"), QStringLiteral("VOLTE")},
                     std::move(data));
}

RecordSet Gruppi11Tot(std::vector<int> totals)
{
    return RecordSet({QStringLiteral("GRP1"), QStringLiteral("GRP2"), QStringLiteral("GRP3"), QStringLiteral("GRP4"),
                      QStringLiteral("GRP5")},
                     {std::vector<QVariant>(totals.begin(), totals.end())});
}

FakeArchiveQueries FullArchive()
{
    FakeArchiveQueries queries;
    // The three draws are listed newest first, the evening draw before the afternoon draw of the
    // same day.
    queries.estrazioni = Draws({
        Draw(2026, QStringLiteral("2026-03-05"), QStringLiteral("21:00:00"), {7, 12, 23, 40, 55}, {1, 2, 3, 4, 5}),
        Draw(2026, QStringLiteral("2026-03-05"), QStringLiteral("13:00:00"), {1, 7, 30, 41, 50}, {7, 9, 11, 13, 15}),
        Draw(2026, QStringLiteral("2026-03-04"), QStringLiteral("21:00:00"), {2, 3, 4, 5, 6}, {12, 23, 40, 44, 45}),
    });
    queries.ritardatari = Ritardatari({{3, QStringLiteral("2026-03-04"), QStringLiteral("21:00:00")},
                                       {7, QStringLiteral("2026-03-05"), QStringLiteral("21:00:00")},
                                       {12, QStringLiteral("2026-03-05"), QStringLiteral("21:00:00")}});
    // Counts agree with the draws' main numbers: 7 is in the first two draws, 3 only in the third,
    // 12 only in the first.
    queries.frequenti = Frequenti({{7, 2}, {3, 1}, {12, 1}});
    queries.mediaSomme = TipoValore(QStringLiteral("TIPO"), {{QStringLiteral("Max      "), 150},
                                                             {QStringLiteral("Media"), 137},
                                                             {QStringLiteral("Min."), 20}});
    queries.pariDispari = TipoValore(QStringLiteral("tipo"), {{QStringLiteral("Dispari"), 2.5}, {QStringLiteral("Pari"), 2.5}});
    queries.distanze = TipoValore(QStringLiteral("TIPO"), {{QStringLiteral("Max"), 30.0},
                                                           {QStringLiteral("Media"), 11.0},
                                                           {QStringLiteral("Min."), 4.0}});
    queries.gruppi11 = Gruppi11({{1, 1, 1, 1, 1, 1234}, {2, 1, 1, 1, 0, 9}});
    queries.gruppi11Tot = Gruppi11Tot({5, 4, 3, 2, 1});
    return queries;
}

}  // namespace FakeRows
