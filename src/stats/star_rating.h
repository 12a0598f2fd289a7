#pragma once

#include <QColor>

class QPainter;

// A rating of five stars drawn in a cell from its left edge, each star as wide as the cell
// is high: the earned ones filled and outlined, the others filled without outline.
struct StarRatingColors {
    QColor ReviewsValueColor{QRgb(0xFFC301)};
    QColor ReviewsBorderColor{QRgb(0xFFA608)};
    QColor ReviewsBackColor{QRgb(0xDDDDDD)};
};

// `earned` stars of five, in a cell `height` high; what passes the cell's right edge is
// the painter's clip's to cut. Leaves antialiasing on.
void DrawStarRating(QPainter& g, int earned, qreal height, const StarRatingColors& colors);
