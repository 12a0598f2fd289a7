#pragma once

#include <QList>
#include <QPointF>

// The stars of a rating: a ten-pointed outline from a template of 600 by 600 units, scaled
// to the row's height.
namespace StarShape {

// Star `star` (1 to 5) of a row `height` high: the template's ten vertices scaled by
// height / 600, moved right by (star - 1) x height and up by one pixel, followed by the
// first vertex again, fractions kept.
QList<QPointF> Polygon(int star, qreal height);

}  // namespace StarShape
