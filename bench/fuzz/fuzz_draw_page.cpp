// The downloaded draw-archive page: cut at every draw marker, each block read as the import
// reads it. A block is refused or gives a draw that can be stored as it stands, and a block
// that gives a draw, cut anywhere before the end of its row, gives none.
#include "fuzz_support.h"

#include "sync/draw_block.h"
#include "sync/draw_import.h"
#include "sync/draw_page.h"

#include <algorithm>
#include <variant>

namespace {

bool AscendingIn1To55(const std::array<qint64, 5>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 1 || values[i] > 55 || (i > 0 && values[i] <= values[i - 1]))
            return false;
    }
    return true;
}

bool NoExtras(const std::array<qint64, 5>& extras)
{
    for (qint64 e : extras) {
        if (e != 0)
            return false;
    }
    return true;
}

// A download that stopped early can end a block anywhere: what is left of the draw's row is
// never read as a draw (cut after the first digit of its fifth number, it would read as
// another draw). Long blocks are cut at a few hundred places spread over the row.
void CheckCutsAreRefused(const QString& block)
{
    const qsizetype rowEnd = block.indexOf(QLatin1String("</tr>"), 0, Qt::CaseInsensitive);
    Fuzz::Require(rowEnd >= 0, "a block read as a draw ends its row");
    const qsizetype cuts = rowEnd + 5;  // a cut inside "</tr>" leaves the row without its end
    const qsizetype step = std::max<qsizetype>(1, cuts / 300);
    for (qsizetype cut = 0; cut < cuts; cut += step) {
        Fuzz::Require(!std::holds_alternative<ParsedDraw>(DrawBlock::Parse(block.left(cut))),
                      "a block cut before the end of its row gives no draw");
    }
}

void CheckDraw(const ParsedDraw& draw, const std::variant<QDateTime, BlockError>& when)
{
    Fuzz::Require(std::holds_alternative<QDateTime>(when), "a draw read from a block has its date and time");
    Fuzz::Require(draw.date.isValid(), "a draw's date is a calendar date");
    Fuzz::Require(draw.hour >= 0 && draw.hour <= 23 && draw.minute >= 0 && draw.minute <= 59,
                  "a draw's time is a time of day");
    Fuzz::Require(draw.DateTime() == std::get<QDateTime>(when), "a draw has the date and time of its block");
    Fuzz::Require(AscendingIn1To55(draw.numbers), "a draw's numbers are five distinct numbers in 1..55, ascending");
    Fuzz::Require(NoExtras(draw.extras) || AscendingIn1To55(draw.extras),
                  "a draw's extra numbers are absent or five distinct numbers in 1..55, ascending");
    Fuzz::Require(draw.StoredTime().size() == 8, "a draw's stored time is HH:MM:SS");
    Fuzz::Require(!DrawLogText(draw.DateTime()).isEmpty(), "a draw has a log text");

    // The page the seed tool and the tests compose from a draw reads back as that draw.
    if (NoExtras(draw.extras))
        return;
    const std::optional<QStringList> again = DrawPage::CutIntoBlocks(DrawPage::Compose({draw}));
    Fuzz::Require(again && again->size() == 2, "a composed page holds one block");
    const auto reread = DrawBlock::Parse(again->at(1));
    const ParsedDraw* same = std::get_if<ParsedDraw>(&reread);
    Fuzz::Require(same && same->DateTime() == draw.DateTime() && same->numbers == draw.numbers &&
                      same->extras == draw.extras,
                  "a composed draw reads back unchanged");
    CheckCutsAreRefused(again->at(1));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDebugLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString page = Fuzz::Text(data, size);
    const std::optional<QStringList> blocks = DrawPage::CutIntoBlocks(page);
    const bool marked = page.contains(QLatin1String(DrawPage::kDrawMarker));
    Fuzz::Require(blocks.has_value() == marked, "a page is cut exactly when it holds a draw marker");
    if (!blocks)
        return 0;
    Fuzz::Require(blocks->size() >= 2, "a page with a marker has a head and a block");
    for (qsizetype k = 1; k < blocks->size(); ++k) {
        const QString& block = blocks->at(k);
        const auto when = DrawBlock::ParseDateTime(block);
        if (const QDateTime* at = std::get_if<QDateTime>(&when))
            Fuzz::Require(at->isValid(), "a block's date and time are valid");
        const auto parsed = DrawBlock::Parse(block);
        if (const ParsedDraw* draw = std::get_if<ParsedDraw>(&parsed)) {
            CheckDraw(*draw, when);
            CheckCutsAreRefused(block);
        } else {
            Fuzz::Require(!std::get<BlockError>(parsed).reason.isEmpty(), "a refused block says why");
        }
    }
    return 0;
}
