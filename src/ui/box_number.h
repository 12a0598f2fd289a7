#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A drawn box showing a value in large type under a caption strip. Setting a property does
// not repaint; the owner calls RefreshPaint.
class BoxNumber : public QWidget {
    Q_OBJECT
public:
    explicit BoxNumber(QWidget* parent = nullptr);

    QString Valore = QStringLiteral("0");
    QString Etichetta = QStringLiteral("Etichetta");
    QColor ColorValoreBack{QRgb(0xFFFEFE)};
    QColor ColorEtichettaText{QRgb(0xFFFEFE)};
    QColor ColorValoreText{QRgb(0xFFFFFE)};
    qint64 Arco = 8;
    qint64 TextSizeEtichetta = 20;
    qint64 TextSizeValore = 66;
    bool TextBoldEtichetta = false;
    bool TextBoldValore = true;
    QColor ColorBorder{QRgb(0x0F7FFE)};
    QColor ColorEtichettaBack{QRgb(0x0F7FFE)};

    void RefreshPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
};
