// The stars of a rating, scaled to the row's height.
#include "stats/star_shape.h"

#include <gtest/gtest.h>

TEST(StarShape, VerticesAtARowHeightOf25)
{
    const QList<QPointF> star1 = StarShape::Polygon(1, 25);
    ASSERT_EQ(star1.size(), 11);
    EXPECT_EQ(star1.first(), star1.last());
    const struct {
        int vertex;
        qreal x;
        qreal y;
    } cases[] = {{1, 12.75, 25.0 * 50 / 600 - 1}, {5, 147.8 * 25 / 600, 536.9 * 25 / 600 - 1}, {9, 562.0 * 25 / 600, 8.8333}};
    for (const auto& c : cases) {
        EXPECT_NEAR(star1[c.vertex - 1].x(), c.x, 1e-4) << c.vertex;
        EXPECT_NEAR(star1[c.vertex - 1].y(), c.y, 1e-4) << c.vertex;
    }
    EXPECT_NEAR(star1[0].y(), 1.0833, 1e-4);
    EXPECT_NEAR(star1[4].x(), 6.1583, 1e-4);
    EXPECT_NEAR(star1[4].y(), 21.3708, 1e-4);

    // Each star stands one row height to the right of the one before; five need 125 pixels.
    const QList<QPointF> star5 = StarShape::Polygon(5, 25);
    for (int i = 0; i < star1.size(); ++i)
        EXPECT_EQ(star5[i], star1[i] + QPointF(100, 0));
    qreal right = 0;
    for (const QPointF& point : star5)
        right = std::max(right, point.x());
    EXPECT_NEAR(right, 123.4167, 1e-4);
}
