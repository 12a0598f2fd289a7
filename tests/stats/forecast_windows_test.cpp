// The late-number forecast window and the spy numbers window over small archives: their
// option boxes and state chains, the star cells, the hit outline and the import into the
// builder's board.
#include "builder/cont_crea_sistema.h"
#include "common/debug_log.h"
#include "common/web_site.h"
#include "stats/numeri_spia.h"
#include "stats/pronostico_ritardi.h"
#include "stats/w_stats_pron_num_rit.h"
#include "stats/w_stats_pron_num_spia.h"
#include "stats_fixture.h"
#include "stats_window_support.h"
#include "support/recording_url_opener.h"
#include "ui/cont_optional_box.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QLabel>
#include <QPaintEvent>
#include <gtest/gtest.h>

using StatsWindowSupport::CellRect;
using StatsWindowSupport::Pixel;
using StatsWindowSupport::SelectedOnBoard;
using StatsWindowSupport::WaitFor;

namespace {

// Reads the leading number of each cell in one column, top row first, so rows can be compared as
// numbers.
QList<qint64> column(const ArchiveGrid& grid, int col)
{
    QList<qint64> values;
    for (int row = 0; row < grid.RowCount(); ++row)
        values.append(LeadingNumber(grid.CellText(row, col)));
    return values;
}

qsizetype elaborations(const DebugLogCapture& log)
{
    // Counts only the lines equal to the bare tag, which the window logs once per computation; its
    // detail lines carry a suffix, so they are not counted.
    return log.lines().count(QStringLiteral("wStatsPronNumRit.Elabora"));
}

// Remembers every region the widget was asked to paint.
class PaintRegions : public QObject {
public:
    // Starts recording at construction, so paints that come before it are not seen.
    explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds each paint event's region and returns false, so the widget still paints.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

TEST(wStatsPronNumRit, OpensWithOneForecastAndTheBoxesActAsTwoRadioGroups)
{
    StatsArchive archive;
    // 250 draws give a forecast with rows to select and import.
    archive.AddRandomDraws(250, 11);
    contCreaSistema builder;
    DebugLogCapture log;
    wStatsPronNumRit w(archive.db(), &builder);

    EXPECT_EQ(w.size(), QSize(870, 700));
    // Constructing the window computes once, filtering on the current delay reaching the break
    // point and ordering by number of appearances.
    EXPECT_EQ(elaborations(log), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("wStatsPronNumRit.Elabora - Filtro: where RIT_ATTUALE >= ROTTURA")));
    EXPECT_TRUE(log.contains(QStringLiteral("wStatsPronNumRit.Elabora - Order: order by NUM_USCITE desc")));
    EXPECT_EQ(w.QueryFiltro, mDB::FiltroPronostico::RitardoAttualeRottura);
    EXPECT_EQ(w.QueryOrder, mDB::OrdinePronostico::NumUscite);
    // Five order boxes come first, then four filter boxes; one box of each group is on.
    const QList<contOptionalBox*> boxes = {w.optOrdinaNumero,  w.optOrdinaNumUscite, w.optOrdinaRitMassimo,
                                           w.optOrdinaRitMedio, w.optOrdinaRitAttuale, w.optFiltroNessuno,
                                           w.optFiltroRottura, w.optFiltroMedio,     w.optFiltroMassimo};
    const auto onBoxes = [&] {
        QList<contOptionalBox*> on;
        for (contOptionalBox* box : boxes) {
            if (box->Value())
                on.append(box);
        }
        return on;
    };
    EXPECT_EQ(onBoxes(), (QList<contOptionalBox*>{w.optOrdinaNumUscite, w.optFiltroRottura}));
    // The grid shows the rows PronosticoRitardi::Calcola returns for the default filter and order.
    // The first row is selected, so the caption names its number.
    const auto expected =
        PronosticoRitardi::Calcola(archive.db(), mDB::FiltroPronostico::RitardoAttualeRottura, mDB::OrdinePronostico::NumUscite);
    ASSERT_EQ(w.grdRis->RowCount(), int(expected.size()));
    ASSERT_GT(w.grdRis->RowCount(), 0);
    EXPECT_EQ(w.grdRis->Content().cells[0], expected[0]);
    EXPECT_EQ(w.grdRis->SelectedRow(), 0);
    EXPECT_EQ(w.cmdImporta->Caption(), QStringLiteral("Importa il numero [%1] nel sistema").arg(expected[0][0]));
    EXPECT_TRUE(w.cmdImporta->isEnabled());
    EXPECT_TRUE(w.cmdImportaTutto->isEnabled());
    EXPECT_EQ(w.grdRis->Content().headings.value(4), QStringLiteral("Punto di Rottura"));

    // A click on the box that is on changes and computes nothing.
    w.optOrdinaNumUscite->Push();
    EXPECT_EQ(elaborations(log), 1);
    // The pushed box stays on rather than toggling off.
    EXPECT_TRUE(w.optOrdinaNumUscite->Value());

    // A box that is off takes the place of its group's box; the other group stays.
    w.optOrdinaNumero->Push();
    EXPECT_EQ(elaborations(log), 2);
    EXPECT_EQ(onBoxes(), (QList<contOptionalBox*>{w.optOrdinaNumero, w.optFiltroRottura}));
    // Ordered by number, the first column ascends.
    QList<qint64> numbers = column(*w.grdRis, 0);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));

    w.optFiltroNessuno->Push();
    EXPECT_EQ(elaborations(log), 3);
    EXPECT_EQ(onBoxes(), (QList<contOptionalBox*>{w.optOrdinaNumero, w.optFiltroNessuno}));
    // Without a filter all 55 numbers are listed, and the logged filter is empty.
    EXPECT_EQ(w.grdRis->RowCount(), 55);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("wStatsPronNumRit.Elabora - Filtro: ")));
}

TEST(wStatsPronNumRit, ImportsTheSelectedNumberOrEveryListedOne)
{
    StatsArchive archive;
    archive.AddRandomDraws(250, 11);
    contCreaSistema builder;
    wStatsPronNumRit w(archive.db(), &builder);
    const QList<qint64> listed = column(*w.grdRis, 0);
    ASSERT_GT(listed.size(), 1);

    // The caption follows the selected row.
    w.grdRis->SelectRow(1);
    EXPECT_EQ(w.cmdImporta->Caption(), QStringLiteral("Importa il numero [%1] nel sistema").arg(listed[1]));
    // Disabling the number on the builder's board does not stop the import: the number is still
    // selected and the system is marked for re-elaboration.
    builder.oNumeri->DisabilitaNumero(listed[1]);
    w.cmdImporta->Push();
    EXPECT_EQ(SelectedOnBoard(builder), QList<qint64>{listed[1]});
    EXPECT_EQ(builder.lblNumSel->text(), QStringLiteral("Numeri selezionati: 1"));
    EXPECT_TRUE(builder.bSistemaDaRiElaborare);

    // Importing every listed number keeps the one already on the board only once. The board lists
    // its numbers sorted, hence the sorted copy.
    w.cmdImportaTutto->Push();
    QList<qint64> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(SelectedOnBoard(builder), sorted);
    EXPECT_EQ(builder.lblNumSel->text(), QStringLiteral("Numeri selezionati: %1").arg(listed.size()));

    // With rows listed but none selected, neither button imports.
    builder.cmdAzzera->Push();
    builder.bSistemaDaRiElaborare = false;
    w.grdRis->SelectRow(-1);
    // With no selection, the caption names 0.
    EXPECT_EQ(w.cmdImporta->Caption(), QStringLiteral("Importa il numero [0] nel sistema"));
    w.cmdImporta->Push();
    w.cmdImportaTutto->Push();
    EXPECT_TRUE(SelectedOnBoard(builder).isEmpty());
    EXPECT_FALSE(builder.bSistemaDaRiElaborare);
}

TEST(wStatsPronNumRit, AnEmptyForecastDisablesTheImportButtons)
{
    StatsArchive archive;
    contCreaSistema builder;
    wStatsPronNumRit w(archive.db(), &builder);
    // With no draws the forecast is empty, both import buttons start disabled and the caption
    // names 0.
    EXPECT_EQ(w.grdRis->RowCount(), 0);
    EXPECT_FALSE(w.cmdImporta->isEnabled());
    EXPECT_FALSE(w.cmdImportaTutto->isEnabled());
    EXPECT_EQ(w.cmdImporta->Caption(), QStringLiteral("Importa il numero [0] nel sistema"));
}

TEST(wStatsPronNumRit, RatingCellsShowStarsAndNoText)
{
    StatsArchive archive;
    archive.AddRandomDraws(250, 11);
    contCreaSistema builder;
    wStatsPronNumRit w(archive.db(), &builder);
    // Without a filter all 55 rows show, enough to overwrite six ratings.
    w.optFiltroNessuno->Push();
    ArchiveGrid& grid = *w.grdRis;
    GridContent content = grid.Content();
    for (int row = 0; row < 6; ++row)
        content.cells[static_cast<size_t>(row)][6] = QString::number(row);
    grid.SetContent(content);
    grid.SelectRow(3);
    // Stars sit 25 pixels apart in a 25-pixel row, so the middle of star j is at x (j - 1) * 25 +
    // 12, y 13; in row r the first r stars are golden.
    ASSERT_EQ(grid.RowHeight(), 25);
    // The middle of star j of a rating of r: golden when j <= r, grey otherwise.
    for (int rating = 0; rating < 6; ++rating) {
        for (int star = 1; star <= 5; ++star) {
            const QRgb expected = star <= rating ? 0xFFC301 : 0xDDDDDD;
            EXPECT_EQ(Pixel(grid, rating, 6, (star - 1) * 25 + 12, 13), expected) << rating << " " << star;
        }
    }
    // The selected row: grey number cell, framed count cells, blue behind the stars.
    EXPECT_EQ(Pixel(grid, 3, 0, 3, 3), 0x808080u);
    EXPECT_EQ(Pixel(grid, 3, 2, 5, 5), 0xDDDDDDu);
    EXPECT_EQ(Pixel(grid, 3, 2, 5, 0), 0x808080u);
    EXPECT_EQ(Pixel(grid, 3, 2, 5, 24), 0x808080u);
    EXPECT_EQ(Pixel(grid, 3, 6, 130, 5), 0x0F7FFEu);
    // Unselected rows 2 and 1 show different backgrounds behind their count cells.
    EXPECT_EQ(Pixel(grid, 2, 2, 5, 5), 0xFEFEFEu);
    EXPECT_EQ(Pixel(grid, 1, 2, 5, 5), 0xEDEDEDu);
    // Dividers before the counts and before the stars, below the rows too.
    EXPECT_EQ(Pixel(grid, 1, 1, 0, 12), 0xC0C0C0u);
    EXPECT_EQ(Pixel(grid, 1, 6, 0, 12), 0xC0C0C0u);

    const ArchiveCellPainter& painter = *grid.CellPainter();
    // The rating column draws only its stars. Column 5 is bold and column 0 is not, and on the
    // selected row the number uses ColorTextNum.
    EXPECT_FALSE(painter.CellTextStyle(0, 6).visible);
    EXPECT_TRUE(painter.CellTextStyle(0, 5).bold);
    EXPECT_FALSE(painter.CellTextStyle(0, 0).bold);
    EXPECT_EQ(painter.CellTextStyle(3, 0).pen, w.ColorTextNum);
}

namespace {

// Draws 1..n with five numbers each, the newest last; returns their numbers.
std::vector<std::array<int, 5>> addSpyDraws(StatsArchive& archive)
{
    // Each draw takes its own day from 1 May 2024, so the draw grid lists them newest first: row 0
    // is {50, 51, 52, 53, 54} and row 6 is {1, 2, 3, 4, 5}.
    const std::vector<std::array<int, 5>> draws = {
        {1, 2, 3, 4, 5},     {10, 11, 12, 13, 14}, {1, 20, 21, 22, 23}, {2, 11, 30, 31, 32},
        {3, 12, 20, 21, 22}, {1, 2, 11, 20, 40},   {50, 51, 52, 53, 54},
    };
    QDate day(2024, 5, 1);
    for (const auto& numbers : draws) {
        archive.AddDraw(day, QStringLiteral("20:00:00"), numbers);
        day = day.addDays(1);
    }
    return draws;
}

}  // namespace

TEST(wStatsPronNumSpia, OpensOnTheNewestDrawAndFollowsTheSelection)
{
    StatsArchive archive;
    addSpyDraws(archive);
    contCreaSistema builder;
    wStatsPronNumSpia w(archive.db(), &builder);

    EXPECT_EQ(w.size(), QSize(1060, 700));
    // Seven draws, with the newest selected; the sympathetic grid has one row per number of the
    // selected draw, with the number in column 1.
    ASSERT_EQ(w.grdEstr->RowCount(), 7);
    EXPECT_EQ(w.grdEstr->SelectedRow(), 0);
    EXPECT_EQ(w.grdEstr->CellText(0, 2), QStringLiteral("50"));
    ASSERT_EQ(w.grdSimp->RowCount(), 5);
    EXPECT_EQ(column(*w.grdSimp, 1), (QList<qint64>{50, 51, 52, 53, 54}));
    EXPECT_EQ(w.grdSimp->SelectedRow(), 0);
    EXPECT_FALSE(w.SimpaticiCaricati);
    EXPECT_TRUE(w.cmdImporta->isEnabled());
    EXPECT_TRUE(w.cmdImportaTutto->isEnabled());
    // The newest draw's numbers were never followed: no sympathetic number, nothing to send.
    EXPECT_EQ(w.cmdImporta->Caption(), QStringLiteral("Importa simpatici nel sistema"));
    // Importing all rows when none has a sympathetic number selects nothing but still raises the
    // re-elaboration flag, which is lowered again for the checks below.
    w.cmdImportaTutto->Push();
    EXPECT_TRUE(SelectedOnBoard(builder).isEmpty());
    EXPECT_TRUE(builder.bSistemaDaRiElaborare);
    builder.bSistemaDaRiElaborare = false;

    // The draw before the newest: its spy numbers' sympathetic rows, the outline above it.
    w.grdEstr->SelectRow(1);
    EXPECT_TRUE(w.SimpaticiCaricati);
    EXPECT_EQ(column(*w.grdSimp, 1), (QList<qint64>{1, 2, 11, 20, 40}));
    EXPECT_EQ(w.grdSimp->SelectedRow(), 0);
    const QList<qint64> row0 = NumeriSpia::NumeriDaImportare(w.grdSimp->Content(), 0);
    EXPECT_EQ(w.cmdImporta->Caption(), NumeriSpia::CaptionImporta(row0));
    EXPECT_EQ(row0.size(), 5);

    // With no sympathetic row selected, the caption is generic and neither push imports or raises
    // the flag, while the single-import button stays enabled.
    w.grdSimp->SelectRow(-1);
    EXPECT_EQ(w.cmdImporta->Caption(), QStringLiteral("Importa simpatici nel sistema"));
    w.cmdImporta->Push();
    w.cmdImportaTutto->Push();
    EXPECT_TRUE(SelectedOnBoard(builder).isEmpty());
    EXPECT_FALSE(builder.bSistemaDaRiElaborare);
    EXPECT_TRUE(w.cmdImporta->isEnabled());

    // Clearing the draw's selection leaves the sympathetic grid as it was.
    w.grdEstr->SelectRow(-1);
    EXPECT_EQ(w.grdSimp->RowCount(), 5);
    EXPECT_TRUE(w.SimpaticiCaricati);

    // Returning to the newest draw clears SimpaticiCaricati again.
    w.grdEstr->SelectRow(0);
    EXPECT_FALSE(w.SimpaticiCaricati);
}

TEST(wStatsPronNumSpia, ImportsTheSympatheticNumbersOfARowOrOfAllRows)
{
    StatsArchive archive;
    addSpyDraws(archive);
    contCreaSistema builder;
    wStatsPronNumSpia w(archive.db(), &builder);
    // Row 3 is the draw {2, 11, 30, 31, 32}.
    w.grdEstr->SelectRow(3);
    ASSERT_EQ(w.grdSimp->RowCount(), 5);

    w.grdSimp->SelectRow(2);
    QList<qint64> expected = NumeriSpia::NumeriDaImportare(w.grdSimp->Content(), 2);
    ASSERT_FALSE(expected.isEmpty());
    // A number disabled on the board is selected by the import all the same.
    builder.oNumeri->DisabilitaNumero(expected.first());
    w.cmdImporta->Push();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SelectedOnBoard(builder), expected);
    EXPECT_TRUE(builder.bSistemaDaRiElaborare);

    builder.cmdAzzera->Push();
    // Importing all rows gives the union of the five rows' numbers, each only once.
    w.cmdImportaTutto->Push();
    QList<qint64> all;
    for (int row = 0; row < 5; ++row)
        all += NumeriSpia::NumeriDaImportare(w.grdSimp->Content(), row);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    EXPECT_EQ(SelectedOnBoard(builder), all);
    EXPECT_EQ(builder.lblNumSel->text(), QStringLiteral("Numeri selezionati: %1").arg(all.size()));
}

TEST(wStatsPronNumSpia, TheDrawAboveTheSelectionHasItsHitsOutlined)
{
    StatsArchive archive;
    addSpyDraws(archive);
    contCreaSistema builder;
    wStatsPronNumSpia w(archive.db(), &builder);
    // Pixel takes coordinates inside a cell; (6, 12) shows the outline in an outlined cell and the
    // row background otherwise.
    ArchiveGrid& grid = *w.grdEstr;
    // Before any selection but the newest, nothing is outlined.
    for (int col = 2; col <= 6; ++col)
        EXPECT_EQ(Pixel(grid, 1, col, 6, 12), 0xFFFBECu) << col;

    // Draw {3, 12, 20, 21, 22} is followed by {1, 2, 11, 20, 40}, of which 40 is no
    // sympathetic number of its numbers.
    w.grdEstr->SelectRow(2);
    // Collects the sympathetic numbers of all five rows; a cell of the draw above the selection is
    // outlined just when its number is among them.
    QList<qint64> simpatici;
    for (int row = 0; row < 5; ++row)
        simpatici += NumeriSpia::NumeriDaImportare(w.grdSimp->Content(), row);
    int outlined = 0;
    for (int col = 2; col <= 6; ++col) {
        const bool hit = simpatici.contains(LeadingNumber(grid.CellText(1, col)));
        outlined += hit ? 1 : 0;
        EXPECT_EQ(Pixel(grid, 1, col, 6, 12), hit ? 0xC0C0C0u : 0xFFFBECu) << col;
        // The draw below the selection is never outlined.
        EXPECT_EQ(Pixel(grid, 3, col, 6, 12), 0xFFFBECu) << col;
    }
    // Some cells are outlined but not all, so both colours are checked.
    EXPECT_GT(outlined, 0);
    EXPECT_LT(outlined, 5);
    // Selection colours and the dividers before "Ora" and "N.1".
    EXPECT_EQ(Pixel(grid, 2, 0, 5, 5), 0x808080u);
    EXPECT_EQ(Pixel(grid, 2, 3, 3, 3), 0x0F7FFEu);
    EXPECT_EQ(Pixel(grid, 1, 1, 0, 12), 0xC0C0C0u);
    EXPECT_EQ(Pixel(grid, 1, 2, 0, 12), 0xC0C0C0u);
    // Column 3 has no divider, so its left edge shows the background.
    EXPECT_EQ(Pixel(grid, 1, 3, 0, 12), 0xFFFBECu);
}

TEST(wStatsPronNumSpia, ANewSelectionRepaintsTheWholeDrawList)
{
    StatsArchive archive;
    addSpyDraws(archive);
    contCreaSistema builder;
    wStatsPronNumSpia w(archive.db(), &builder);
    w.show();
    w.grdEstr->SelectRow(2);
    // The wait lets the first selection's paints pass before recording starts.
    QTest::qWait(20);
    PaintRegions regions(w.grdEstr->viewport());
    // The newest draw has nothing above it to outline.
    w.grdEstr->SelectRow(0);
    // Waits until a paint arrives, then a little longer for any paints that follow, so the whole
    // repaint is recorded.
    ASSERT_TRUE(WaitFor([&] { return !regions.painted.isEmpty(); }));
    QTest::qWait(20);
    // The outline of the old selection stood in row 1.
    EXPECT_TRUE(regions.painted.contains(CellRect(*w.grdEstr, 1, 4)));
}

TEST(wStatsPronNumSpia, SympatheticStarsFollowTheTotal)
{
    StatsArchive archive;
    addSpyDraws(archive);
    contCreaSistema builder;
    wStatsPronNumSpia w(archive.db(), &builder);
    GridContent content = w.grdSimp->Content();
    // Totals 89, 90, 115, 129 and 130 should give 0, 1, 3, 4 and 5 stars.
    const QString totals[] = {"89", "90", "115", "129", "130"};
    for (int row = 0; row < 5; ++row)
        content.cells[static_cast<size_t>(row)][7] = totals[row];
    w.grdSimp->SetContent(content);
    // With no selection, every row shows its stars on the plain background.
    w.grdSimp->SelectRow(-1);
    const int stars[] = {0, 1, 3, 4, 5};
    for (int row = 0; row < 5; ++row) {
        for (int star = 1; star <= 5; ++star) {
            EXPECT_EQ(Pixel(*w.grdSimp, row, 7, (star - 1) * 25 + 12, 13), star <= stars[row] ? 0xFFC301u : 0xDDDDDDu)
                << row << " " << star;
        }
    }
    // On the selected row the number cell is light grey with a darker top edge, column 6 ends in a
    // divider, and the total's text stays hidden.
    w.grdSimp->SelectRow(1);
    EXPECT_EQ(Pixel(*w.grdSimp, 1, 1, 5, 5), 0xCCCCCCu);
    EXPECT_EQ(Pixel(*w.grdSimp, 1, 1, 5, 0), 0x808080u);
    EXPECT_EQ(Pixel(*w.grdSimp, 1, 6, CellRect(*w.grdSimp, 1, 6).width() - 1, 12), 0xC0C0C0u);
    EXPECT_FALSE(w.grdSimp->CellPainter()->CellTextStyle(1, 7).visible);
}

TEST(wStatsPronNumSpia, AnEmptyArchiveLeavesBothGridsEmpty)
{
    StatsArchive archive;
    contCreaSistema builder;
    DebugLogCapture log;
    wStatsPronNumSpia w(archive.db(), &builder);
    // With no draws both grids stay empty, the buttons are disabled, the caption differs from a
    // loaded window's, and the sympathetic numbers are never computed.
    EXPECT_EQ(w.grdEstr->RowCount(), 0);
    EXPECT_EQ(w.grdSimp->RowCount(), 0);
    EXPECT_FALSE(w.cmdImporta->isEnabled());
    EXPECT_FALSE(w.cmdImportaTutto->isEnabled());
    EXPECT_EQ(w.cmdImporta->Caption(), QStringLiteral("Importa il [0] nel sistema"));
    EXPECT_FALSE(log.contains(QStringLiteral("wStatsPronNumSpia.ElaboraSimpatici")));
}

TEST(ForecastWindows, GuidaOpensEachWindowsHelpPageAndEscapeCloses)
{
    StatsArchive archive;
    contCreaSistema builder;
    RecordingUrlOpener opener;
    wStatsPronNumRit rit(archive.db(), &builder);
    wStatsPronNumSpia spia(archive.db(), &builder);
    // Both windows are driven through StatsWindow; help is pushed before the window is shown, and
    // Escape must then hide it.
    for (StatsWindow* w : std::initializer_list<StatsWindow*>{&rit, &spia}) {
        w->cmdGuida->Push();
        w->show();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    }
    // One help address per window, in loop order.
    EXPECT_EQ(opener.addresses, (QStringList{WebSite::Address(QStringLiteral("/pronostico-ritardi/")),
                                             WebSite::Address(QStringLiteral("/numeri-spia/"))}));
}
