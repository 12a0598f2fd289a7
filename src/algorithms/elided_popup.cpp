/*
 * Paints a combo box whose closed caption is cut with a trailing ellipsis to fit the style's edit
 * field, less one pixel on each side, and shows the whole caption as tooltip only while it is cut.
 * CaptionRoom feeds ShownCaption, which both painting and updateToolTip use, so the tooltip
 * follows what is painted. The tooltip is refreshed on index change, resize, font change and style
 * change.
 */
#include "algorithms/elided_popup.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// The style draws the caption a pixel in from each side of its field.
constexpr int kMarginCaption = 1;

}  // namespace

ElidedPopup::ElidedPopup(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &ElidedPopup::updateToolTip);
}

QRect ElidedPopup::CaptionRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(kMarginCaption, 0, -kMarginCaption, 0);
}

QString ElidedPopup::ShownCaption() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, CaptionRoom().width());
}

void ElidedPopup::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the label pass gets the cut caption; the frame and arrow were already drawn from the
    // unmodified option.
    option.currentText = ShownCaption();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ElidedPopup::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}

void ElidedPopup::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}

void ElidedPopup::updateToolTip()
{
    // An empty tooltip clears it, so a caption that fits shows none.
    setToolTip(ShownCaption() == currentText() ? QString() : currentText());
}
