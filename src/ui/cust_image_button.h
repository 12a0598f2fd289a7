#pragma once

#include "ui/drawn_button.h"

#include <QPixmap>

// A drawn button showing a picture centred instead of a caption.
class CustImageButton : public DrawnButton {
    Q_OBJECT
public:
    explicit CustImageButton(QWidget* parent = nullptr);

    qint64 Radius = 6;
    QColor ColorBorder{QRgb(0x0F7FFE)};
    QColor ColorBackOver{QRgb(0x2BA5FE)};
    QColor ColorBorderOver{QRgb(0x0F7FFE)};
    QColor ColorBackDown{QRgb(0x0D6FDF)};
    QColor ColorBorderDown{QRgb(0x0F7FFE)};
    QColor ColorBackDisable{QRgb(0xC0C0C0)};
    QColor ColorBorderDisable{QRgb(0x808080)};
    // Drawn at its own size; a button without a picture shows only its fill and outline.
    QPixmap Icon;
    QColor ColorBack{QRgb(0x0F7FFE)};

protected:
    void paintEvent(QPaintEvent* event) override;
};
