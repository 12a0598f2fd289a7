#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with an outline one pixel wide, or none when its border width is 0.
class RectangleShape : public QWidget {
public:
    RectangleShape(QWidget* parent, const QColor& fill, int borderWidth, const QColor& border);

    QColor FillColor() const { return m_fill; }
    QColor BorderColor() const { return m_border; }
    void SetColors(const QColor& fill, const QColor& border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_borderWidth;
};
