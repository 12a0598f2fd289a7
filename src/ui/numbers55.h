#pragma once

#include "ui/number_board.h"

#include <QColor>

// The builder's board of the 55 numbers, with selector buttons around the numbers that select
// a column, a row, a diagonal or a frame at once. Every number starts free.
class Numbers55 : public NumberBoard {
    Q_OBJECT
public:
    explicit Numbers55(QWidget* parent = nullptr);

    // Plain stored look: setting one does not repaint (the owner does).
    QColor ColorTextSel{QRgb(0xFFFFFE)};
    QColor ColorBack{QRgb(0xFFFFFF)};
    QColor ColorBackDisable{QRgb(0xC0C0C0)};
    QColor ColorBorder{QRgb(0x0F7FFE)};
    QColor ColorBorderSel{QRgb(0x0F7FFE)};
    QColor ColorBorderDisable{QRgb(0x0F7FFE)};
    QColor ColorText{QRgb(0x333333)};
    QColor ColorTextDisable{QRgb(0xFFFFFF)};
    bool TextBold = false;
    QString TextFont = QStringLiteral("Open Sans");
    qint64 TextSize = 14;
    bool TextUnderline = false;
    QColor ColorBackOut{QRgb(0x0F7FFE)};
    QColor ColorTextOut{QRgb(0xFFFFFE)};
    qint64 RadiusOutButtons = 6;
    QColor ColorBackSel{QRgb(0x0D6FDF)};
    QColor ColorBackground{QRgb(0xFFFFFF)};

protected:
    void paintEvent(QPaintEvent* event) override;
    // Every selector cell under the release point acts; the first number cell under it is
    // toggled and ends the handling.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawSymbol(QPainter& p, int column, int row, qreal x, qreal y, qreal cw, qreal ch) const;
};
