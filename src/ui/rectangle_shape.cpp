/*
 * Paints the widget as a solid rectangle in its fill colour, with a thin outline when the border
 * width is above zero; SetColors repaints.
 */
#include "ui/rectangle_shape.h"

#include <QPainter>

RectangleShape::RectangleShape(QWidget* parent, const QColor& fill, int borderWidth, const QColor& border)
    : QWidget(parent), m_fill(fill), m_border(border), m_borderWidth(borderWidth)
{
}

void RectangleShape::SetColors(const QColor& fill, const QColor& border)
{
    m_fill = fill;
    m_border = border;
    update();
}

void RectangleShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter g(this);
    g.fillRect(rect(), m_fill);
    if (m_borderWidth > 0) {
        g.setPen(m_border);
        // The rect shrinks by one at right and bottom so the outline's last pixels fall inside the
        // widget.
        g.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
