/*
 * Checks the full 55-number board and the layout functions it relies on. Numbers55Layout divides a
 * widget into a 13 x 7 grid of 1-based cells: columns 2 to 12 and rows 2 to 6 hold numbers 1 to
 * 55, and the outer ring holds selectors. HitCells turns a point into every cell it touches, and
 * SelectorNumbers lists the numbers a selector acts on, in order and with repeats. State calls on
 * Numbers55 raise no Action, while a click raises one Action per step. RecordedBoard defaults to
 * 522 x 282, which makes each cell 40 x 40.
 */
#include "ui/numbers55.h"
#include "ui/numbers55_layout.h"

#include "common/debug_log.h"
#include "support/widget_events.h"

#include <gtest/gtest.h>

#include <utility>

using namespace WidgetEvents;
using Numbers55Layout::Cell;

namespace {

using Events = QList<std::pair<qint64, qint64>>;

struct RecordedBoard {
    explicit RecordedBoard(QSize size = QSize(522, 282))
    {
        board.resize(size);
        QObject::connect(&board, &NumberBoard::Action,
                         [this](qint64 number, qint64 state) { events.append({number, state}); });
    }
    // GetNumeriSelezionati always starts with a 0, which is dropped here.
    QList<qint64> SelectedNumbers() const { return board.GetNumeriSelezionati().mid(1); }

    Numbers55 board;
    Events events;
};

// Both ends are included, and the list is empty when from > to.
QList<qint64> Range(qint64 from, qint64 to)
{
    QList<qint64> numbers;
    for (qint64 n = from; n <= to; ++n)
        numbers.append(n);
    return numbers;
}

}  // namespace

TEST(Numbers55Layout, CellsOfTheBuildersBoard)
{
    // Width and height are split by 13 and 7 and rounded down: 384 / 13 = 29.5 gives 29, and 215 /
    // 7 ≈ 30.7 gives 30.
    EXPECT_EQ(Numbers55Layout::CellWidth(384), 29);
    EXPECT_EQ(Numbers55Layout::CellHeight(215), 30);
    EXPECT_EQ(Numbers55Layout::CellWidth(522), 40);
    EXPECT_EQ(Numbers55Layout::CellHeight(282), 40);

    // Number = (row - 2) * 11 + (column - 1). For example, (12, 6) gives 4 * 11 + 11 = 55.
    EXPECT_EQ(Numbers55Layout::NumberAt({2, 2}), 1);
    EXPECT_EQ(Numbers55Layout::NumberAt({12, 2}), 11);
    EXPECT_EQ(Numbers55Layout::NumberAt({2, 3}), 12);
    EXPECT_EQ(Numbers55Layout::NumberAt({12, 6}), 55);
    // Every ring cell, corners included, gives 0.
    for (const Cell selector : {Cell{1, 1}, Cell{2, 1}, Cell{1, 2}, Cell{13, 4}, Cell{7, 7}, Cell{13, 7}})
        EXPECT_EQ(Numbers55Layout::NumberAt(selector), 0);
}

TEST(Numbers55Layout, HitTestIncludesBothBoundsInVisitingOrder)
{
    const struct {
        qreal x;
        qreal y;
        QList<Cell> expected;
    } cases[] = {
        {60, 60, {{2, 2}}},
        {40, 60, {{1, 2}, {2, 2}}},
        {40, 40, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {480, 240, {{12, 6}, {12, 7}, {13, 6}, {13, 7}}},
        {520, 280, {{13, 7}}},
        {521, 100, {}},
        {-1, 60, {}},
        {60, 281, {}},
    };
    for (const auto& c : cases) {
        const QList<Cell> hit = Numbers55Layout::HitCells(c.x, c.y, 40, 40);
        EXPECT_EQ(hit, c.expected) << c.x << "," << c.y;
    }
}

TEST(Numbers55Layout, SelectorLists)
{
    const struct {
        Cell cell;
        QList<qint64> expected;
    } cases[] = {
        {{2, 1}, {1, 12, 23, 34, 45}},
        {{2, 7}, {1, 12, 23, 34, 45}},
        {{12, 1}, {11, 22, 33, 44, 55}},
        {{1, 2}, Range(1, 11)},
        {{1, 6}, Range(45, 55)},
        {{1, 1}, {1, 13, 25, 37, 49}},
        {{1, 7}, {45, 35, 25, 15, 5}},
        {{13, 1}, {11, 21, 31, 41, 51}},
        {{13, 7}, {55, 43, 31, 19, 7}},
        {{13, 2}, Range(1, 11) + Range(45, 55) + QList<qint64>{1, 12, 23, 34, 45, 11, 22, 33, 44}},
        {{13, 5}, Range(13, 21) + Range(35, 43) + QList<qint64>{13, 24, 35, 21, 32}},
        {{13, 4}, Range(25, 31) + Range(25, 31) + QList<qint64>{25}},
        {{5, 4}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Numbers55Layout::SelectorNumbers(c.cell), c.expected) << c.cell.column << "," << c.cell.row;
    // Rows 2 and 6 on the right both give the outer frame.
    EXPECT_EQ(Numbers55Layout::SelectorNumbers({13, 6}), Numbers55Layout::SelectorNumbers({13, 2}));
    // Row 3 gives the inner frame, matching row 5's 9 + 9 + 5 = 23 entries.
    EXPECT_EQ(Numbers55Layout::SelectorNumbers({13, 3}).size(), 23);
}

TEST(Numbers55, FreshBoardAndStateOperations)
{
    Numbers55 board;
    EXPECT_EQ(board.GetNumeriStats(), QStringLiteral("0|55|0"));
    // An empty selection still holds the leading 0.
    EXPECT_EQ(board.GetNumeriSelezionati(), QList<qint64>{0});

    int actions = 0;
    QObject::connect(&board, &NumberBoard::Action, [&actions](qint64, qint64) { ++actions; });
    for (const qint64 n : {5, 17, 40, 3, 9})
        board.SelezionaNumero(n);
    board.DisabilitaNumero(3);
    board.DisabilitaNumero(9);
    // 3 and 9 were selected and are now disabled, so only 5, 17 and 40 remain.
    EXPECT_EQ(board.GetNumeriSelezionati(), (QList<qint64>{0, 5, 17, 40}));
    EXPECT_EQ(board.GetNumeriStats(), QStringLiteral("3|50|2"));
    EXPECT_EQ(board.TotNumSelezionati, 3);
    EXPECT_EQ(board.TotNumNonSelezionati, 50);
    EXPECT_EQ(board.TotNumDisabilitati, 2);

    board.SelezionaNumero(3);
    // The selection calls just write the state: a disabled 3 becomes selected, AbilitaNumero on
    // that selected 3 frees it, and DeselezionaNumero frees disabled 9.
    EXPECT_EQ(board.Numeri[3], 1) << "selecting ignores the disabled state";
    board.AbilitaNumero(3);
    board.DeselezionaNumero(9);
    EXPECT_EQ(board.Numeri[3], 0);
    EXPECT_EQ(board.Numeri[9], 0);
    EXPECT_EQ(board.TotNumSelezionati, 3) << "counters change only in GetNumeriStats";
    // None of these calls fired Action.
    EXPECT_EQ(actions, 0);
}

TEST(Numbers55, NumbersOutsideTheBoardAreIgnored)
{
    Numbers55 board;
    DebugLogCapture log;
    for (const qint64 n : {0, -1, 56, 1000})
        board.SelezionaNumero(n);
    board.DisabilitaNumero(56);
    EXPECT_EQ(board.Numeri[0], 0);
    EXPECT_EQ(board.GetNumeriStats(), QStringLiteral("0|55|0"));
    EXPECT_EQ(log.lines().size(), 5);
    EXPECT_TRUE(log.contains(QStringLiteral("Numbers55.SelezionaNumero - ")));
}

TEST(Numbers55, ClickingANumberTogglesItAndDisabledStays)
{
    RecordedBoard r;
    // (60, 60) is cell (2, 2), number 1, and (100, 60) is cell (3, 2), number 2.
    Click(&r.board, QPointF(60, 60));
    Click(&r.board, QPointF(60, 60));
    r.board.DisabilitaNumero(2);
    Click(&r.board, QPointF(100, 60));
    EXPECT_EQ(r.events, (Events{{1, 1}, {1, 0}, {2, -1}}));
    EXPECT_EQ(r.board.Numeri[2], -1);
}

TEST(Numbers55, RowButtonSkipsDisabledAndReselectsSelected)
{
    RecordedBoard r;
    r.board.SelezionaNumero(3);
    r.board.DisabilitaNumero(5);
    // (20, 60) is the selector left of row 2. It raises one event per number 1..11 except disabled
    // 5. It still reports 3 as selected, although 3 already was.
    Click(&r.board, QPointF(20, 60));
    Events expected;
    for (const qint64 n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11})
        expected.append({n, 1});
    EXPECT_EQ(r.events, expected);
    EXPECT_EQ(r.board.Numeri[5], -1);
}

TEST(Numbers55, FrameButtonsRaiseOneEventPerStep)
{
    const struct {
        QPointF at;
        int events;
        int selected;
    } cases[] = {{{500, 60}, 31, 28}, {{500, 100}, 23, 20}, {{500, 140}, 15, 7}, {{500, 220}, 31, 28}};
    for (const auto& c : cases) {
        RecordedBoard r;
        Click(&r.board, c.at);
        EXPECT_EQ(r.events.size(), c.events);
        EXPECT_EQ(r.SelectedNumbers().size(), c.selected);
    }
}

TEST(Numbers55, ReleaseOnLinesActsOnEveryCellHit)
{
    RecordedBoard r;
    // (40, 60) hits the row 2 selector, which selects 1..11, and then cell (2, 2), which toggles 1
    // back off: 12 events, 2..11 left selected.
    Click(&r.board, QPointF(40, 60));
    EXPECT_EQ(r.events.size(), 12);
    EXPECT_EQ(r.events.last(), (std::pair<qint64, qint64>(1, 0)));
    EXPECT_EQ(r.SelectedNumbers(), Range(2, 11));

    RecordedBoard corner;
    // The corner point hits the diagonal (5), the row (11), the column (5) and then number 1 (1),
    // so 22 events. The diagonal leaves 13 selected.
    Click(&corner.board, QPointF(40, 40));
    EXPECT_EQ(corner.events.size(), 5 + 11 + 5 + 1);
    EXPECT_EQ(corner.events.last(), (std::pair<qint64, qint64>(1, 0)));
    EXPECT_EQ(corner.board.Numeri[13], 1);

    RecordedBoard last;
    Click(&last.board, QPointF(480, 240));
    // At the grid's inner corner by 55, only 55 reacts.
    EXPECT_EQ(last.events, (Events{{55, 1}}));

    RecordedBoard outside;
    Click(&outside.board, QPointF(521, 100));
    Click(&outside.board, QPointF(-1, 60));
    EXPECT_TRUE(outside.events.isEmpty());
}

TEST(Numbers55, PaintsTheBuildersBoard)
{
    Numbers55 board;
    // 384 x 215 gives 29 x 30 cells, so the number grid starts at (29, 30).
    board.resize(384, 215);
    board.ColorBorderSel = QColor(QRgb(0xFF0000));
    board.SelezionaNumero(2);
    board.DisabilitaNumero(3);
    const QImage image = Render(&board);
    // Number 1 free at (29, 30), 2 selected at (58, 30), 3 disabled at (87, 30); cells 29 x 30.
    EXPECT_EQ(Pixel(image, 31, 32), 0xFFFFFFu);
    EXPECT_EQ(Pixel(image, 29, 45), 0x0F7FFEu);
    EXPECT_EQ(Pixel(image, 60, 32), 0x0D6FDFu);
    EXPECT_EQ(Pixel(image, 58, 45), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 89, 32), 0xC0C0C0u);
    // The arrow of row 2 runs from (8, 44) to (19, 44) on its blue button.
    EXPECT_EQ(Pixel(image, 12, 44), 0xFFFFFEu);
    EXPECT_EQ(Pixel(image, 12, 40), 0x0F7FFEu);
    // The grid covers 378 x 211; the rest is not painted.
    EXPECT_EQ(Pixel(image, 377, 100), 0xFFFFFFu);
    EXPECT_EQ(Pixel(image, 378, 100), 0xFF00FFu);
    EXPECT_EQ(Pixel(image, 100, 211), 0xFF00FFu);
}
