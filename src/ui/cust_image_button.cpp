/*
 * Image button: the same rounded fill and outline as the push button, then Icon centred. Icon is
 * drawn at its device-independent size, so a high-density pixmap keeps its logical size on screen.
 */
#include "ui/cust_image_button.h"

#include "ui/pixel_shapes.h"

#include <QPainter>

CustImageButton::CustImageButton(QWidget* parent) : DrawnButton(parent) {}

void CustImageButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const qreal W = width();
    const qreal H = height();
    PixelShapes::FillRoundRect(p, 0, 0, W, H, Radius,
                               LookColour(ColorBack, ColorBackOver, ColorBackDown, ColorBackDisable));
    PixelShapes::OutlineRoundRect(p, 0, 0, W, H, Radius,
                                  LookColour(ColorBorder, ColorBorderOver, ColorBorderDown, ColorBorderDisable));
    // A null Icon leaves only the frame.
    if (Icon.isNull())
        return;
    const QSizeF size = Icon.deviceIndependentSize();
    p.drawPixmap(QPointF((W - size.width()) / 2, (H - size.height()) / 2), Icon);
}
