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

    // The yellow colour set of the help buttons, in place of the blue one.
    void UseYellowColours();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mCaption = QStringLiteral("Custom Buttom");
};
