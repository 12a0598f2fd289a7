#include "ui/numbers55_light.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>

namespace {

constexpr int kColumns = 11;
constexpr int kRows = 5;

}  // namespace

Numbers55light::Numbers55light(QWidget* parent) : NumberBoard(parent)
{
    QRandomGenerator* random = QRandomGenerator::global();
    for (QColor& colour : ColorBackNumeri) {
        const int red = random->bounded(256);
        const int green = random->bounded(256);
        const int blue = random->bounded(256);
        colour = QColor(red, green, blue);
    }
}

qint64 Numbers55light::GetNumeroSelezionato(qint64 i) const
{
    const QList<qint64> selected = GetNumeriSelezionati();
    return i >= 0 && i < selected.size() ? selected[i] : 0;
}

void Numbers55light::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const int cw = (width() - 2) / kColumns;
    const int ch = (height() - 2) / kRows;
    PixelShapes::FillRect(p, 0, 0, kColumns * cw + 1, kRows * ch + 1, ColorBack);
    PixelShapes::OutlineRect(p, 0, 0, kColumns * cw + 1, kRows * ch + 1, ColorBorder);

    const QFont font = ControlStyle::Font(TextFont, TextSize, TextBold, TextUnderline);
    p.setFont(font);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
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
    if (cw < 1 || ch < 1)
        return;
    const QPointF at = event->position();
    for (int c = 0; c < kColumns; ++c) {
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
