/*
 * Tests contStorico wired to FakeArchiveQueries and to recording check and builder targets. The
 * page is driven through RefreshData, row selection, Ctrl+click deselection, rank lookups,
 * opening, the download button and resizing. The tests check the grids' rows and selections, what
 * is handed to the targets, and how often AfterRefreshData fires. Page fixes the setup order: it
 * connects the signal, sets the queries and targets, and opens the page before any test refreshes.
 */
#include "archive/cont_storico.h"
#include "archive/cont_riepilogo.h"
#include "archive/draw_handover.h"
#include "fake_archive_queries.h"
#include "support/page_layout.h"
#include "support/widget_events.h"
#include "ui/cust_button.h"
#include "ui/page_container.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Only position 1 is recorded, so handed gets one entry, the first number, for each draw handed
// over. Every other call is ignored.
struct RecordingCheck : CheckDrawTarget {
    QStringList handed;  // the first number of every draw handed over
    int AnnoCount() const override { return 0; }
    QString AnnoText(int) const override { return QString(); }
    void SelectAnno(int) override {}
    int ConcorsoCount() const override { return 0; }
    QString ConcorsoText(int) const override { return QString(); }
    void SelectConcorso(int) override {}
    void SetNumero(int position, const QString& text) override
    {
        if (position == 1)
            handed << text;
    }
    void SetExtra(int, const QString&) override {}
};

// Both sum setters append to one list, so the expected list also fixes the order of the two calls.
// attive stays false in these tests.
struct RecordingBuilder : BuilderSumTarget {
    bool attive = false;
    QStringList writes;
    bool SommeAttive() const override { return attive; }
    void SetSommaMin(const QString& text) override { writes << text; }
    void SetSommaMax(const QString& text) override { writes << text; }
};

struct Page {
    FakeArchiveQueries queries = FakeRows::FullArchive();
    RecordingCheck check;
    RecordingBuilder builder;
    contStorico page;
    int afterRefresh = 0;

    Page()
    {
        // The counter is connected before OpenPage, so any AfterRefreshData the page emits is
        // counted. The tests expect opening alone to emit none.
        QObject::connect(&page, &contStorico::AfterRefreshData, [this] { ++afterRefresh; });
        page.SetQueries(&queries);
        page.SetCheckTarget(&check);
        page.SetBuilderTarget(&builder);
        page.OpenPage();
    }
};

}  // namespace

TEST(contStorico, RefreshFillsEveryTableHandsOverTheNewestDrawAndPresetsTheBuilder)
{
    Page p;
    p.page.RefreshData();

    EXPECT_EQ(p.page.grdEstrazioni()->RowCount(), 3);
    EXPECT_EQ(p.page.grdEstrazioni()->model()->columnCount(), 24);
    // After a refresh the newest draw, row 0, is selected and handed over; that is why handed
    // later reads 7.
    EXPECT_EQ(p.page.grdEstrazioni()->SelectedRow(), 0);
    EXPECT_EQ(p.page.grdRitardatari()->RowCount(), 3);
    EXPECT_EQ(p.page.grdFrequenti()->RowCount(), 3);
    EXPECT_EQ(p.page.grdSomma()->RowCount(), 3);
    EXPECT_EQ(p.page.grdPariDispari()->RowCount(), 2);
    EXPECT_EQ(p.page.grdDistanze()->RowCount(), 3);
    EXPECT_EQ(p.page.grdGruppi11()->RowCount(), 2);
    EXPECT_EQ(p.page.grdGruppi11Tot()->RowCount(), 1);
    for (ArchiveGrid* grid : {p.page.grdSomma(), p.page.grdGruppi11(), p.page.grdFrequenti()})
        EXPECT_EQ(grid->SelectedRow(), 0);

    EXPECT_EQ(p.page.SommaMin, 20);
    EXPECT_EQ(p.page.SommaMax, 150);
    EXPECT_EQ(p.page.SommaMedia, 137);
    EXPECT_EQ(p.page.DistanzaMin, 4);
    EXPECT_EQ(p.page.DistanzaMax, 30);
    EXPECT_EQ(p.check.handed, QStringList{"7"});
    // These texts differ from SommaMin and SommaMax, so the builder gets its own derived values
    // rather than the raw figures.
    EXPECT_EQ(p.builder.writes, (QStringList{"87", "187"}));
    EXPECT_EQ(p.afterRefresh, 1);

    // A second refresh replaces the rows and hands the newest draw over again.
    p.page.RefreshData();
    EXPECT_EQ(p.page.grdEstrazioni()->RowCount(), 3);
    EXPECT_EQ(p.page.grdGruppi11()->RowCount(), 2);
    EXPECT_EQ(p.check.handed, (QStringList{"7", "7"}));
    EXPECT_EQ(p.afterRefresh, 2);
}

TEST(contStorico, EmptyArchiveShowsHeadingsOnlyAndKeepsTheOtherTables)
{
    Page p;
    p.page.RefreshData();
    // With the draws emptied, the second refresh ends at the draws table. The later grids keep
    // their earlier rows, the builder is not written, nothing is handed over, and AfterRefreshData
    // does not fire again.
    p.queries.estrazioni = std::nullopt;
    p.builder.writes.clear();
    p.page.RefreshData();

    EXPECT_EQ(p.page.grdEstrazioni()->RowCount(), 0);
    EXPECT_EQ(p.page.grdEstrazioni()->model()->columnCount(), 24);
    EXPECT_EQ(p.page.grdEstrazioni()->model()->headerData(23, Qt::Horizontal).toString(), QString(QChar(0x2194)));
    EXPECT_EQ(p.page.grdEstrazioni()->SelectedRow(), -1);
    EXPECT_EQ(p.page.grdSomma()->RowCount(), 3);
    EXPECT_EQ(p.page.grdGruppi11Tot()->RowCount(), 1);
    EXPECT_EQ(p.check.handed.size(), 1);
    EXPECT_TRUE(p.builder.writes.isEmpty());
    EXPECT_EQ(p.afterRefresh, 1);

    // A fresh page over an empty archive: headings only, every other grid empty.
    FakeArchiveQueries empty;
    // This page is never opened and its queries are default-built. The draws still get their 24
    // headings, while the sum grid has two columns with empty captions and every rank lookup gives
    // 0.
    contStorico fresh;
    int freshRefresh = 0;
    QObject::connect(&fresh, &contStorico::AfterRefreshData, [&] { ++freshRefresh; });
    fresh.SetQueries(&empty);
    fresh.RefreshData();
    EXPECT_EQ(fresh.grdEstrazioni()->model()->columnCount(), 24);
    EXPECT_EQ(fresh.grdRitardatari()->RowCount(), 0);
    EXPECT_EQ(fresh.grdSomma()->model()->columnCount(), 2);
    EXPECT_EQ(fresh.grdSomma()->model()->headerData(0, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(freshRefresh, 0);
    EXPECT_EQ(fresh.GetPosRitardo(7), 0);
}

TEST(contStorico, SelectingADrawHandsItOverAndBoldsItsNumbersInTheRankings)
{
    Page p;
    p.page.RefreshData();
    // The frequency ranking bolds the numbers of whichever draw grdEstrazioni has selected.
    const ArchiveCellPainter* ranking = p.page.grdFrequenti()->CellPainter();
    // Frequency rows: 7, 3, 12; the newest draw holds 7 and 12.
    EXPECT_TRUE(ranking->CellTextStyle(0, 1).bold);
    EXPECT_FALSE(ranking->CellTextStyle(1, 1).bold);

    // Selecting row 2 hands over its first number, 2, and moves the bold from 7 to 3.
    p.page.grdEstrazioni()->SelectRow(2);  // 2 3 4 5 6
    EXPECT_EQ(p.check.handed, (QStringList{"7", "2"}));
    EXPECT_FALSE(ranking->CellTextStyle(0, 1).bold);
    EXPECT_TRUE(ranking->CellTextStyle(1, 1).bold);
}

namespace {

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event still reach the viewport.
        return false;
    }
};

}  // namespace

TEST(contStorico, DeselectingTheDrawRepaintsTheDrawsAndTheRankings)
{
    Page p;
    p.page.resize(1280, 800);
    p.page.show();
    p.page.RefreshData();
    QApplication::processEvents();
    ArchiveGrid* draws = p.page.grdEstrazioni();
    ASSERT_EQ(draws->SelectedRow(), 0);
    const ArchiveCellPainter* ranking = p.page.grdFrequenti()->CellPainter();
    EXPECT_TRUE(ranking->CellTextStyle(0, 1).bold);

    // The filters go in after the first refresh has been painted, so they count only the repaints
    // caused by the deselection.
    PaintCounter counters[3];
    ArchiveGrid* grids[3] = {draws, p.page.grdRitardatari(), p.page.grdFrequenti()};
    for (int i = 0; i < 3; ++i)
        grids[i]->viewport()->installEventFilter(&counters[i]);
    // Ctrl+click on the selected draw leaves no draw selected.
    const QRect row = draws->visualRect(draws->model()->index(0, 3));
    // A Ctrl+click on the selected row clears the selection. A cleared selection hands nothing
    // over, so handed stays at one entry.
    WidgetEvents::Click(draws->viewport(), row.center(), Qt::ControlModifier);
    QApplication::processEvents();

    EXPECT_EQ(draws->SelectedRow(), -1);
    EXPECT_FALSE(ranking->CellTextStyle(0, 1).bold);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(counters[i].paints, 0) << i;
    EXPECT_EQ(p.check.handed, QStringList{"7"});
}

TEST(contStorico, RankLookupsReadTheRankingsAsLastRefilled)
{
    Page p;
    p.page.RefreshRitardatari();
    p.page.RefreshFrequenti();
    EXPECT_EQ(p.page.GetPosRitardo(3), 1);
    EXPECT_EQ(p.page.GetPosRitardo(12), 3);
    EXPECT_EQ(p.page.GetPosFrequenza(7), 1);
    EXPECT_EQ(p.page.GetPosFrequenza(12), 3);
    EXPECT_EQ(p.page.GetPosFrequenza(55), 0);

    p.queries.frequenti = FakeRows::Frequenti({{12, 3}, {7, 2}});
    // The lookup reads the grid, not the queries, so new query rows count only after
    // RefreshFrequenti.
    EXPECT_EQ(p.page.GetPosFrequenza(12), 3);  // the grid is read as it stands
    p.page.RefreshFrequenti();
    EXPECT_EQ(p.page.GetPosFrequenza(12), 1);
    EXPECT_EQ(p.page.grdFrequenti()->SelectedRow(), 0);

    p.queries.frequenti = std::nullopt;
    // An absent ranking leaves the grid with no rows and no selection, so every lookup gives 0.
    p.page.RefreshFrequenti();
    EXPECT_EQ(p.page.GetPosFrequenza(12), 0);
    EXPECT_EQ(p.page.grdFrequenti()->SelectedRow(), -1);
}

TEST(contStorico, OpeningColoursThePageAndRaisesOpen)
{
    contStorico page;
    int open = 0;
    QObject::connect(&page, &contStorico::Open, [&] { ++open; });
    // Before OpenPage the page has a different window colour. Opening applies the page colours,
    // the riepilogo colours and border, and emits Open once.
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(0x999999));
    page.OpenPage();
    EXPECT_EQ(open, 1);
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(0x7AB1C7));
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(page.lbl(index)->palette().color(QPalette::WindowText), QColor(0xFEFEFE)) << index;
    EXPECT_EQ(page.cntRiep()->ColorBorder(), QColor(0x4A95B0));
    EXPECT_EQ(page.cntRiep()->ColorBack(), QColor(0xA4CAD9));
    EXPECT_EQ(page.cntRiep()->ColorText(), QColor(0x333333));
    EXPECT_EQ(page.cntRiep()->BorderWith(), 1);
}

TEST(contStorico, DownloadButtonShowsTheWindowThenRefreshes)
{
    Page p;
    QStringList steps;
    // The lambda records how many queries were asked when the window runs. A count of 0 shows the
    // window comes before the refresh queries.
    p.page.SetShowDownloadWindow([&] { steps << "window" << QString::number(p.queries.asked.size()); });
    p.page.cmdAggiornaEstrazioni()->Push();
    EXPECT_EQ(steps, (QStringList{"window", "0"}));
    EXPECT_EQ(p.queries.asked.first(), QStringLiteral("Estrazioni(3000)"));
    EXPECT_EQ(p.afterRefresh, 1);
}

TEST(contStorico, ResizingMovesAndStretchesTheControlsByTheirAnchors)
{
    contStorico page;
    page.show();
    // The size is written as a base plus 100 by 50, so the expected rectangles show which controls
    // moved and which stretched.
    page.resize(1260 + 100, 719 + 50);
    EXPECT_EQ(page.grdEstrazioni()->geometry(), QRect(5, 25, 1070, 423));
    EXPECT_EQ(page.cntRiep()->geometry(), QRect(1085, 25, 270, 423));
    EXPECT_EQ(page.grdRitardatari()->geometry(), QRect(5, 475, 220, 289));
    EXPECT_EQ(page.grdGruppi11()->geometry(), QRect(395, 475, 540, 289));
    EXPECT_EQ(page.grdSomma()->geometry(), QRect(940, 554, 135, 95));
    EXPECT_EQ(page.cmdAggiornaEstrazioni()->geometry(), QRect(940, 717, 415, 47));
    EXPECT_EQ(page.lbl(0)->geometry(), QRect(5, 2, 250, 20));
    EXPECT_EQ(page.lbl(3)->geometry(), QRect(395, 455, 440, 20));
}

TEST(contStorico, AtTheLeastWindowSizeEveryCaptionAndEveryPrizeStaysReadable)
{
    Page p;
    p.page.show();
    const QSize designed = PageContainer::kDesignSize;
    const QSize least = PageLayout::LeastPageSize();
    // The sizes checked are the designed size, the least size, and the size halfway between them.
    for (const QSize size : {designed, least, (designed + least) / 2}) {
        p.page.resize(size);
        ASSERT_EQ(p.page.size(), size);
        const std::string where = PageLayout::Where(size);
        PageLayout::ExpectCaptionsFit(p.page);
        PageLayout::ExpectControlsApart(p.page);

        // Every column of the draws keeps room for its caption; the columns scroll where the
        // grid is narrower than they are, and only then.
        ArchiveGrid& grid = *p.page.grdEstrazioni();
        const QFontMetrics header(grid.horizontalHeader()->font());
        int total = 0;
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            const QString caption = grid.model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(header.horizontalAdvance(caption), grid.columnWidth(column)) << where << " " << column;
            total += grid.columnWidth(column);
        }
        // The scroll bar must appear exactly when the column widths add up to more than the
        // viewport. At the designed size the * columns fill it exactly.
        EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), total > grid.viewport()->width()) << where;
        if (size == designed) {
            EXPECT_EQ(total, grid.viewport()->width());
        }

        // Every prize row stands inside the table box, its text apart from the next row's.
        contRiepilogo& prizes = *p.page.cntRiep();
        const QRect box = prizes.rctVicite()->geometry();
        std::vector<QRect> texts;
        // Only labels whose centre lies inside rctVicite count. alignedRect places each text as
        // its label aligns it, and that text must stay in the box and apart from every other one.
        for (const QLabel* label : prizes.findChildren<QLabel*>()) {
            if (!box.contains(label->geometry().center()))
                continue;
            const QFontMetrics metrics(label->font());
            const QSize textSize(metrics.horizontalAdvance(label->text()), metrics.height());
            const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), textSize, label->geometry());
            EXPECT_TRUE(box.contains(text)) << where << " " << qPrintable(label->text());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << where;
            texts.push_back(text);
        }
        // The box is expected to hold 20 such labels at every size.
        EXPECT_EQ(texts.size(), 20u) << where;
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].intersects(texts[j])) << where << " " << i << " " << j;
    }
    // Back at the designed size, the prizes are laid out as designed.
    p.page.resize(PageContainer::kDesignSize);
    // After shrinking, the designed size must bring back the designed top and font pixel size.
    EXPECT_EQ(p.page.cntRiep()->lbl(1)->geometry().top(), 175);
    EXPECT_EQ(p.page.cntRiep()->lbl(1)->font().pixelSize(), 16);
}
