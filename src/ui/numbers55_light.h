#pragma once

#include "ui/number_board.h"

#include <QColor>

#include <array>

// The small board of the 55 numbers: 11 columns by 5 rows, a click toggles one number, and
// each selected number is filled in its own colour: random until the owner replaces it, and
// always one that shows on white, behind the white number and as a chart's line.
class Numbers55light : public NumberBoard {
    Q_OBJECT
public:
    explicit Numbers55light(QWidget* parent = nullptr);

    QColor ColorTextSel{QRgb(0xFFFFFE)};
    QColor ColorBack{QRgb(0xFFFFFF)};
    QColor ColorBackDisable{QRgb(0xC0C0C0)};
    QColor ColorBorder{QRgb(0x0D6FDF)};
    QColor ColorBorderSel{QRgb(0x0F7FFE)};
    QColor ColorBorderDisable{QRgb(0x0F7FFE)};
    QColor ColorText{QRgb(0xFFFFFE)};
    QColor ColorTextDisable{QRgb(0xFFFFFF)};
    bool TextBold = false;
    QString TextFont = QStringLiteral("Open Sans");
    qint64 TextSize = 14;
    bool TextUnderline = false;
    // Fill of number n while it is selected.
    std::array<QColor, 56> ColorBackNumeri;

    // The i-th selected number counting from 1 in ascending order; 0 for i = 0 and for a
    // position beyond the selected numbers.
    qint64 GetNumeroSelezionato(qint64 i) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
