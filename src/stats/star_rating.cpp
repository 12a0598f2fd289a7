/*
 * Draws five star polygons side by side. Stars up to `earned` get the value fill and a border, the
 * rest the background fill and no pen. An `earned` of 0 leaves all five grey, and anything from 5
 * up fills them all.
 */
#include "stats/star_rating.h"

#include "stats/star_shape.h"

#include <QPainter>
#include <QPolygonF>

void DrawStarRating(QPainter& g, int earned, qreal height, const StarRatingColors& colors)
{
    g.setRenderHint(QPainter::Antialiasing, true);
    for (int star = 1; star <= 5; ++star) {
        const QPolygonF outline(StarShape::Polygon(star, height));
        const bool won = star <= earned;
        g.setPen(won ? QPen(colors.ReviewsBorderColor) : QPen(Qt::NoPen));
        g.setBrush(won ? colors.ReviewsValueColor : colors.ReviewsBackColor);
        g.drawPolygon(outline);
    }
}
