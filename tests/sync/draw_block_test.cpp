/*
 * Checks the parsing of draw pages. DrawPage cuts a page into pieces at each marker. DrawBlock
 * turns one piece into a dated draw of five sorted numbers and five sorted extras, or into a
 * BlockError with a reason. ComputeDrawStats derives a draw's statistics from its five numbers.
 * The block helper shapes pieces as a cut page leaves them, so each test varies only the date
 * text, the number cells or the extra cells.
 */
#include "sync/draw_block.h"
#include "sync/draw_page.h"
#include "sync/draw_stats.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// A block as the page shows it after the draw marker.
QString block(const QString& when, const QStringList& numbers, const QStringList& extras = {})
{
    // Opens with the tail of the marker's tag, then the first cell with the date and time.
    QString text = QStringLiteral("\"><span>Sabato</span> %1</span></td>").arg(when);
    for (const QString& n : numbers)
        text += QStringLiteral("\n  <TD>%1</td>").arg(n);
    for (const QString& e : extras)
        text += QStringLiteral("<td><span style=\"color:#088796\">%1</span></td>").arg(e);
    // A block with extra cells ends its row and goes on to the next row's opening; one
    // without them is six pieces: its last number cell runs to the end of its row.
    if (extras.isEmpty())
        return numbers.isEmpty() ? text : text.chopped(5) + QStringLiteral("</TR>");
    return text + QStringLiteral("</tr><tr><td class=\"");
}

// Not sorted: Parse must give them back as 2, 3, 14, 30, 50.
const QStringList kNumbers = {QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("50"),
                              QStringLiteral("14"), QStringLiteral("3")};
// Also unsorted; expected back as 1, 9, 10, 40, 55.
const QStringList kExtras = {QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("9"),
                             QStringLiteral("10"), QStringLiteral("40")};

}  // namespace

TEST(DrawPage, CutsAtEveryMarkerKeepingHeadAndTail)
{
    // A page with no marker is refused as a whole rather than returned as one piece.
    EXPECT_FALSE(DrawPage::CutIntoBlocks(QStringLiteral("<html>no draws</html>")).has_value());
    // The marker is the class name itself, so the head keeps "<td class=\"" and the next piece
    // starts with "\">", the opening that block gives its text.
    const auto one = DrawPage::CutIntoBlocks(QStringLiteral("head<td class=\"testo_arancione\">a</td>tail"));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(*one, (QStringList{QStringLiteral("head<td class=\""), QStringLiteral("\">a</td>tail")}));
    // Three markers give four pieces; the last two are empty because two markers touch and one
    // ends the text.
    const auto many = DrawPage::CutIntoBlocks(QStringLiteral("h testo_aranciones1testo_arancionetesto_arancione"));
    ASSERT_TRUE(many.has_value());
    EXPECT_EQ(*many, (QStringList{QStringLiteral("h "), QStringLiteral("s1"), QString(), QString()}));
}

TEST(DrawBlock, MonthNamesInAnyCase)
{
    EXPECT_EQ(DrawBlock::MeseToNumero(QStringLiteral("gennaio")), 1);
    EXPECT_EQ(DrawBlock::MeseToNumero(QStringLiteral("Febbraio")), 2);
    EXPECT_EQ(DrawBlock::MeseToNumero(QStringLiteral("FEBBRAIO")), 2);
    EXPECT_EQ(DrawBlock::MeseToNumero(QStringLiteral("dicembre")), 12);
    // A shortened name is not matched as a prefix; it and an empty name both give 0.
    EXPECT_EQ(DrawBlock::MeseToNumero(QStringLiteral("febbr")), 0);
    EXPECT_EQ(DrawBlock::MeseToNumero(QString()), 0);
}

TEST(DrawBlock, ParsesDateTimeNumbersAndExtras)
{
    // Runs of several spaces and an upper-case month are accepted.
    const auto parsed = DrawBlock::Parse(block(QStringLiteral("15   FEBBRAIO  2024 ore 9:05"), kNumbers, kExtras));
    ASSERT_TRUE(std::holds_alternative<ParsedDraw>(parsed)) << std::get<BlockError>(parsed).reason.toStdString();
    const ParsedDraw& draw = std::get<ParsedDraw>(parsed);
    EXPECT_EQ(draw.date, QDate(2024, 2, 15));
    EXPECT_EQ(draw.Year(), 2024);
    // The one-digit hour is stored with two digits and seconds.
    EXPECT_EQ(draw.StoredTime(), QStringLiteral("09:05:00"));
    EXPECT_EQ(draw.DateTime(), QDateTime(QDate(2024, 2, 15), QTime(9, 5)));
    // Both rows come back sorted, whatever order their cells had.
    EXPECT_EQ(draw.numbers, (std::array<qint64, 5>{2, 3, 14, 30, 50}));
    EXPECT_EQ(draw.extras, (std::array<qint64, 5>{1, 9, 10, 40, 55}));
}

TEST(DrawBlock, BlockWithoutExtraCellsGetsZeros)
{
    const auto parsed = DrawBlock::Parse(block(QStringLiteral("1 marzo 2023 ore 20:30"), kNumbers));
    ASSERT_TRUE(std::holds_alternative<ParsedDraw>(parsed));
    const ParsedDraw& draw = std::get<ParsedDraw>(parsed);
    EXPECT_EQ(draw.StoredTime(), QStringLiteral("20:30:00"));
    // Missing extra cells are not an error; all five extras read as 0.
    EXPECT_EQ(draw.extras, (std::array<qint64, 5>{0, 0, 0, 0, 0}));
}

TEST(DrawBlock, RefusesBadBlocksBeforeAnythingIsWritten)
{
    const QStringList fourNumbers = kNumbers.mid(0, 4);
    const QStringList repeated = {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("5"),
                                  QStringLiteral("6"), QStringLiteral("7")};
    const QStringList outOfRange = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("5"),
                                    QStringLiteral("6"), QStringLiteral("7")};
    const QStringList tooHigh = {QStringLiteral("56"), QStringLiteral("2"), QStringLiteral("5"),
                                 QStringLiteral("6"), QStringLiteral("7")};
    const QStringList notANumber = {QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("5"),
                                    QStringLiteral("6"), QStringLiteral("7")};
    const QString whole = block(QStringLiteral("15 febbraio 2024 ore 20:30"), kNumbers, kExtras);
    const QString withoutExtras = block(QStringLiteral("15 febbraio 2024 ore 20:30"),
                                        {QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("50"),
                                         QStringLiteral("3"), QStringLiteral("14")});
    struct Case {
        const char* name;
        QString text;
    };
    // The first four cases cut a valid block short. withoutExtras ends with 14, so the first cut
    // keeps only its "1", the second stops just before "</TR>", the third keeps the "4" of the
    // extra 40, and the "+ 4" of the fourth keeps "</tr" without its ">". Among the date cases a
    // one-digit minute is refused, though a one-digit hour passes elsewhere. The repeated and
    // tooHigh lists also serve as bad extras.
    const Case cases[] = {
        // Cut short: the cells that are there would read as another draw.
        {"cut inside the fifth number", withoutExtras.left(withoutExtras.lastIndexOf(QStringLiteral("14")) + 1)},
        {"cut after the fifth number", withoutExtras.left(withoutExtras.indexOf(QStringLiteral("</TR>")))},
        {"cut inside the fifth extra", whole.left(whole.lastIndexOf(QStringLiteral("40")) + 1)},
        {"cut before the row ends", whole.left(whole.indexOf(QStringLiteral("</tr>")) + 4)},
        {"unknown month", block(QStringLiteral("15 febbr 2024 ore 20:30"), kNumbers)},
        {"no such day", block(QStringLiteral("30 febbraio 2024 ore 20:30"), kNumbers)},
        {"day not a number", block(QStringLiteral("xx febbraio 2024 ore 20:30"), kNumbers)},
        {"two-digit year", block(QStringLiteral("15 febbraio 24 ore 20:30"), kNumbers)},
        {"hour 24", block(QStringLiteral("15 febbraio 2024 ore 24:00"), kNumbers)},
        {"minute 60", block(QStringLiteral("15 febbraio 2024 ore 20:60"), kNumbers)},
        {"one-digit minute", block(QStringLiteral("15 febbraio 2024 ore 20:5"), kNumbers)},
        {"no time", block(QStringLiteral("15 febbraio 2024"), kNumbers)},
        {"no blank in first cell", QStringLiteral("nothing</td>")},
        {"four numbers", block(QStringLiteral("15 febbraio 2024 ore 20:30"), fourNumbers)},
        {"repeated number", block(QStringLiteral("15 febbraio 2024 ore 20:30"), repeated)},
        {"number 0", block(QStringLiteral("15 febbraio 2024 ore 20:30"), outOfRange)},
        {"number 56", block(QStringLiteral("15 febbraio 2024 ore 20:30"), tooHigh)},
        {"number not a number", block(QStringLiteral("15 febbraio 2024 ore 20:30"), notANumber)},
        {"three extras", block(QStringLiteral("15 febbraio 2024 ore 20:30"), kNumbers, kExtras.mid(0, 3))},
        {"repeated extra", block(QStringLiteral("15 febbraio 2024 ore 20:30"), kNumbers, repeated)},
        {"extra 56", block(QStringLiteral("15 febbraio 2024 ore 20:30"), kNumbers, tooHigh)},
    };
    for (const Case& c : cases) {
        const auto parsed = DrawBlock::Parse(c.text);
        // Every case must be refused with a reason that is not empty.
        ASSERT_TRUE(std::holds_alternative<BlockError>(parsed)) << c.name;
        EXPECT_FALSE(std::get<BlockError>(parsed).reason.isEmpty()) << c.name;
    }
    // The cut inside the fifth number must be reported as an incomplete row, not as a bad number.
    EXPECT_EQ(std::get<BlockError>(DrawBlock::Parse(cases[0].text)).reason,
              QStringLiteral("riga incompleta (manca la fine della riga)"));
}

TEST(DrawBlock, NumbersAreReadFromAllTheirLeadingDigits)
{
    // Only the run of digits at the start of a cell is read: leading zeros and trailing text are
    // accepted, but a run too long for qint64 is refused. The wrapping case is 2^64 + 1, which
    // modulo 2^64 is 1 and, with 2, 3, 4 and 6, would form a valid draw; only an overflow check
    // refuses it.
    const struct {
        const char* name;
        QStringList numbers;
        std::optional<std::array<qint64, 5>> expected;  // none: refused
    } cases[] = {
        {"leading zeros", {"05", "0000000012", "007", "40", "41"}, std::array<qint64, 5>{5, 7, 12, 40, 41}},
        {"text after the digits", {"5x", "12 ", "7</b>", "40", "41"}, std::array<qint64, 5>{5, 7, 12, 40, 41}},
        {"more digits than fit", {"99999999999999999999", "2", "3", "4", "5"}, std::nullopt},
        {"digits whose value wraps to a valid one", {"18446744073709551617", "2", "3", "4", "6"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = DrawBlock::Parse(block(QStringLiteral("15 febbraio 2024 ore 20:30"), c.numbers, kExtras));
        if (c.expected) {
            ASSERT_TRUE(std::holds_alternative<ParsedDraw>(parsed)) << c.name;
            EXPECT_EQ(std::get<ParsedDraw>(parsed).numbers, *c.expected) << c.name;
        } else {
            EXPECT_TRUE(std::holds_alternative<BlockError>(parsed)) << c.name;
        }
    }
    // The same overflow rule holds for the extra cells.
    const auto extras = DrawBlock::Parse(block(QStringLiteral("15 febbraio 2024 ore 20:30"), kNumbers,
                                               {"01", "2", "3", "4", "99999999999999999999"}));
    EXPECT_TRUE(std::holds_alternative<BlockError>(extras));
}

TEST(DrawBlock, FirstCellTakesTheFormsRealPagesUse)
{
    const QString nbsp(QChar(0x00A0));
    // Each form must yield the same date and time as plain text: a "1°" day, a zero-padded day,
    // U+00A0 spaces, single or doubled "&nbsp;" entities, and tabs or newlines among blanks.
    const struct {
        const char* name;
        QString when;
        QDateTime expected;
    } cases[] = {
        {"first of the month written 1°", QStringLiteral("1° marzo 2024 ore 20:30"), QDateTime(QDate(2024, 3, 1), QTime(20, 30))},
        {"day with a leading zero", QStringLiteral("01 marzo 2024 ore 9:05"), QDateTime(QDate(2024, 3, 1), QTime(9, 5))},
        {"non-breaking spaces", QStringLiteral("2 marzo 2024 ore 20:30").replace(QLatin1Char(' '), nbsp), QDateTime(QDate(2024, 3, 2), QTime(20, 30))},
        {"&nbsp; entities", QStringLiteral("3&nbsp;marzo&nbsp;2024 ore&nbsp;&nbsp;20:30"), QDateTime(QDate(2024, 3, 3), QTime(20, 30))},
        {"a long run of blanks", QStringLiteral("4     marzo\t2024 \n ore      20:30"), QDateTime(QDate(2024, 3, 4), QTime(20, 30))},
    };
    for (const auto& c : cases) {
        const auto when = DrawBlock::ParseDateTime(block(c.when, kNumbers));
        ASSERT_TRUE(std::holds_alternative<QDateTime>(when)) << c.name << ": " << std::get<BlockError>(when).reason.toStdString();
        EXPECT_EQ(std::get<QDateTime>(when), c.expected) << c.name;
    }
}

TEST(DrawBlock, DateTimeAloneIgnoresTheNumbers)
{
    // With no numbers, block returns the first cell alone, which ParseDateTime still reads.
    const auto when = DrawBlock::ParseDateTime(block(QStringLiteral("31 Dicembre 2023 ore 23:59"), {}));
    ASSERT_TRUE(std::holds_alternative<QDateTime>(when));
    EXPECT_EQ(std::get<QDateTime>(when), QDateTime(QDate(2023, 12, 31), QTime(23, 59)));
}

TEST(DrawStats, ComputedFromTheFiveNumbers)
{
    // Consecutive counts neighbouring pairs one apart, so 3, 4, 5, 30, 31 gives 3; the midpoint is
    // (smallest gap + largest gap) / 2 rounded down, as (1 + 20) / 2 = 10 in the first case and (1
    // + 51) / 2 = 26 in the last.
    struct Case {
        std::array<qint64, 5> numbers;
        DrawStats expected;
    };
    // ranges, even, odd, consecutive, sum, smallest gap, largest gap, midpoint
    const Case cases[] = {
        {{2, 3, 14, 30, 50}, {{2, 1, 1, 0, 1}, 4, 1, 1, 99, 1, 20, 10}},
        {{5, 6, 7, 8, 9}, {{5, 0, 0, 0, 0}, 2, 3, 4, 35, 1, 1, 1}},
        {{3, 4, 5, 30, 31}, {{3, 0, 2, 0, 0}, 2, 3, 3, 73, 1, 25, 13}},
        {{10, 12, 19, 21, 23}, {{1, 3, 1, 0, 0}, 2, 3, 0, 85, 2, 7, 4}},
        {{11, 22, 33, 44, 55}, {{1, 1, 1, 1, 1}, 2, 3, 0, 165, 11, 11, 11}},
        {{1, 12, 23, 34, 45}, {{1, 1, 1, 1, 1}, 2, 3, 0, 115, 11, 11, 11}},
        {{1, 2, 3, 54, 55}, {{3, 0, 0, 0, 2}, 2, 3, 3, 115, 1, 51, 26}},
    };
    // The cases 11, 22, 33, 44, 55 and 1, 12, 23, 34, 45 each put one number in every range, so
    // the ranges run 1–11, 12–22, 23–33, 34–44 and 45–55; in the first case 2 and 3 fill the first
    // range, and 14, 30 and 50 one each of the second, third and fifth.
    for (const Case& c : cases)
        EXPECT_EQ(ComputeDrawStats(c.numbers), c.expected) << c.numbers[0] << " " << c.numbers[4];
}
