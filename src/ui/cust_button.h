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
    QColor ColorBackOver{QRgb(0x2BA5FE)};
    QColor ColorBorderOver{QRgb(0x0F7FFE)};
    QColor ColorTextDown{QRgb(0xFFFFFE)};
    QColor ColorBackDown{QRgb(0x0D6FDF)};
    QColor ColorBorderDown{QRgb(0x0F7FFE)};
    QColor ColorBackDisable{QRgb(0xC0C0C0)};
    QColor ColorBorderDisable{QRgb(0x808080)};
    QColor ColorTextDisable{QRgb(0x808080)};
    QColor ColorBack{QRgb(0x0F7FFE)};

    QString Caption() const { return mCaption; }
    // Stores the caption and repaints.
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mCaption = QStringLiteral("Custom Buttom");
};
