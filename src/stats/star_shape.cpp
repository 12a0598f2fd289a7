/*
 * Scales a ten-vertex, 600-unit star template to the cell height. Each star is shifted one height
 * to the right per position, and the outline is closed by repeating its first point.
 */
#include "stats/star_shape.h"

namespace StarShape {

namespace {

constexpr qreal kTemplateSize = 600;

const QPointF kVertices[] = {
    {306, 50},       {216.4, 195.9}, {50, 236},  {161, 366.3},   {147.8, 536.9},
    {306, 471.6},    {464.2, 536.9}, {451, 366.3}, {562, 236},   {395.6, 195.9},
};

}  // namespace

QList<QPointF> Polygon(int star, qreal height)
{
    // Example: a height of 20 gives a scale of 20 / 600.
    const qreal scale = height / kTemplateSize;
    // Star 3 at height 20 starts 40 px from the left; the -1 lifts it by a pixel.
    const QPointF offset((star - 1) * height, -1);
    QList<QPointF> points;
    for (const QPointF& vertex : kVertices)
        points.append(vertex * scale + offset);
    // Repeating the first point closes the outline.
    points.append(points.first());
    return points;
}

}  // namespace StarShape
