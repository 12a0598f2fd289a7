/*
 * Draws the small 11 x 5 board and toggles the number under a left-button release. Cells count
 * from 0 here, so column c and row r hold c + 1 + 11 * r. A selected number is filled with its own
 * entry of ColorBackNumeri. The constructor fills those entries with random colours from
 * colourOnWhite. There are no selector cells, and a click toggles at most one number.
 */
#include "ui/numbers55_light.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kColumns = 11;
constexpr int kRows = 5;

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(const QColor& colour)
{
    // This is the standard sRGB linearisation: the straight segment applies below 0.04045, the 2.4
    // power curve above it.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// A random colour that shows on white, as a chart line and as the fill behind the board's
// white number: dark enough for a contrast above 3 to 1 with white, and no grey (its channels
// at least 64 apart), so that it stands apart from a chart's dark grey lines.
QColor colourOnWhite(QRandomGenerator& random)
{
    // Contrast with white is 1.05 / (L + 0.05), so a ratio of at least 3.1 needs L ≤ 1.05 / 3.1 -
    // 0.05, about 0.289.
    constexpr double kMostLuminance = 1.05 / 3.1 - 0.05;
    constexpr int kLeastChroma = 64;
    // Colours are drawn until one passes both tests. Pure red (255, 0, 0) has chroma 255 and
    // luminance 0.2126, so it is accepted. Mid grey (128, 128, 128) has chroma 0, so it is
    // rejected.
    for (;;) {
        const QColor colour(random.bounded(256), random.bounded(256), random.bounded(256));
        const int chroma = std::max({colour.red(), colour.green(), colour.blue()}) -
                           std::min({colour.red(), colour.green(), colour.blue()});
        if (chroma >= kLeastChroma && luminance(colour) <= kMostLuminance)
            return colour;
    }
}

}  // namespace

Numbers55light::Numbers55light(QWidget* parent) : NumberBoard(parent)
{
    // All 56 entries are filled, including entry 0, which belongs to no number.
    for (QColor& colour : ColorBackNumeri)
        colour = colourOnWhite(*QRandomGenerator::global());
}

qint64 Numbers55light::GetNumeroSelezionato(qint64 i) const
{
    const QList<qint64> selected = GetNumeriSelezionati();
    // Index 0 of GetNumeriSelezionati is the leading 0. With 4 and 9 selected the list is {0, 4,
    // 9}: i = 2 gives 9, and i = 3 gives 0.
    return i >= 0 && i < selected.size() ? selected[i] : 0;
}

void Numbers55light::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    // Cells use the same sizing rule as the builder board: 2 pixels reserved for the outline, then
    // truncation to whole pixels.
    const int cw = (width() - 2) / kColumns;
    const int ch = (height() - 2) / kRows;
    PixelShapes::FillRect(p, 0, 0, kColumns * cw + 1, kRows * ch + 1, ColorBack);
    PixelShapes::OutlineRect(p, 0, 0, kColumns * cw + 1, kRows * ch + 1, ColorBorder);

    const QFont font = ControlStyle::Font(TextFont, TextSize, TextBold, TextUnderline);
    p.setFont(font);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            // For example, c = 3 and r = 2 give number 26.
            const qint64 n = c + 1 + 11 * r;
            const qint64 state = Numeri[n];
            const bool selected = state == kSelected;
            const bool disabled = state == kDisabled;
            const qreal x = c * cw;
            const qreal y = r * ch;
            PixelShapes::FillRect(p, x, y, cw, ch,
                                  selected ? ColorBackNumeri[n] : disabled ? ColorBackDisable : ColorBack);
            PixelShapes::OutlineRect(p, x, y, cw, ch,
                                     selected ? ColorBorderSel : disabled ? ColorBorderDisable : ColorBorder);
            const QString text = QString::number(n);
            const QSizeF extent = ControlStyle::TextExtent(font, text, 500);
            const qreal w = std::trunc(extent.width());
            const qreal h = std::trunc(extent.height());
            p.setPen(selected ? ColorTextSel : disabled ? ColorTextDisable : ColorText);
            // The text is centred horizontally. The baseline is placed the same way as on the
            // builder board.
            p.drawText(QPointF(x + (cw - w) / 2, y + ch - (ch - h) / 2 - 3), text);
        }
    }
}

void Numbers55light::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int cw = (width() - 2) / kColumns;
    const int ch = (height() - 2) / kRows;
    // A board too small for whole-pixel cells ignores the click.
    if (cw < 1 || ch < 1)
        return;
    const QPointF at = event->position();
    for (int c = 0; c < kColumns; ++c) {
        // Cell bounds are inclusive, but the first hit returns at once. So a point on a shared
        // line toggles only the cell to its left or above it.
        if (at.x() < c * cw || at.x() > (c + 1) * cw)
            continue;
        for (int r = 0; r < kRows; ++r) {
            if (at.y() >= r * ch && at.y() <= (r + 1) * ch) {
                ToggleByClick(c + 1 + 11 * r);
                return;
            }
        }
    }
}
