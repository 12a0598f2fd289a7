#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints the rows of the download window's visible log: the time-stamp column and the
// text column each in their own alternating colours, the selected row in its selection
// colours, a divider at the left edge of every cell.
class SyncLogDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QColor ColorSchedBack{0xEE, 0xEE, 0xEE};
    QColor ColorSchedBackAlt{0xDD, 0xDD, 0xDD};
    QColor ColorSchedBackSel{0x80, 0x80, 0x80};
    QColor ColorRowBack{0xFF, 0xFF, 0xFF};
    QColor ColorRowBackAlt{0xFF, 0xFB, 0xEC};
    QColor ColorRowBackSel{0x0F, 0x7F, 0xFE};
    QColor ColorCellDivider{0xC0, 0xC0, 0xC0};
    QColor ColorText{0x33, 0x33, 0x33};
    QColor ColorTextSel{0xE9, 0xE9, 0xE9};

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
