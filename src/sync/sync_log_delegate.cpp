/*
 * Paints each log cell by hand: the background is chosen by column, row parity and selection, then
 * a divider is drawn at the left edge and the text is elided to the cell width.
 */
#include "sync/sync_log_delegate.h"

#include <QPainter>

void SyncLogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool even = index.row() % 2 == 0;
    QColor back;
    if (index.column() == 0)
        back = selected ? ColorSchedBackSel : (even ? ColorSchedBack : ColorSchedBackAlt);
    else
        back = selected ? ColorRowBackSel : (even ? ColorRowBack : ColorRowBackAlt);

    // save and restore keep the pen and font set here from reaching the painting of later cells.
    painter->save();
    painter->fillRect(option.rect, back);
    painter->setPen(ColorCellDivider);
    painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter->setPen(selected ? ColorTextSel : ColorText);
    painter->setFont(option.font);
    // 4 pixels of padding on each side; the text is cut with an ellipsis to fit that narrower
    // width.
    const QRect textRect = option.rect.adjusted(4, 0, -4, 0);
    const Qt::Alignment align = index.column() == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(textRect, static_cast<int>(align),
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
    painter->restore();
}
