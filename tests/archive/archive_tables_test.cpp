/*
 * Tests the ArchiveTables builders that turn FakeRows record sets into GridContent: headings,
 * column width specs, formatted cell texts, and per-row tags that map each field name to its
 * value. They also cover RecordTag and rows shared through a record set, rank lookup through
 * RankedNumbers and NumberRankings, ReadTipoValori reading min, max and media by their labels, and
 * LeadingNumber reading the numeric start of a cell text.
 */
#include "archive/archive_tables.h"
#include "db/rankings.h"
#include "db/record_set.h"
#include "fake_archive_queries.h"

#include <QLocale>
#include <memory>
#include <gtest/gtest.h>

using namespace ArchiveTables;

TEST(ArchiveTables, DrawGridHasItsColumnsCellTextsAndRecordTags)
{
    // The first draw passes 10 where the second passes -1; the second draw's statistics columns
    // are then expected to read 0.
    RecordSet rs = FakeRows::Draws({
        FakeRows::Draw(2026, QStringLiteral("2026-03-05"), QStringLiteral("09:05:00"), {7, 12, 23, 40, 55}, {1, 2, 3, 4, 5}, 10),
        FakeRows::Draw(2025, QStringLiteral("2025-12-31"), QStringLiteral("21:00:00"), {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, -1),
    });
    const GridContent grid = BuildEstrazioni(rs);

    ASSERT_EQ(grid.ColumnCount(), 24);
    EXPECT_EQ(grid.headings.first(), QStringLiteral("Data"));
    EXPECT_EQ(grid.headings[19], QString(QChar(0x2905)));
    EXPECT_EQ(grid.headings.last(), QString(QChar(0x2194)));
    // Numbers are fixed widths in pixels, and each * takes a share of what the fixed columns
    // leave, as ColumnWidths computes.
    EXPECT_EQ(grid.columnWidths, QStringLiteral("80,60,35,35,35,35,35,35,35,35,35,35,*,*,*,*,*,35,35,40,35,40,40,40"));
    ASSERT_EQ(grid.RowCount(), 2);

    // The date is turned from yyyy-MM-dd into dd/MM/yyyy, while the time keeps its seconds.
    EXPECT_EQ(grid.cells[0], (QStringList{"05/03/2026", "09:05:00", "7", "12", "23", "40", "55", "1", "2", "3", "4", "5",
                                          "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}));
    // A draw without its statistics row shows 0 in every statistics column.
    for (int column = 12; column < 24; ++column)
        EXPECT_EQ(grid.Cell(1, column), QStringLiteral("0")) << column;

    // Tags carry the record's raw fields, not the formatted cell texts.
    EXPECT_EQ(grid.Tag(0).value(QStringLiteral("ES01_ANNO")).toInt(), 2026);
    EXPECT_EQ(grid.Tag(0).value(QStringLiteral("ES04_SOMMA")).toInt(), 18);
    // Checking contains and then isNull tells a field stored as NULL apart from a key that is
    // absent.
    EXPECT_TRUE(grid.Tag(1).contains(QStringLiteral("ES04_SOMMA")));
    EXPECT_TRUE(grid.Tag(1).value(QStringLiteral("ES04_SOMMA")).isNull());
}

// A tag holds every field of its record under its name, as inserting the fields in column
// order gives it: a NULL stays a null variant, and of two fields of one name the later one
// counts. The rows of a record set get their tags when first read; rows added later keep theirs.
TEST(ArchiveTables, RowTagsHoldEveryFieldOfTheirRecord)
{
    // ES01_ANNO appears twice, so the later value, 2025, must replace 2026. VOLTE is NULL in row
    // 0.
    const QStringList columns = {"ES01_NUM1", "ES01_ANNO", "VOLTE", "ES01_ANNO", "A"};
    const RecordSet rs(columns, {{7, 2026, QVariant(), 2025, QStringLiteral("x")}, {8, 2024, 3, 2023, QString()}});
    std::vector<QVariantMap> expected(2);
    // The expected map is built by inserting in column order, so QVariantMap::insert's overwrite
    // gives the same winner for the duplicate name.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < columns.size(); ++column)
            expected[row].insert(columns[column], rs.At(row, column));
        EXPECT_EQ(RecordTag(rs, row), expected[row]) << row;
    }
    EXPECT_EQ(expected[0].value(QStringLiteral("ES01_ANNO")).toInt(), 2025);
    EXPECT_TRUE(expected[0].contains(QStringLiteral("VOLTE")));
    EXPECT_TRUE(expected[0].value(QStringLiteral("VOLTE")).isNull());
    // Row 2 is past the end of the two-row set, and RecordTag answers with an empty map.
    EXPECT_TRUE(RecordTag(rs, 2).isEmpty());

    GridContent content;
    // The record set is held through a shared_ptr to const, so the content and its copy read tags
    // from the same rows. A row added with AddRow carries its own map instead.
    content.SetRecordRows({{"a"}, {"b"}}, std::make_shared<const RecordSet>(rs));
    content.AddRow({"c"}, {{QStringLiteral("X"), 1}});
    // The copy is taken before any tag is read, so tags must come out right in the copy whichever
    // object reads them first.
    const GridContent copy = content;
    // Row 1 is read before row 0, so the order of first reads must not matter.
    EXPECT_EQ(content.Tag(1), expected[1]);
    EXPECT_EQ(content.Tag(0), expected[0]);
    EXPECT_EQ(content.Tag(2), (QVariantMap{{QStringLiteral("X"), 1}}));
    EXPECT_EQ(copy.Tag(1), expected[1]);
    EXPECT_EQ(copy.Cell(2, 0), QStringLiteral("c"));
}

TEST(ArchiveTables, RankingsShowRankNumberAndLastDrawOrCount)
{
    // The second row has NULL date and time, and the third has a time padded with spaces. They are
    // expected as empty cells and as a trimmed time cut to hours and minutes.
    RecordSet late = FakeRows::Ritardatari({{9, QStringLiteral("2026-01-02"), QStringLiteral("09:30:00")},
                                            {4, QVariant(), QVariant()},
                                            {5, QStringLiteral("2026-01-03"), QStringLiteral(" 21:00:00 ")}});
    const GridContent delay = BuildRitardatari(late);
    EXPECT_EQ(delay.headings, (QStringList{"Pos.", "N.", "Data", "Ora"}));
    EXPECT_EQ(delay.columnWidths, QStringLiteral("40,40,*,45"));
    // Pos. is the 1-based row position followed by a degree sign. The tag keeps the raw time with
    // its seconds.
    EXPECT_EQ(delay.cells[0], (QStringList{QStringLiteral("1°"), "9", "02/01/2026", "09:30"}));
    EXPECT_EQ(delay.cells[1], (QStringList{QStringLiteral("2°"), "4", "", ""}));
    EXPECT_EQ(delay.Cell(2, 3), QStringLiteral("21:00"));
    EXPECT_EQ(delay.Tag(0).value(QStringLiteral("ST03_LAST_ORA")).toString(), QStringLiteral("09:30:00"));

    // 3 and 12 tie at 99 and keep the order they are given in.
    RecordSet frequent = FakeRows::Frequenti({{7, 120}, {3, 99}, {12, 99}, {1, 5}, {2, 1}});
    const GridContent frequency = BuildFrequenti(frequent);
    EXPECT_EQ(frequency.headings, (QStringList{"Pos.", "N.", "Uscite"}));
    EXPECT_EQ(frequency.columnWidths, QStringLiteral("40,40,*"));
    EXPECT_EQ(frequency.cells[4], (QStringList{QStringLiteral("5°"), "2", "1"}));
    // The rank cell reads back as a number, so ranks can be recovered from the grid text.
    EXPECT_EQ(LeadingNumber(frequency.Cell(4, 0)), 5);
}

TEST(ArchiveTables, RankLookupFollowsTheRankingOrderWithTiesAndAbsentNumbers)
{
    RecordSet frequent = FakeRows::Frequenti({{7, 120}, {3, 99}, {12, 99}, {1, 5}});
    NumberRankings rankings;
    // RankedNumbers reads the N. column in row order, and PosFrequenza gives the 1-based place or
    // 0. For example, 12 ties with 3 but is the third row, so it ranks 3. The numbers 2, 0 and 56
    // are absent and give 0.
    rankings.frequenti = RankedNumbers(BuildFrequenti(frequent));
    // Tied counts take consecutive ranks in the order the ranking gives them.
    const std::vector<std::pair<qint64, qint64>> cases = {{7, 1}, {3, 2}, {12, 3}, {1, 4}, {2, 0}, {0, 0}, {56, 0}};
    for (const auto& [number, rank] : cases)
        EXPECT_EQ(rankings.PosFrequenza(number), rank) << number;

    RecordSet late = FakeRows::Ritardatari({{20, QStringLiteral("2026-01-02"), QStringLiteral("09:00:00")},
                                            {10, QStringLiteral("2026-01-02"), QStringLiteral("09:00:00")}});
    // Equal dates and times keep the row order 20 then 10. A layout with no rows gives no numbers.
    EXPECT_EQ(RankedNumbers(BuildRitardatari(late)), (std::vector<qint64>{20, 10}));
    EXPECT_TRUE(RankedNumbers(RitardatariLayout()).empty());
}

TEST(ArchiveTables, TipoValoreTablesFormatTheirValuesAndReadTheirFigures)
{
    // The label column is named TIPO here and tipo below, and both forms are expected to build.
    RecordSet sums = FakeRows::TipoValore(QStringLiteral("TIPO"), {{QStringLiteral("Max"), 265},
                                                                   {QStringLiteral("Media"), 137},
                                                                   {QStringLiteral("Min."), -3}});
    const GridContent somma = BuildSomma(sums);
    EXPECT_EQ(somma.headings, (QStringList{"Tipo", "Valore"}));
    EXPECT_EQ(somma.columnWidths, QStringLiteral("70,*"));
    EXPECT_EQ(somma.cells[0], (QStringList{"Max", "265"}));
    EXPECT_EQ(somma.cells[2], (QStringList{"Min.", "-3"}));
    // ReadTipoValori picks each figure by its label, so min comes from the Min. row even though
    // that row is last.
    const TipoValori sumValues = ReadTipoValori(sums);
    EXPECT_EQ(sumValues.min, -3);
    EXPECT_EQ(sumValues.max, 265);
    EXPECT_EQ(sumValues.media, 137);

    const QLocale locale;
    RecordSet evenOdd = FakeRows::TipoValore(QStringLiteral("tipo"), {{QStringLiteral("Dispari"), 1.5},
                                                                      {QStringLiteral("Pari"), 3.5}});
    const GridContent pariDispari = BuildPariDispari(evenOdd);
    // The values take three decimals and the default QLocale's decimal point, so the expected text
    // is built from locale.decimalPoint() rather than a fixed character.
    EXPECT_EQ(pariDispari.cells[0], (QStringList{"Dispari", QStringLiteral("1") + locale.decimalPoint() + "500"}));
    EXPECT_EQ(pariDispari.cells[1][1], QStringLiteral("3") + locale.decimalPoint() + "500");

    RecordSet distances = FakeRows::TipoValore(QStringLiteral("TIPO"), {{QStringLiteral("Max"), 31.0},
                                                                        {QStringLiteral("Media"), QVariant()},
                                                                        {QStringLiteral("Min."), 4.0}});
    // Distances show whole numbers: 31.0 becomes 31, and the NULL Media becomes 0.
    const GridContent distanze = BuildDistanze(distances);
    EXPECT_EQ(distanze.cells[0][1], QStringLiteral("31"));
    EXPECT_EQ(distanze.cells[1][1], QStringLiteral("0"));
    const TipoValori distanceValues = ReadTipoValori(distances);
    EXPECT_EQ(distanceValues.min, 4);
    EXPECT_EQ(distanceValues.max, 31);
}

TEST(ArchiveTables, RangeTablesShowPlainCounts)
{
    // Each row holds five range counts followed by VOLTE, which the tag keeps.
    RecordSet patterns = FakeRows::Gruppi11({{1, 1, 1, 1, 1, 1234}, {2, 1, 1, 1, 0, 9}});
    const GridContent gruppi = BuildGruppi11(patterns);
    EXPECT_EQ(gruppi.headings, (QStringList{"1-11", "12-22", "23-33", "34-44", "45-55", "Uscite"}));
    // A single * with six columns gives every column an equal share.
    EXPECT_EQ(gruppi.columnWidths, QStringLiteral("*"));
    EXPECT_EQ(gruppi.cells[0], (QStringList{"1", "1", "1", "1", "1", "1234"}));
    EXPECT_EQ(gruppi.Tag(1).value(QStringLiteral("VOLTE")).toInt(), 9);

    RecordSet totals = FakeRows::Gruppi11Tot({15000, 4, 3, 2, 1});
    const GridContent tot = BuildGruppi11Tot(totals);
    EXPECT_EQ(tot.headings.size(), 5);
    EXPECT_EQ(tot.cells[0], (QStringList{"15000", "4", "3", "2", "1"}));
}

TEST(ArchiveTables, LeadingNumberReadsTheNumericStartOfACell)
{
    const std::vector<std::pair<QString, qint64>> cases = {
        {"12", 12}, {QStringLiteral("5°"), 5}, {"", 0}, {"abc", 0}, {" 7 ", 7}, {"12.9", 12}, {"-3", -3}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LeadingNumber(text), number) << text.toStdString();
}
