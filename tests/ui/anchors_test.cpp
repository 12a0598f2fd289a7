/*
 * Checks that Anchors::Set keeps a child control's distance to each anchored parent edge while the
 * parent is resized. Each case builds a fresh parent at the design size, places one control and
 * anchors it. The parent is then grown to 600 x 500 and shrunk to 380 x 290. An anchored side
 * follows its parent edge, and a side that is not anchored keeps its designed coordinate.
 */
#include "ui/anchors.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Anchors, ControlsKeepTheirDistancesToTheAnchoredEdges)
{
    const QSize design(400, 300);
    const QRect placed(50, 40, 100, 20);  // 250 from the right edge, 240 from the bottom
    // Worked right case: 600 - 250 - 100 = 250 and 380 - 250 - 100 = 30. With left and right both
    // anchored the width stretches instead: 600 - 50 - 250 = 300, and 380 - 50 - 250 = 80.
    const struct {
        const char* name;
        Qt::Edges edges;
        QRect atLarger;   // parent 600 x 500
        QRect atSmaller;  // parent 380 x 290
    } cases[] = {
        {"none", {}, placed, placed},
        {"left top", Qt::LeftEdge | Qt::TopEdge, placed, placed},
        {"right", Qt::TopEdge | Qt::RightEdge, {250, 40, 100, 20}, {30, 40, 100, 20}},
        {"bottom", Qt::LeftEdge | Qt::BottomEdge, {50, 240, 100, 20}, {50, 30, 100, 20}},
        {"left right", Qt::LeftEdge | Qt::RightEdge, {50, 40, 300, 20}, {50, 40, 80, 20}},
        {"all four", Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, {50, 40, 300, 220}, {50, 40, 80, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(design);
        auto* control = new QWidget(&parent);
        control->setGeometry(placed);
        // The design size passed here matches the parent's current size, so the distances are
        // measured against 400 x 300.
        Anchors::Set(control, c.edges, design);
        parent.show();
        // At the design size the anchoring must not yet move the control.
        EXPECT_EQ(control->geometry(), placed);
        parent.resize(600, 500);
        EXPECT_EQ(control->geometry(), c.atLarger);
        parent.resize(380, 290);
        EXPECT_EQ(control->geometry(), c.atSmaller);
    }
}
