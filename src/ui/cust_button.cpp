/*
 * Paints the push button: a rounded fill and a one-pixel outline, with each colour picked by
 * LookColour from the normal, over, down and disable variants, then the caption centred. The
 * measuring helpers let an owner choose a text size that fits the caption's room. SetCaption and
 * UseYellowColours call update; assigning a colour or size field directly shows only at the next
 * repaint.
 */
#include "ui/cust_button.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

CustButton::CustButton(QWidget* parent) : DrawnButton(parent) {}

void CustButton::SetCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

int CustButton::CaptionWidth(qint64 size) const
{
    return QFontMetrics(ControlStyle::Font(TextFont, size, TextBold, TextUnderline)).horizontalAdvance(mCaption);
}

int CustButton::CaptionRoom() const
{
    // The outline is one pixel wide, on the button's outermost pixels.
    return width() - 2;
}

qint64 CustButton::FittingTextSize(qint64 designed, int margin) const
{
    // The designed size comes back unchanged when it fits; otherwise it is lowered, at most down
    // to 6. A button 100 wide with a margin of 6 gives a room of 98 - 12 = 86 pixels.
    return ControlStyle::FittingWidthFont(ControlStyle::Font(TextFont, designed, TextBold, TextUnderline), mCaption,
                                          CaptionRoom() - 2 * margin)
        .pixelSize();
}

void CustButton::UseYellowColours()
{
    ColorBack = QColor(QRgb(0xFDC301));
    ColorBorder = QColor(QRgb(0xFDC301));
    ColorText = QColor(QRgb(0x333333));
    ColorBackOver = QColor(QRgb(0xFFD954));
    ColorBorderOver = QColor(QRgb(0xFDC301));
    ColorTextOver = QColor(QRgb(0x333333));
    ColorBackDown = QColor(QRgb(0xD7A701));
    ColorBorderDown = QColor(QRgb(0xFDC301));
    ColorTextDown = QColor(QRgb(0x333333));
    ColorBackDisable = QColor(QRgb(0xC0C0C0));
    ColorBorderDisable = QColor(QRgb(0x808080));
    ColorTextDisable = QColor(QRgb(0x808080));
    update();
}

void CustButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const qreal W = width();
    const qreal H = height();
    PixelShapes::FillRoundRect(p, 0, 0, W, H, Radius,
                               LookColour(ColorBack, ColorBackOver, ColorBackDown, ColorBackDisable));
    PixelShapes::OutlineRoundRect(p, 0, 0, W, H, Radius,
                                  LookColour(ColorBorder, ColorBorderOver, ColorBorderDown, ColorBorderDisable));

    const QFont font = ControlStyle::Font(TextFont, TextSize, TextBold, TextUnderline);
    // W only sets the wrap width for the height; the width used for centring is the one-line
    // width.
    const QSizeF extent = ControlStyle::TextExtent(font, mCaption, W);
    const qreal w = std::trunc(extent.width());
    const qreal h = std::trunc(extent.height());
    p.setFont(font);
    p.setPen(LookColour(ColorText, ColorTextOver, ColorTextDown, ColorTextDisable));
    // The text's height is centred and the baseline lifted 5 pixels above the bottom of that area:
    // with H 30 and h 19 the baseline is at 30 - 5.5 - 5 = 19.5.
    p.drawText(QPointF((W - w) / 2, H - (H - h) / 2 - 5), mCaption);
}
