#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A drawn box showing a value in large type under a caption strip, each set smaller where it
// would not fit the box's width. Setting a property does not repaint; the owner calls
// RefreshPaint.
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

    // Room left free at each side of the caption and of the value.
    static constexpr int kMargineTesto = 6;
    // The fonts the caption and the value are painted in: their sizes and weights, a text
    // too wide for the box less its margins set smaller until it fits ("1843" at size 66
    // in a box of 170).
    QFont FontEtichetta() const;
    QFont FontValore() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fittingFont(qint64 size, bool bold, const QString& text) const;
};
