#pragma once

#include "ui/drawn_button.h"

#include <QString>

// The program's push button: a filled rounded rectangle with an outline and a centred caption.
class CustButton : public DrawnButton {
    Q_OBJECT
public:
    explicit CustButton(QWidget* parent = nullptr);

    QColor ColorText{QRgb(0xFFFFFE)};
    qint64 Radius = 6;
    QColor ColorBorder{QRgb(0x0F7FFE)};
    qint64 TextSize = 14;
    QString TextFont = QStringLiteral("Open Sans");
    bool TextBold = false;
    bool TextUnderline = false;
    QColor ColorTextOver{QRgb(0xFFFFFE)};
    QColor ColorTextDown{QRgb(0xFFFFFE)};
    QColor ColorTextDisable{QRgb(0x808080)};
    QColor ColorBack{QRgb(0x0F7FFE)};

    QString Caption() const { return mCaption; }
    // Stores the caption and repaints.
    void SetCaption(const QString& caption);

    // The caption's width at a text size, in the button's font.
    int CaptionWidth(qint64 size) const;
    // The width the caption is drawn in: the button's width inside its border.
    int CaptionRoom() const;
    // The text size `designed` where the caption fits its room less `margin` at each side,
    // else the largest smaller size that fits.
    qint64 FittingTextSize(qint64 designed, int margin) const;

    // The yellow colour set of the help buttons, in place of the blue one.
    void UseYellowColours();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mCaption = QStringLiteral("Custom Buttom");
};
