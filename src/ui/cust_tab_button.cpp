/*
 * Drives and paints a tab button on top of DrawnButton's hover and press flags. The selected flag
 * chooses which colour set LookColour starts from. A release selects the tab and raises Action
 * only when it was not already selected, while Push always does both. Painting draws a rounded
 * rectangle and then overpaints its lower part square, so only the top corners stay rounded.
 */
#include "ui/cust_tab_button.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QPainter>

#include <cmath>

CustTabButton::CustTabButton(QWidget* parent) : DrawnButton(parent) {}

void CustTabButton::SetSelected(bool selected)
{
    mSelected = selected;
    update();
}

void CustTabButton::Push()
{
    SetSelected(true);
    emit Action();
}

void CustTabButton::ReleaseClick()
{
    // A click on the tab that is already selected raises nothing, so the owner hears only real
    // changes of tab.
    if (!mSelected) {
        SetSelected(true);
        emit Action();
    }
    // The press is cleared on both paths; without this the pressed colour would stay after a click
    // on the selected tab.
    bIsDown = false;
    update();
}

void CustTabButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const qreal W = width();
    const qreal H = height();
    const QColor fill = LookColour(mSelected ? ColorBackSelected : ColorBackUnselected, ColorBackOver,
                                   ColorBackDown, ColorBackDisable);
    const QColor border = LookColour(mSelected ? ColorBorderSelected : ColorBorderUnselected,
                                     ColorBorderOver, ColorBorderDown, ColorBorderDisable);
    PixelShapes::FillRoundRect(p, 0, 0, W, H, Radius, fill);
    PixelShapes::OutlineRoundRect(p, 0, 0, W, H, Radius, border);
    // These two lines and the fill below redraw the sides straight and fill from Radius down,
    // covering the lower rounded corners so the tab looks open at the bottom.
    PixelShapes::Line(p, 0, Radius, 0, H, border);
    PixelShapes::Line(p, W - 1, Radius, W - 1, H, border);
    PixelShapes::FillRect(p, 1, Radius, W - 2, H, fill);

    const QFont font = ControlStyle::Font(TextFont, TextSize, mSelected || TextBold, TextUnderline);
    const QSizeF extent = ControlStyle::TextExtent(font, Caption, W);
    const qreal w = std::trunc(extent.width());
    const qreal h = std::trunc(extent.height());
    p.setFont(font);
    p.setPen(LookColour(mSelected ? ColorTextSelected : ColorTextUnselected, ColorTextOver, ColorTextDown,
                        ColorTextDisable));
    // Centred across; the baseline sits at H - (H - h) / 2 - 5, so with H 30 and h 18 it is at 30
    // - 6 - 5 = 19.
    p.drawText(QPointF((W - w) / 2, H - (H - h) / 2 - 5), Caption);
}
