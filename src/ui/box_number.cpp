/*
 * Paints a value box in this order: a rounded fill, a caption strip over the top quarter, then the
 * outline. The caption and the value are then each centred across the width. Both fonts are
 * rebuilt from the widget's font on every paint, so new sizes, weights or texts show at the next
 * repaint.
 */
#include "ui/box_number.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QPainter>

#include <cmath>

namespace {

// Width of the text on one line and its height, both in whole pixels.
QSizeF wholeExtent(const QFont& font, const QString& text)
{
    // A wrap width of 10000 keeps the text on one line. Truncating keeps the positions below on
    // whole pixels.
    const QSizeF extent = ControlStyle::TextExtent(font, text, 10000);
    return QSizeF(std::trunc(extent.width()), std::trunc(extent.height()));
}

}  // namespace

BoxNumber::BoxNumber(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void BoxNumber::RefreshPaint()
{
    update();
}

QFont BoxNumber::FontEtichetta() const { return fittingFont(TextSizeEtichetta, TextBoldEtichetta, Etichetta); }

QFont BoxNumber::FontValore() const { return fittingFont(TextSizeValore, TextBoldValore, Valore); }

QFont BoxNumber::fittingFont(qint64 size, bool bold, const QString& text) const
{
    QFont sized = font();
    sized.setPixelSize(static_cast<int>(size));
    sized.setBold(bold);
    return ControlStyle::FittingWidthFont(sized, text, width() - 2 * kMargineTesto);
}

void BoxNumber::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const qreal W = width();
    const qreal H = height();
    // Integer division, so the strip is whole pixels: a height of 102 gives a strip of 25.
    const qreal s = height() / 4;
    PixelShapes::FillRoundRect(p, 0, 0, W, H, Arco, ColorValoreBack);
    PixelShapes::FillRoundRect(p, 0, 0, W, s, Arco, ColorEtichettaBack);
    PixelShapes::OutlineRoundRect(p, 0, 0, W, H, Arco, ColorBorder);

    const QFont caption = FontEtichetta();
    QSizeF extent = wholeExtent(caption, Etichetta);
    p.setFont(caption);
    p.setPen(ColorEtichettaText);
    // The point is the baseline: centring the text's height in the strip and lifting it a fifth of
    // that height leaves room for descenders; with s 25 and h 20 the baseline is at 25 - 2.5 - 4 =
    // 18.5.
    p.drawText(QPointF((W - extent.width()) / 2, s - (s - extent.height()) / 2 - extent.height() / 5), Etichetta);

    const QFont value = FontValore();
    extent = wholeExtent(value, Valore);
    p.setFont(value);
    p.setPen(ColorValoreText);
    // The value is centred in the lower three quarters (3 * s) in the same way, measured up from
    // the bottom edge H.
    p.drawText(QPointF((W - extent.width()) / 2, H - (3 * s - extent.height()) / 2 - extent.height() / 5), Valore);
}
