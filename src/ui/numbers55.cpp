/*
 * Draws the builder's 13 x 7 board and turns a left-button release into state changes. Painting
 * and clicking both take the grid from Numbers55Layout. CellWidth and CellHeight size the cells
 * from the widget, NumberAt tells number cells from selector cells, and SelectorNumbers lists what
 * a selector selects. Number cells are coloured by their state in Numeri. Selector cells get a
 * rounded button with a symbol drawn by DrawSymbol.
 */
#include "ui/numbers55.h"

#include "ui/control_style.h"
#include "ui/numbers55_layout.h"
#include "ui/pixel_shapes.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Numbers55Layout;

Numbers55::Numbers55(QWidget* parent) : NumberBoard(parent) {}

void Numbers55::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    // Cell sizes are truncated, and the board covers only kColumns * cw + 1 pixels, so leftover
    // pixels on the right and bottom stay unpainted. For example, a width of 300 gives cw = 298 /
    // 13 = 22, and the board covers 287 pixels.
    const int cw = CellWidth(width());
    const int ch = CellHeight(height());
    PixelShapes::FillRect(p, 0, 0, kColumns * cw + 1, kRows * ch + 1, ColorBackground);
    PixelShapes::OutlineRect(p, 0, 0, kColumns * cw + 1, kRows * ch + 1, ColorBorder);

    const QFont font = ControlStyle::Font(TextFont, TextSize, TextBold, TextUnderline);
    p.setFont(font);
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            const qreal x = (c - 1) * cw;
            const qreal y = (r - 1) * ch;
            // Each cell is cleared, then given a rounded button inset 3 pixels on each side. On a
            // number cell the fill further down paints over the button, so only selector cells
            // show it.
            PixelShapes::FillRect(p, x, y, cw + 1, ch + 1, ColorBackground);
            PixelShapes::FillRoundRect(p, x + 3, y + 3, cw - 6, ch - 6, RadiusOutButtons, ColorBackOut);
            const qint64 n = NumberAt({c, r});
            if (n == 0) {
                DrawSymbol(p, c, r, x, y, cw, ch);
                continue;
            }
            // Here n is in 1..55, because NumberAt returns 0 for every cell outside the inner
            // block.
            const qint64 state = Numeri[n];
            const bool selected = state == kSelected;
            const bool disabled = state == kDisabled;
            PixelShapes::FillRect(p, x, y, cw, ch, selected ? ColorBackSel : disabled ? ColorBackDisable : ColorBack);
            PixelShapes::OutlineRect(p, x, y, cw, ch,
                                     selected ? ColorBorderSel : disabled ? ColorBorderDisable : ColorBorder);
            const QString text = QString::number(n);
            const QSizeF extent = ControlStyle::TextExtent(font, text, 500);
            // The text extent is truncated to whole pixels and the text is centred in the cell.
            // The baseline sits at y + ch - (ch - h) / 2 - 3: with ch = 40 and h = 20 that is y +
            // 27.
            const qreal w = std::trunc(extent.width());
            const qreal h = std::trunc(extent.height());
            p.setPen(selected ? ColorTextSel : disabled ? ColorTextDisable : ColorText);
            p.drawText(QPointF(x + (cw - w) / 2, y + ch - (ch - h) / 2 - 3), text);
        }
    }
}

void Numbers55::DrawSymbol(QPainter& p, int c, int r, qreal x, qreal y, qreal cw, qreal ch) const
{
    // The symbol shows what the selector selects. Top and bottom rows get arrows pointing down and
    // up for a column. The left column gets an arrow pointing right for a row. The right column
    // gets a square for a frame. The four corners get diagonal arrows matching their diagonals.
    const QColor& ink = ColorTextOut;
    const auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) { PixelShapes::Line(p, x1, y1, x2, y2, ink); };
    // mx and my are the cell's centre moved 1 pixel up and left. The insets of 8 and 10 bound the
    // symbol inside the button.
    const qreal mx = x + cw / 2 - 1;
    const qreal my = y + ch / 2 - 1;
    const qreal left = x + 8;
    const qreal top = y + 8;
    const qreal right = x + cw - 10;
    const qreal bottom = y + ch - 10;

    // The column ranges 2..12 and row ranges 2..6 leave the corners out, so at most one branch
    // draws for a cell.
    if (r == 1 && c >= 2 && c <= 12) {
        line(mx, top, mx, bottom);
        line(mx, bottom, mx - 5, y + ch - 15);
        line(mx, bottom, mx + 5, y + ch - 15);
    } else if (r == kRows && c >= 2 && c <= 12) {
        line(mx, top, mx, bottom);
        line(mx, top, mx - 5, y + 13);
        line(mx, top, mx + 5, y + 13);
    } else if (c == 1 && r >= 2 && r <= 6) {
        line(left, my, right, my);
        line(right, my, x + cw - 15, my - 5);
        line(right, my, x + cw - 15, my + 5);
    } else if (c == kColumns && r >= 2 && r <= 6) {
        PixelShapes::OutlineRect(p, left, top, cw - 16, ch - 16, ink);
    } else if (c == 1 && r == 1) {
        line(left, top, right, bottom);
        line(right, bottom, right, y + ch - 18);
        line(right, bottom, x + cw - 18, bottom);
    } else if (c == 1 && r == kRows) {
        line(left, bottom, right, top);
        line(right, top, x + cw - 18, top);
        line(right, top, right, y + 16);
    } else if (c == kColumns && r == 1) {
        line(left, bottom, right, top);
        line(left, bottom, x + 16, bottom);
        line(left, bottom, left, y + ch - 18);
    } else if (c == kColumns && r == kRows) {
        line(left, top, right, bottom);
        line(left, top, x + 16, top);
        line(left, top, left, y + 16);
    }
}

void Numbers55::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // A release on a line between cells hits both cells, column by column. For example, x exactly
    // at cw in row 3 gives (1,3) first: that row selector selects 12..22. Then (2,3) is number 12,
    // and ToggleByClick frees it again and ends the handling.
    for (const Cell& cell : HitCells(at.x(), at.y(), CellWidth(width()), CellHeight(height()))) {
        const qint64 n = NumberAt(cell);
        if (n != 0) {
            ToggleByClick(n);
            return;
        }
        // Disabled numbers are skipped. The rest are selected even if they already were, and
        // Action is raised for each one. A frame lists its corners twice, so it raises Action
        // twice for them.
        for (const qint64 k : SelectorNumbers(cell)) {
            if (Numeri[k] == kDisabled)
                continue;
            SelezionaNumero(k);
            // SelezionaNumero raises no Action, so the selector raises it here with the new state.
            emit Action(k, kSelected);
        }
    }
}
