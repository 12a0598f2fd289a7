/*
 * Draws and drives the shared part of a two-state box: a square or round mark, as tall as the
 * widget, at its left or right edge, and a caption beside it. A left press is accepted, and a
 * release inside the widget calls Push, which asks BeforeAction, then flips the value, repaints
 * and emits Action. Subclasses give the mark's shape and the fill and caption colours through the
 * pure virtuals.
 */
#include "ui/toggle_box.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ToggleBox::ToggleBox(QWidget* parent, QRgb colorCheck, QRgb colorText)
    : QWidget(parent), ColorCheck(colorCheck), ColorText(colorText)
{
    resize(150, 20);
    setFocusPolicy(Qt::NoFocus);
}

void ToggleBox::SetCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

int ToggleBox::CaptionWidth(qint64 size) const
{
    return QFontMetrics(ControlStyle::Font(TextFont, size, TextBold)).horizontalAdvance(mCaption);
}

int ToggleBox::CaptionRoom() const
{
    return static_cast<int>(width() - captionGap());
}

qint64 ToggleBox::FittingTextSize(qint64 designed, const QString& text) const
{
    return ControlStyle::FittingWidthFont(ControlStyle::Font(TextFont, designed, TextBold), text, CaptionRoom())
        .pixelSize();
}

void ToggleBox::StoreValue(bool value)
{
    mValue = value;
    update();
}

void ToggleBox::Push()
{
    // A veto leaves the value as it was and emits nothing, but still repaints.
    if (BeforeAction && BeforeAction()) {
        update();
        return;
    }
    StoreValue(!mValue);
    emit Action();
}

void ToggleBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const qreal W = width();
    const qreal H = height();
    const qreal o = OffsetBorder;
    const qreal b = BorderWidth;
    const bool right = CheckSide == EnumCheckSide::Right;
    // The mark fills a square of side H at the left edge, or ending at the right edge W.
    const qreal x0 = right ? W - H : 0;
    const bool round = RoundMark();

    const auto fill = [&](qreal x, qreal y, qreal size, const QColor& colour) {
        if (round)
            PixelShapes::FillOval(p, x, y, size, size, colour);
        else
            PixelShapes::FillRect(p, x, y, size, size, colour);
    };
    fill(x0 + o + 1, o + 1, H - 2 * o - 2, InnerFillColour());
    if (round)
        PixelShapes::OutlineOval(p, x0 + o, o, H - 2 * o, H - 2 * o, ColorBorder, b);
    else
        PixelShapes::OutlineRect(p, x0 + o, o, H - 2 * o, H - 2 * o, ColorBorder, b);
    if (mValue) {
        // The check sits inside the border, inset by the border offset, the border width and
        // OffsetCheck; with H 20 and the defaults 1, 2 and 1, d is 4 and the check is 12 pixels
        // square.
        const qreal d = o + b + OffsetCheck;
        fill(x0 + d, d, H - 2 * d, isEnabled() ? ColorCheck : ColorBorder);
    }

    const QFont font = ControlStyle::Font(TextFont, TextSize, TextBold);
    const QSizeF extent = ControlStyle::TextExtent(font, mCaption, W);
    const qreal sw = extent.width();
    const qreal sh = extent.height();
    const qreal x = right ? std::trunc(W - captionGap() - sw) : captionGap();
    p.setFont(font);
    p.setPen(CaptionColour());
    // The baseline centres the text's extent vertically, taking three quarters of its height as
    // the part above the baseline.
    p.drawText(QPointF(x, (H - sh) / 2 + (sh / 4) * 3 + 1), mCaption);
}

void ToggleBox::mousePressEvent(QMouseEvent* event)
{
    // Accepting the left press makes this widget receive its release; other buttons pass on to the
    // parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
}

void ToggleBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt delivers the leave of a press dragged outside only after its release, so the release
    // point decides whether the pointer is still over the box.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Push();
}

// Qt still reports the pointer entering and leaving a disabled widget; a disabled box ignores it.
void ToggleBox::enterEvent(QEnterEvent* /*event*/)
{
    if (isEnabled())
        IsOver = true;
}

void ToggleBox::leaveEvent(QEvent* /*event*/)
{
    if (isEnabled())
        IsOver = false;
}
