// The pair, triple and twin frequency windows: searches on a worker over a small archive,
// the filled rankings, their painting and the import into the builder's board.
#include "builder/cont_crea_sistema.h"
#include "common/web_site.h"
#include "db/background_read.h"
#include "stats/w_stats_freq_ambi.h"
#include "stats/w_stats_freq_gemelli.h"
#include "stats/w_stats_freq_terni.h"
#include "stats_fixture.h"
#include "stats_window_support.h"
#include "support/fake_dialogs.h"
#include "support/recording_url_opener.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using StatsWindowSupport::Pixel;
using StatsWindowSupport::SelectedOnBoard;
using StatsWindowSupport::WaitFor;

namespace {

// Four sets of five numbers drawn 26, 25, 5 and 4 times: every pair and triple of a set
// has the set's count, and no number stands in two sets.
void addCountedSets(StatsArchive& archive)
{
    // Each set lists its five numbers and the number of draws that repeat it.
    const struct {
        std::array<int, 5> numbers;
        int times;
    } sets[] = {{{1, 2, 3, 4, 5}, 26}, {{6, 7, 8, 9, 10}, 25}, {{40, 41, 42, 43, 44}, 5}, {{45, 46, 47, 48, 49}, 4}};
    // Every draw takes the next day, so the 26+25+5+4 = 60 draws each have their own date.
    QDate day(2024, 1, 1);
    for (const auto& set : sets) {
        for (int i = 0; i < set.times; ++i) {
            archive.AddDraw(day, QStringLiteral("20:00:00"), set.numbers);
            day = day.addDays(1);
        }
    }
}

// The builder as an import leaves it untouched: nothing selected, no re-elaboration mark.
void expectUntouched(const contCreaSistema& builder)
{
    EXPECT_TRUE(SelectedOnBoard(builder).isEmpty());
    EXPECT_FALSE(builder.bSistemaDaRiElaborare);
}

// Reads a row's cells across every column of the content, so a whole ranking row can be compared
// at once.
QStringList rowTexts(const ArchiveGrid& grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid.Content().ColumnCount(); ++column)
        texts.append(grid.CellText(row, column));
    return texts;
}

}  // namespace

// This test covers the window from construction to the end of one search, with the four-set
// archive.
TEST(wStatsFreqAmbi, OpensEmptyAndSearchFillsTheRanking)
{
    StatsArchive archive;
    addCountedSets(archive);
    contCreaSistema builder;
    wStatsFreqAmbi w(archive.db(), &builder);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Frequenze Ambi"));
    EXPECT_EQ(w.size(), QSize(750, 560));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(QRgb(0x7AB1C7)));
    EXPECT_EQ(w.grdRis->RowCount(), 0);
    EXPECT_EQ(w.grdRis->Content().headings,
              (QStringList{"Posizione", "Estratto 1", "Estratto 2", "N.Uscite"}));
    // The limit box starts on its first entry, which is the 100 of FreqRanking::Limit(0).
    EXPECT_EQ(w.cboMaxRis->currentText(), QStringLiteral("100"));
    for (CustButton* button : {w.cmdImporta, w.cmdImporta25, w.cmdImporta5, w.cmdImportaAll})
        EXPECT_FALSE(button->isEnabled()) << button->Caption().toStdString();
    EXPECT_TRUE(w.cmdElabora->isEnabled());
    EXPECT_TRUE(w.cmdClose->isEnabled());

    // The search runs on a worker. While it runs, both Elabora and Chiudi are disabled, and
    // Elabora being enabled again is the signal WaitFor polls for.
    w.cmdElabora->Push();
    EXPECT_FALSE(w.cmdElabora->isEnabled());
    EXPECT_FALSE(w.cmdClose->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    EXPECT_TRUE(w.cmdClose->isEnabled());
    // 40 pairs: the ten of the first set first, equal counts by their numbers.
    ASSERT_EQ(w.grdRis->RowCount(), 40);
    // Pair 1-2 comes first with the 26 draws of the first set.
    EXPECT_EQ(rowTexts(*w.grdRis, 0), (QStringList{QStringLiteral("1\u00B0"), "01", "02", "26"}));
    // The last row is the fourth set's last pair, 48-49, with its 4 draws.
    EXPECT_EQ(rowTexts(*w.grdRis, 39), (QStringList{QStringLiteral("40\u00B0"), "48", "49", "4"}));
    // A filled ranking selects its first row, which is what cmdImporta sends.
    EXPECT_EQ(w.grdRis->SelectedRow(), 0);
    EXPECT_EQ(w.grdRis->Content().Alignment(0), Qt::AlignRight);
    EXPECT_EQ(w.grdRis->Content().Alignment(1), Qt::AlignHCenter);
    EXPECT_EQ(w.grdRis->Content().Alignment(3), Qt::AlignRight);
    for (CustButton* button : {w.cmdImporta, w.cmdImporta25, w.cmdImporta5, w.cmdImportaAll})
        EXPECT_TRUE(button->isEnabled()) << button->Caption().toStdString();
    // Filling the ranking does not touch the builder's board; only the import buttons do.
    EXPECT_TRUE(SelectedOnBoard(builder).isEmpty());
}

TEST(FreqRankingWindows, ImportButtonsSendTheNumbersThatPassTheirStrictTests)
{
    StatsArchive archive;
    addCountedSets(archive);
    contCreaSistema builderAmbi;
    contCreaSistema builderTerni;
    // Each window has its own builder, so pair imports and triple imports never mix on one board.
    wStatsFreqAmbi ambi(archive.db(), &builderAmbi);
    wStatsFreqTerni terni(archive.db(), &builderTerni);
    ambi.cmdElabora->Push();
    terni.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] { return ambi.cmdElabora->isEnabled() && terni.cmdElabora->isEnabled(); }));
    // Each five-number set gives ten triples as well as ten pairs, so both rankings hold 40 rows.
    ASSERT_EQ(terni.grdRis->RowCount(), 40);

    // These are the 20 numbers of the four sets, in board order, which is what the every-row
    // buttons send.
    const QList<qint64> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    const struct {
        const char* name;
        CustButton* button;
        contCreaSistema& builder;
        QList<qint64> selected;
    } cases[] = {
        {"pair of the selected row", ambi.cmdImporta, builderAmbi, {1, 2}},
        {"pairs drawn more than 25 times", ambi.cmdImporta25, builderAmbi, {1, 2, 3, 4, 5}},
        {"pairs drawn fewer than 5 times", ambi.cmdImporta5, builderAmbi, {45, 46, 47, 48, 49}},
        {"every pair", ambi.cmdImportaAll, builderAmbi, all},
        {"triple of the selected row", terni.cmdImporta, builderTerni, {1, 2, 3}},
        {"triples drawn more than 5 times", terni.cmdImportaMag5, builderTerni, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"every triple", terni.cmdImportaAll, builderTerni, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The board is cleared before each case, so only this import's numbers are checked.
        c.builder.cmdAzzera->Push();
        // Disabling one expected number first shows that an import enables it again: the disabled
        // label must read 0.
        c.builder.oNumeri->DisabilitaNumero(c.selected.last());
        // The mark is reset so that the check below proves this push set it.
        c.builder.bSistemaDaRiElaborare = false;
        c.button->Push();
        EXPECT_EQ(SelectedOnBoard(c.builder), c.selected);
        EXPECT_EQ(c.builder.lblNumSel->text(), QStringLiteral("Numeri selezionati: %1").arg(c.selected.size()));
        EXPECT_EQ(c.builder.lblNumDis->text(), QStringLiteral("Numeri disabilitati: 0"));
        EXPECT_TRUE(c.builder.bSistemaDaRiElaborare);
    }

    // Without a selected row the selected-row buttons send nothing.
    builderAmbi.cmdAzzera->Push();
    builderAmbi.bSistemaDaRiElaborare = false;
    // With no row selected, the selected-row button has nothing to send and must leave the mark
    // unset.
    ambi.grdRis->SelectRow(-1);
    ambi.cmdImporta->Push();
    expectUntouched(builderAmbi);
}

TEST(FreqRankingWindows, ImportsAreRefusedWhileTheBuilderGenerates)
{
    StatsArchive archive;
    addCountedSets(archive);
    contCreaSistema builder;
    wStatsFreqAmbi ambi(archive.db(), &builder);
    ambi.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] { return ambi.cmdElabora->isEnabled(); }));
    // With the builder's objects switched off by AbilitaOggettiPerElaborazione(false), the imports
    // must be refused.
    builder.AbilitaOggettiPerElaborazione(false);
    FakeDialogs dialogs;
    for (CustButton* button : {ambi.cmdImporta, ambi.cmdImportaAll})
        button->Push();
    EXPECT_TRUE(SelectedOnBoard(builder).isEmpty());
    EXPECT_FALSE(builder.bSistemaDaRiElaborare);
    // Each refused push raises one dialog, so the two buttons give two calls.
    EXPECT_EQ(dialogs.calls.size(), 2);
}

TEST(FreqRankingWindows, AListImportThatFindsNoRowStillRefreshesTheBuilder)
{
    StatsArchive archive;
    // The same five numbers are drawn three times, so every triple has count 3 and none passes
    // cmdImportaMag5's count test.
    for (int i = 0; i < 3; ++i)
        archive.AddDraw(QDate(2024, 2, 1).addDays(i), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5});
    contCreaSistema builder;
    wStatsFreqTerni w(archive.db(), &builder);
    w.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    // A number already selected stays selected when an import finds no row, since the board is not
    // cleared.
    builder.oNumeri->SelezionaNumero(30);
    builder.bSistemaDaRiElaborare = false;
    w.cmdImportaMag5->Push();
    EXPECT_EQ(SelectedOnBoard(builder), QList<qint64>{30});
    EXPECT_EQ(builder.lblNumSel->text(), QStringLiteral("Numeri selezionati: 1"));
    // Even an empty import marks the builder for re-elaboration.
    EXPECT_TRUE(builder.bSistemaDaRiElaborare);
}

TEST(FreqRankingWindows, TheLimitChosenWhileTheSearchRunsApplies)
{
    StatsArchive archive;
    archive.AddRandomDraws(60, 7);
    contCreaSistema builder;
    wStatsFreqAmbi w(archive.db(), &builder);
    w.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    // With the default limit of 100, the cut ranking ends at rank 100.
    EXPECT_EQ(w.grdRis->RowCount(), 100);
    EXPECT_EQ(w.grdRis->CellText(99, 0), QStringLiteral("100\u00B0"));

    w.cmdElabora->Push();
    // The second limit is picked after the push, while the search runs, and the new ranking still
    // follows it.
    w.cboMaxRis->setCurrentIndex(1);
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    EXPECT_GT(w.grdRis->RowCount(), 100);
    EXPECT_LE(w.grdRis->RowCount(), 500);
}

TEST(FreqRankingWindows, ASecondSearchEmptiesTheGridAtOnceAndItsButtonsSendNothingMeanwhile)
{
    StatsArchive archive;
    addCountedSets(archive);
    contCreaSistema builder;
    wStatsFreqAmbi w(archive.db(), &builder);
    w.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));

    w.cmdElabora->Push();
    // A new search clears the old ranking as soon as it starts, not when the result arrives.
    EXPECT_EQ(w.grdRis->RowCount(), 0);
    // The import buttons stay enabled, but with no rows they have nothing to send, as checked
    // below.
    EXPECT_TRUE(w.cmdImportaAll->isEnabled());
    for (CustButton* button : {w.cmdImporta, w.cmdImporta25, w.cmdImporta5, w.cmdImportaAll})
        button->Push();
    expectUntouched(builder);
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    // Once the second search ends, the same 40 pairs are back.
    EXPECT_EQ(w.grdRis->RowCount(), 40);
}

TEST(FreqRankingWindows, AnEmptyArchiveEndsTheSearchLikeAnyOther)
{
    StatsArchive archive;
    contCreaSistema builder;
    wStatsFreqAmbi ambi(archive.db(), &builder);
    wStatsFreqTerni terni(archive.db(), &builder);
    wStatsFreqGemelli gemelli(archive.db(), &builder);
    ambi.cmdElabora->Push();
    terni.cmdElabora->Push();
    gemelli.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] {
        return ambi.cmdElabora->isEnabled() && terni.cmdElabora->isEnabled() && gemelli.cmdElabora->isEnabled();
    }));
    // The search of an empty archive still ends and gives back both Elabora and Chiudi.
    for (StatsWindow* w : std::initializer_list<StatsWindow*>{&ambi, &terni, &gemelli})
        EXPECT_TRUE(w->cmdClose->isEnabled()) << w->windowTitle().toStdString();
    EXPECT_EQ(ambi.grdRis->RowCount(), 0);
    EXPECT_EQ(terni.grdRis->RowCount(), 0);
    // With no rows, every import button stays disabled, including the three of the twin window.
    for (CustButton* button : {ambi.cmdImporta, ambi.cmdImportaAll, terni.cmdImporta, terni.cmdImportaAll,
                               gemelli.cmdImporta1, gemelli.cmdImporta2, gemelli.cmdImporta3})
        EXPECT_FALSE(button->isEnabled()) << button->Caption().toStdString();
    for (ArchiveGrid* grid : {gemelli.grdRis1, gemelli.grdRis2, gemelli.grdRis3})
        EXPECT_EQ(grid->RowCount(), 0);
}

TEST(FreqRankingWindows, ClosingDuringASearchDropsItsResult)
{
    StatsArchive archive;
    addCountedSets(archive);
    contCreaSistema builder;
    wStatsFreqAmbi ambi(archive.db(), &builder);
    wStatsFreqGemelli gemelli(archive.db(), &builder);
    for (StatsWindow* w : std::initializer_list<StatsWindow*>{&ambi, &gemelli}) {
        // The window is shown so that the Escape key reaches it.
        w->show();
        // The button is looked up by its object name, so the test also checks that cmdElabora
        // carries that name.
        w->findChild<CustButton*>(QStringLiteral("cmdElabora"))->Push();
        // Escape presses the hidden cancel button, which pushes the disabled "Chiudi".
        EXPECT_FALSE(w->cmdClose->isEnabled());
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    }
    // Closing the pair window leaves its search no longer running.
    EXPECT_FALSE(ambi.ThrRicerca->IsRunning());
    // The twin window runs three searches, one per grid, and each is waited for before the check.
    for (BackgroundRead* search : {ambi.ThrRicerca, gemelli.ThrRicerca1, gemelli.ThrRicerca2, gemelli.ThrRicerca3})
        search->Wait();
    // The short wait lets any queued result arrive. The grids staying empty and Elabora staying
    // disabled show that the result was dropped.
    QTest::qWait(50);
    EXPECT_EQ(ambi.grdRis->RowCount(), 0);
    EXPECT_FALSE(ambi.cmdElabora->isEnabled());
    EXPECT_EQ(gemelli.grdRis1->RowCount(), 0);
    EXPECT_FALSE(gemelli.cmdElabora->isEnabled());

    // A window destroyed while its search runs takes the search with it.
    auto* terni = new wStatsFreqTerni(archive.db(), &builder);
    terni->cmdElabora->Push();
    // The window is deleted while its search runs. The wait after it gives a late result the
    // chance to arrive with no window left.
    delete terni;
    QTest::qWait(50);
}

TEST(wStatsFreqGemelli, ThreeSearchesFillTheirGridsAndTheImportSendsTheTwins)
{
    StatsArchive archive;
    const struct {
        std::array<int, 5> numbers;
        int times;
    } draws[] = {{{11, 22, 33, 1, 2}, 3}, {{11, 33, 55, 3, 4}, 2}, {{44, 5, 6, 7, 8}, 1}};
    QDate day(2024, 3, 1);
    for (const auto& d : draws) {
        for (int i = 0; i < d.times; ++i) {
            archive.AddDraw(day, QStringLiteral("20:00:00"), d.numbers);
            day = day.addDays(1);
        }
    }
    contCreaSistema builder;
    wStatsFreqGemelli w(archive.db(), &builder);
    // The window is wider than the 750 of the pair window, to hold three grids.
    EXPECT_EQ(w.size(), QSize(960, 560));
    EXPECT_EQ(w.grdRis2->Content().headings, (QStringList{"Posizione", "Gemello 1", "Gemello 2", "N.Uscite"}));
    for (CustButton* button : {w.cmdImporta1, w.cmdImporta2, w.cmdImporta3})
        EXPECT_FALSE(button->isEnabled());

    w.cmdElabora->Push();
    EXPECT_FALSE(w.cmdClose->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    EXPECT_TRUE(w.cmdClose->isEnabled());
    // 11 and 33 share the count 5, and 11 ranks first. The fifth row is 44, drawn once.
    EXPECT_EQ(rowTexts(*w.grdRis1, 0), (QStringList{QStringLiteral("1\u00B0"), "11", "5"}));
    EXPECT_EQ(rowTexts(*w.grdRis1, 4), (QStringList{QStringLiteral("5\u00B0"), "44", "1"}));
    EXPECT_EQ(rowTexts(*w.grdRis2, 0), (QStringList{QStringLiteral("1\u00B0"), "11", "33", "5"}));
    // The five pairs are 11-33 with 5, 11-22 and 22-33 with 3, and 11-55 and 33-55 with 2.
    EXPECT_EQ(w.grdRis2->RowCount(), 5);
    // 11-22-33 is drawn 3 times and leads, so 11-33-55, with 2, is the second row.
    EXPECT_EQ(rowTexts(*w.grdRis3, 1), (QStringList{QStringLiteral("2\u00B0"), "11", "33", "55", "2"}));
    for (ArchiveGrid* grid : {w.grdRis1, w.grdRis2, w.grdRis3})
        EXPECT_EQ(grid->SelectedRow(), 0);
    for (CustButton* button : {w.cmdImporta1, w.cmdImporta2, w.cmdImporta3})
        EXPECT_TRUE(button->isEnabled());

    w.grdRis3->SelectRow(1);
    // 55 is disabled first, so the import must enable it again to select it.
    builder.oNumeri->DisabilitaNumero(55);
    w.cmdImporta3->Push();
    EXPECT_EQ(SelectedOnBoard(builder), (QList<qint64>{11, 33, 55}));
    EXPECT_EQ(builder.lblNumSel->text(), QStringLiteral("Numeri selezionati: 3"));
    EXPECT_TRUE(builder.bSistemaDaRiElaborare);

    builder.bSistemaDaRiElaborare = false;
    // Grid 1's selected row is 11, already on the board, so the board is unchanged but the mark is
    // set again.
    w.cmdImporta1->Push();
    EXPECT_EQ(SelectedOnBoard(builder), (QList<qint64>{11, 33, 55}));
    EXPECT_TRUE(builder.bSistemaDaRiElaborare);

    builder.cmdAzzera->Push();
    builder.bSistemaDaRiElaborare = false;
    w.grdRis2->SelectRow(-1);
    // With grid 2 unselected, its button sends nothing and leaves the mark unset.
    w.cmdImporta2->Push();
    expectUntouched(builder);
}

TEST(wStatsFreqGemelli, EachImportButtonFollowsItsOwnGrid)
{
    StatsArchive archive;
    // One draw holds only 11 and 22 of the listed numbers, so grid 3 gets no triple.
    archive.AddDraw(QDate(2024, 3, 1), QStringLiteral("20:00:00"), {11, 22, 1, 2, 3});
    contCreaSistema builder;
    wStatsFreqGemelli w(archive.db(), &builder);
    w.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    EXPECT_EQ(w.grdRis3->RowCount(), 0);
    // Each import button is enabled by its own grid having rows. Grids 1 and 2 have rows here, and
    // the empty grid 3 keeps its button off.
    EXPECT_TRUE(w.cmdImporta1->isEnabled());
    EXPECT_TRUE(w.cmdImporta2->isEnabled());
    EXPECT_FALSE(w.cmdImporta3->isEnabled());
}

TEST(FreqRankingWindows, RankingPaintsColumnsSelectionAndTheRowsBelow)
{
    StatsArchive archive;
    archive.AddDraw(QDate(2024, 4, 1), QStringLiteral("20:00:00"), {1, 2, 3, 4, 10});
    contCreaSistema builder;
    wStatsFreqAmbi w(archive.db(), &builder);
    w.cmdElabora->Push();
    ASSERT_TRUE(WaitFor([&] { return w.cmdElabora->isEnabled(); }));
    ArchiveGrid& grid = *w.grdRis;
    // The five drawn numbers give ten pairs.
    ASSERT_EQ(grid.RowCount(), 10);
    // Row 3 is selected, so its cells use the selection's colours while the rows around it keep
    // theirs.
    grid.SelectRow(3);
    // Rows 0..9 hold pairs, rows 10 and 11 the empty area below them.
    const std::vector<std::tuple<int, int, QRgb>> cases = {
        {0, 0, 0xEEEEEE}, {1, 0, 0xDDDDDD}, {0, 1, 0xFFFFFF}, {1, 2, 0xFFFBEC}, {0, 3, 0xFEFEFE},  {1, 3, 0xEDEDED},
        {3, 0, 0x808080}, {3, 1, 0x0F7FFE}, {3, 2, 0x0F7FFE}, {3, 3, 0xCCCCCC}, {2, 1, 0xFFFFFF},  {4, 1, 0xFFFFFF},
        {10, 0, 0xEEEEEE}, {11, 0, 0xDDDDDD}, {11, 1, 0xFFFBEC}, {11, 3, 0xEDEDED},
    };
    for (const auto& [row, column, colour] : cases)
        EXPECT_EQ(Pixel(grid, row, column, 2, 2), colour) << row << "," << column;
    grid.SelectRow(-1);
    // Once deselected, row 3, an odd row, takes the colour of row 1's and row 11's number cells.
    EXPECT_EQ(Pixel(grid, 3, 1, 2, 2), 0xFFFBECu);

    // Texts: the count bold in its own colour; the selection's colours only while the window is active.
    const ArchiveCellPainter& painter = *grid.CellPainter();
    grid.SelectRow(1);
    // The window was never shown, so it is not active and the selected row 1 still gets the plain
    // text colours.
    EXPECT_FALSE(grid.isActiveWindow());
    EXPECT_EQ(painter.CellTextStyle(1, 0).pen, w.ColorTextPos);
    EXPECT_EQ(painter.CellTextStyle(1, 1).pen, w.ColorTextNum);
    EXPECT_EQ(painter.CellTextStyle(1, 3).pen, w.ColorTextVolte);
    EXPECT_TRUE(painter.CellTextStyle(1, 3).bold);
    EXPECT_FALSE(painter.CellTextStyle(1, 2).bold);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return grid.isActiveWindow(); }));
    // Once the window is active, the selected row uses the colours ending in Sel.
    EXPECT_EQ(painter.CellTextStyle(1, 0).pen, w.ColorTextPosSel);
    EXPECT_EQ(painter.CellTextStyle(1, 2).pen, w.ColorTextNumSel);
    EXPECT_EQ(painter.CellTextStyle(0, 2).pen, w.ColorTextNum);
    // The count column keeps ColorTextVolte even in the selected row of an active window.
    EXPECT_EQ(painter.CellTextStyle(1, 3).pen, w.ColorTextVolte);
}

TEST(FreqRankingWindows, GuidaOpensEachWindowsHelpPage)
{
    StatsArchive archive;
    contCreaSistema builder;
    RecordingUrlOpener opener;
    wStatsFreqAmbi ambi(archive.db(), &builder);
    wStatsFreqTerni terni(archive.db(), &builder);
    wStatsFreqGemelli gemelli(archive.db(), &builder);
    // The opener records the addresses instead of opening them, one per push in window order.
    for (StatsWindow* w : std::initializer_list<StatsWindow*>{&ambi, &terni, &gemelli})
        w->cmdGuida->Push();
    EXPECT_EQ(opener.addresses, (QStringList{WebSite::Address(QStringLiteral("/frequenze-ambi/")),
                                             WebSite::Address(QStringLiteral("/frequenze-terni/")),
                                             WebSite::Address(QStringLiteral("/frequenze-gemelli/"))}));
    EXPECT_EQ(gemelli.cmdGuida->geometry(), QRect(850, 10, 100, 32));
    // The cancel button sits at negative coordinates, out of sight. This is the one that Escape
    // presses.
    EXPECT_EQ(gemelli.pushChiudi->geometry(), QRect(-150, -100, 80, 22));
    EXPECT_EQ(terni.cmdImportaAll->Caption(), QStringLiteral("Importa tutte le nel sistema"));
}
