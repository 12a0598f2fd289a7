/*
 * Checks the light 55-number board: its counters and selected positions, single-number toggling by
 * mouse, how each number state paints, and the random colour given to each number. RecordedBoard
 * sizes the board to 300 x 155, which gives 11 x 5 cells of 27 x 30. It also appends every Action
 * (number, state) pair to events in order, so a test compares the whole sequence at once. Numbers
 * run 1 to 55 row by row, and the states seen in events are 1 selected, 0 free and -1 disabled.
 */
#include "ui/numbers55_light.h"

#include "support/colour_contrast.h"
#include "support/widget_events.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <utility>

using namespace WidgetEvents;

namespace {

using Events = QList<std::pair<qint64, qint64>>;

struct RecordedBoard {
    RecordedBoard()
    {
        // The grid ends at 297 x 150, so the strip beyond it is where the tests expect no paint
        // and no hits.
        board.resize(300, 155);  // cells of 27 x 30
        QObject::connect(&board, &NumberBoard::Action,
                         [this](qint64 number, qint64 state) { events.append({number, state}); });
    }
    Numbers55light board;
    Events events;
};

}  // namespace

TEST(Numbers55light, FreshBoardAndSelectedPositions)
{
    Numbers55light board;
    // A fresh board reads as 0 selected, 55 free and 0 disabled.
    EXPECT_EQ(board.GetNumeriStats(), QStringLiteral("0|55|0"));
    EXPECT_EQ(board.GetNumeroSelezionato(0), 0);
    EXPECT_EQ(board.GetNumeroSelezionato(1), 0);

    // The numbers are selected out of order on purpose.
    for (const qint64 n : {40, 5, 17})
        board.SelezionaNumero(n);
    const struct {
        qint64 position;
        qint64 number;
    } cases[] = {{0, 0}, {1, 5}, {2, 17}, {3, 40}, {4, 0}, {-1, 0}, {100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(board.GetNumeroSelezionato(c.position), c.number) << c.position;

    board.DisabilitaNumero(1);
    board.DisabilitaNumero(2);
    // Numbers 1 and 2 were free, so disabling them moves two from free to disabled: 3 selected, 55
    // - 5 = 50 free, 2 disabled.
    EXPECT_EQ(board.GetNumeriStats(), QStringLiteral("3|50|2"));
}

TEST(Numbers55light, ClicksToggleOneNumber)
{
    RecordedBoard r;
    // Two clicks in number 1's cell select it and then free it. A click on disabled 12, in row 2
    // column 1, reports -1 and leaves it disabled.
    Click(&r.board, QPointF(10, 10));
    Click(&r.board, QPointF(10, 10));
    r.board.DisabilitaNumero(12);
    Click(&r.board, QPointF(10, 40));
    EXPECT_EQ(r.events, (Events{{1, 1}, {1, 0}, {12, -1}}));
    // No stats call ran after the clicks, so the public counter still holds its initial 0.
    EXPECT_EQ(r.board.TotNumSelezionati, 0) << "counters change only in GetNumeriStats";
}

TEST(Numbers55light, ReleaseOnALineGoesLeftAndUp)
{
    const struct {
        QPointF at;
        Events expected;
    } cases[] = {
        {{27, 10}, {{1, 1}}},   {{10, 30}, {{1, 1}}},   {{297, 150}, {{55, 1}}},
        {{298, 10}, {}},        {{10, 151}, {}},        {{-1, 10}, {}},
    };
    // A point on the line x = 27 or y = 30 counts for the cell to its left or above. (297, 150) on
    // the far edges is still 55, and points past the grid or at negative x hit nothing.
    for (const auto& c : cases) {
        RecordedBoard r;
        Click(&r.board, c.at);
        EXPECT_EQ(r.events, c.expected) << c.at.x() << "," << c.at.y();
    }
}

TEST(Numbers55light, PressOnOneNumberReleasedOnAnother)
{
    RecordedBoard r;
    Press(&r.board, QPointF(10, 10));
    Release(&r.board, QPointF(40, 10));
    // The cell under the release decides the number, so only 2 is reported although the press was
    // on 1.
    EXPECT_EQ(r.events, (Events{{2, 1}}));
}

TEST(Numbers55light, SelectedNumbersTakeTheirOwnColours)
{
    Numbers55light board;
    board.resize(300, 155);
    // ColorBackNumeri is indexed by number and fills the cell of a selected number.
    board.ColorBackNumeri[1] = QColor(QRgb(0x112233));
    board.ColorBackNumeri[55] = QColor(QRgb(0x445566));
    board.SelezionaNumero(1);
    board.SelezionaNumero(55);
    board.DisabilitaNumero(2);
    const QImage image = Render(&board);
    // (272, 122) lies in column 11, row 5, so it is number 55. (29, 2) is in disabled 2 and (56,
    // 2) in free 3. (54, 10) sits on the line between 2 and 3. (298, 50) and (50, 151) fall
    // outside the grid.
    EXPECT_EQ(Pixel(image, 2, 2), 0x112233u);
    EXPECT_EQ(Pixel(image, 272, 122), 0x445566u);
    EXPECT_EQ(Pixel(image, 29, 2), 0xC0C0C0u);
    EXPECT_EQ(Pixel(image, 56, 2), 0xFFFFFFu);
    EXPECT_EQ(Pixel(image, 54, 10), 0x0D6FDFu) << "outline of a free number";
    EXPECT_EQ(Pixel(image, 298, 50), 0xFF00FFu);
    EXPECT_EQ(Pixel(image, 50, 151), 0xFF00FFu);

    board.Numeri[1] = 0;
    // Painting reads Numeri directly, so writing a state there bypasses the selection calls and
    // still shows up.
    EXPECT_EQ(Pixel(Render(&board), 2, 2), 0xFFFFFFu) << "a direct write shows at the next paint";
}

TEST(Numbers55light, RandomColoursAreOpaqueAndVaried)
{
    Numbers55light board;
    QList<QRgb> distinct;
    for (qint64 n = 1; n <= 55; ++n) {
        EXPECT_EQ(board.ColorBackNumeri[n].alpha(), 255);
        if (!distinct.contains(board.ColorBackNumeri[n].rgb()))
            distinct.append(board.ColorBackNumeri[n].rgb());
    }
    // At least 51 of the 55 colours must differ, which allows a few repeats.
    EXPECT_GT(distinct.size(), 50);
}

// The colours a board draws show on white, as chart lines and behind the white numbers,
// and are no greys; they differ from number to number and from board to board.
TEST(Numbers55light, RandomColoursShowOnWhite)
{
    QSet<QRgb> everyColour;
    for (int boards = 0; boards < 40; ++boards) {
        const Numbers55light board;
        QSet<QRgb> colours;
        for (qint64 n = 1; n <= 55; ++n) {
            const QColor colour = board.ColorBackNumeri[n];
            // A ratio of at least 3 against near-white is required, and the spread of at least 64
            // between the largest and smallest channel rules out greys.
            ASSERT_GE(ColourContrast::Ratio(colour, QColor(QRgb(0xFFFFFE))), 3.0) << colour.name().toStdString();
            ASSERT_GE(std::max({colour.red(), colour.green(), colour.blue()}) -
                          std::min({colour.red(), colour.green(), colour.blue()}),
                      64)
                << colour.name().toStdString();
            colours.insert(colour.rgb());
        }
        EXPECT_GE(colours.size(), 45);
        everyColour.unite(colours);
    }
    // Forty boards draw 2200 colours, and at least 1000 of them must be distinct, so boards do not
    // repeat one palette.
    EXPECT_GE(everyColour.size(), 1000);
}
