#include "ui/box_number.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QPainter>

#include <cmath>

namespace {

// Width of the text on one line and its height, both in whole pixels.
QSizeF wholeExtent(const QFont& font, const QString& text)
{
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

void BoxNumber::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const qreal W = width();
    const qreal H = height();
    const qreal s = height() / 4;
    PixelShapes::FillRoundRect(p, 0, 0, W, H, Arco, ColorValoreBack);
    PixelShapes::FillRoundRect(p, 0, 0, W, s, Arco, ColorEtichettaBack);
    PixelShapes::OutlineRoundRect(p, 0, 0, W, H, Arco, ColorBorder);

    QFont caption = font();
    caption.setPixelSize(static_cast<int>(TextSizeEtichetta));
    caption.setBold(TextBoldEtichetta);
    QSizeF extent = wholeExtent(caption, Etichetta);
    p.setFont(caption);
    p.setPen(ColorEtichettaText);
    p.drawText(QPointF((W - extent.width()) / 2, s - (s - extent.height()) / 2 - extent.height() / 5), Etichetta);

    QFont value = font();
    value.setPixelSize(static_cast<int>(TextSizeValore));
    value.setBold(TextBoldValore);
    extent = wholeExtent(value, Valore);
    p.setFont(value);
    p.setPen(ColorValoreText);
    p.drawText(QPointF((W - extent.width()) / 2, H - (3 * s - extent.height()) / 2 - extent.height() / 5), Valore);
}
