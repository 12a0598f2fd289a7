#include "archive/archive_cell_painting.h"
#include "ui/column_widths.h"
#include "archive/archive_tables.h"
#include "fake_archive_queries.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The draw grid and the delay ranking as the page shows them, in the main window's colours.
struct PaintedGrids {
    ArchiveGridColors colors;
    ArchiveGrid estrazioni;
    ArchiveGrid ritardatari;
    ArchiveGrid somma;
    ArchiveCellPainting estrazioniPainting{ArchiveGridKind::Estrazioni, colors, estrazioni, estrazioni};
    ArchiveCellPainting ritardatariPainting{ArchiveGridKind::Classifica, colors, ritardatari, estrazioni};
    ArchiveCellPainting sommaPainting{ArchiveGridKind::Riepilogo, colors, somma, estrazioni};

    PaintedGrids()
    {
        colors.ColorRowBackSel = QColor(0x1165FD);
        colors.ColorTextPosSel = QColor(0xCCCCCC);
        colors.ColorRowBackExtSel = QColor(0x158BFD);
        estrazioni.SetCellPainter(&estrazioniPainting);
        ritardatari.SetCellPainter(&ritardatariPainting);
        somma.SetCellPainter(&sommaPainting);

        FakeArchiveQueries queries = FakeRows::FullArchive();
        estrazioni.resize(970, 373);
        estrazioni.SetContent(ArchiveTables::BuildEstrazioni(*queries.estrazioni));
        ritardatari.resize(220, 289);
        ritardatari.SetContent(ArchiveTables::BuildRitardatari(*queries.ritardatari));
        somma.resize(135, 95);
        somma.SetContent(ArchiveTables::BuildSomma(*queries.mediaSomme));
    }

    // A pixel of a cell, at (x, y) inside the cell.
    static QRgb Pixel(ArchiveGrid& grid, int row, int column, int x, int y)
    {
        const QImage image = grid.viewport()->grab().toImage();
        const QRect cell = CellRect(grid, row, column);
        return image.pixel(cell.x() + x, cell.y() + y) & 0xFFFFFF;
    }

    // A cell's rectangle in the viewport, rows past the last one included.
    static QRect CellRect(ArchiveGrid& grid, int row, int column)
    {
        return QRect(grid.columnViewportPosition(column), row * ArchiveGrid::kRowHeight, grid.columnWidth(column),
                     ArchiveGrid::kRowHeight);
    }
};

}  // namespace

TEST(ArchiveGridPainting, RowsAlternateAndContinueBelowTheLastRow)
{
    PaintedGrids grids;
    // Rows 0..2 hold draws, rows 3 and 4 are the empty area.
    const std::vector<std::tuple<int, int, QRgb>> cases = {
        {0, 0, 0xEEEEEE}, {1, 0, 0xDDDDDD}, {0, 3, 0xFFFFFF}, {1, 3, 0xFFFBEC}, {0, 8, 0xF9F9F9},
        {1, 8, 0xFEEDEA}, {0, 14, 0xFEFEFE}, {1, 14, 0xEDEDED}, {3, 3, 0xFFFBEC}, {4, 3, 0xFFFFFF},
        {4, 0, 0xEEEEEE}, {3, 20, 0xEDEDED},
    };
    for (const auto& [row, column, colour] : cases)
        EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, row, column, 3, 11), colour) << row << "," << column;

    // Dividers stand at the left edge of the grouped columns, in the empty area too.
    EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, 0, 2, 0, 11), 0xC0C0C0u);
    EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, 4, 7, 0, 11), 0xC0C0C0u);
    EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, 0, 3, 0, 11), 0xFFFFFFu);

    // The small tables are one colour everywhere.
    EXPECT_EQ(PaintedGrids::Pixel(grids.somma, 0, 1, 5, 2), 0xEDEDEDu);
    EXPECT_EQ(PaintedGrids::Pixel(grids.somma, 1, 0, 5, 2), 0xEDEDEDu);
}

TEST(ArchiveGridPainting, SelectedDrawIsColouredAndItsNumbersFramedInEveryRow)
{
    PaintedGrids grids;
    for (int column = 2; column <= 11; ++column)
        EXPECT_NE(PaintedGrids::Pixel(grids.estrazioni, 0, column, 10, 2), 0xC0C0C0u) << "nothing selected " << column;

    // Row 0: 7 12 23 40 55 / 1 2 3 4 5. Row 1: 1 7 30 41 50 / 7 9 11 13 15.
    // Row 2: 2 3 4 5 6 / 12 23 40 44 45.
    grids.estrazioni.SelectRow(0);
    EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, 0, 0, 3, 11), 0x808080u);
    EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, 0, 4, 5, 11), 0x1165FDu);
    EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, 0, 9, 5, 11), 0x158BFDu);
    EXPECT_EQ(PaintedGrids::Pixel(grids.estrazioni, 0, 15, 5, 11), 0xCCCCCCu);

    // The frame's top edge runs at y 2, from x 2 to the cell's width - 3.
    const std::vector<std::tuple<int, int, bool>> frames = {
        {0, 2, true},  {0, 6, true},  {0, 7, true},  {0, 11, true},  // the selected draw's own cells
        {1, 3, true},                                                // 7 among the numbers
        {1, 2, false},                                               // 1 is an extra number of the draw
        {1, 7, false},                                               // 7 is a number, not an extra, of the draw
        {2, 2, false}, {2, 3, false}, {2, 8, false},                 // 12, 23 are numbers of the draw
    };
    for (const auto& [row, column, framed] : frames) {
        const QRgb pixel = PaintedGrids::Pixel(grids.estrazioni, row, column, 12, 2);
        EXPECT_EQ(pixel == 0xC0C0C0u, framed) << row << "," << column;
    }
    // The empty area carries no frames.
    EXPECT_NE(PaintedGrids::Pixel(grids.estrazioni, 3, 3, 12, 2), 0xC0C0C0u);
}

TEST(ArchiveGridPainting, TextColoursFollowTheSelectionAndRankingsBoldTheDrawNumbers)
{
    PaintedGrids grids;
    const ArchiveCellPainter& draws = grids.estrazioniPainting;
    const ArchiveCellPainter& ranking = grids.ritardatariPainting;
    // Ranking rows: 3, 7, 12.
    EXPECT_FALSE(ranking.CellTextStyle(1, 1).bold);

    grids.estrazioni.SelectRow(0);  // 7 12 23 40 55
    EXPECT_EQ(draws.CellTextStyle(0, 3).pen, QColor(0xE9E9E9));
    EXPECT_EQ(draws.CellTextStyle(1, 3).pen, QColor(0x333333));
    EXPECT_EQ(draws.CellTextStyle(0, 20).pen, QColor(0x222222));
    EXPECT_FALSE(ranking.CellTextStyle(0, 1).bold);
    EXPECT_TRUE(ranking.CellTextStyle(1, 1).bold);
    EXPECT_TRUE(ranking.CellTextStyle(2, 1).bold);

    // The ranking's own selection changes the colours, not the bold numbers.
    grids.ritardatari.SelectRow(0);
    EXPECT_EQ(ranking.CellTextStyle(0, 0).pen, QColor(0xCCCCCC));
    EXPECT_EQ(ranking.CellTextStyle(1, 0).pen, QColor(0x808080));
    EXPECT_EQ(ranking.CellTextStyle(0, 1).pen, QColor(0xFFFFFF));
    EXPECT_FALSE(ranking.CellTextStyle(0, 1).bold);
    EXPECT_TRUE(ranking.CellTextStyle(1, 1).bold);
    EXPECT_EQ(PaintedGrids::Pixel(grids.ritardatari, 0, 0, 5, 11), 0x808080u);
    EXPECT_EQ(PaintedGrids::Pixel(grids.ritardatari, 0, 1, 5, 11), 0x1165FDu);
    EXPECT_EQ(PaintedGrids::Pixel(grids.ritardatari, 1, 2, 5, 11), 0xEDEDEDu);

    grids.estrazioni.SelectRow(2);  // 2 3 4 5 6
    EXPECT_TRUE(ranking.CellTextStyle(0, 1).bold);
    EXPECT_FALSE(ranking.CellTextStyle(1, 1).bold);
}

TEST(ArchiveGridPainting, ColumnWidthsShareWhatTheFixedColumnsLeave)
{
    EXPECT_EQ(ColumnWidths(QStringLiteral("70,*"), 2, 135), (std::vector<int>{70, 65}));
    EXPECT_EQ(ColumnWidths(QStringLiteral("40,40,*,45"), 4, 200), (std::vector<int>{40, 40, 75, 45}));
    EXPECT_EQ(ColumnWidths(QStringLiteral("*"), 3, 100), (std::vector<int>{33, 33, 34}));
    EXPECT_EQ(ColumnWidths(QStringLiteral("80,60"), 2, 100), (std::vector<int>{80, 60}));
    EXPECT_EQ(ColumnWidths(QStringLiteral("80,*"), 2, 50), (std::vector<int>{80, 0}));
    // A shared column keeps at least its caption's width, also past the grid's edge.
    EXPECT_EQ(ColumnWidths(QStringLiteral("80,*,*"), 3, 100, {0, 30, 12}), (std::vector<int>{80, 30, 12}));
    EXPECT_EQ(ColumnWidths(QStringLiteral("40,*,*"), 3, 140, {0, 30, 12}), (std::vector<int>{40, 50, 50}));
}

TEST(ArchiveGridPainting, StarColumnsFillTheViewportAlsoWithAScrollBar)
{
    ArchiveGrid grid;
    GridContent content = ArchiveTables::FrequentiLayout();
    for (int number = 1; number <= 55; ++number)
        content.AddRow({QString::number(number) + QChar(0x00B0), QString::number(number), QStringLiteral("1")}, {});
    grid.SetContent(content);
    grid.show();
    grid.resize(160, 289);
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());
}
