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
    // Drawn at its own size; a button without a picture shows only its fill and outline.
    QPixmap Icon;
    QColor ColorBack{QRgb(0x0F7FFE)};

protected:
    void paintEvent(QPaintEvent* event) override;
};
