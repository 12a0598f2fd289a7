#pragma once

#include <QLabel>

// A one-line label for texts that may be longer than its box: it shows its text cut with "…"
// to the box's width, and the whole text in its tooltip while it shows it cut. Its text()
// stays the whole text.
class EtichettaAccorciata : public QLabel
{
    Q_OBJECT
public:
    explicit EtichettaAccorciata(const QString& text, QWidget* parent = nullptr);

    // The text as the label shows it.
    QString TestoMostrato() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
