#include "app/window_placement.h"

#include <gtest/gtest.h>
#include <ostream>

void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

// The window of these cases: 1260 x 800 under a menu bar of 25, at least 1100 x 686 under it,
// in a frame with a title bar of 30 and borders of 1.
TEST(WindowPlacement, DesignedSizeCentredWhereThereIsRoomOtherwiseBoundedWithItsFrameOnTheArea)
{
    const QSize designed(1260, 825);
    const QSize minimum(1100, 711);
    const QMargins frame(1, 30, 1, 1);
    const struct {
        const char* what;
        QRect available;
        QMargins frame;
        QRect window;
    } cases[] = {
        {"large screen", QRect(0, 0, 1920, 1080), frame, QRect(330, 142, 1260, 825)},
        {"frame just fits", QRect(0, 0, 1262, 856), frame, QRect(1, 30, 1260, 825)},
        {"1366 x 768", QRect(0, 0, 1366, 768), frame, QRect(53, 30, 1260, 737)},
        {"2560 x 1600 at 200 %", QRect(0, 0, 1280, 800), frame, QRect(10, 30, 1260, 769)},
        {"no frame", QRect(0, 0, 1366, 768), QMargins(), QRect(53, 0, 1260, 768)},
        {"smaller than the minimum", QRect(0, 0, 1024, 600), frame, QRect(1, 30, 1100, 711)},
        {"narrower than the minimum only", QRect(0, 0, 1024, 1080), frame, QRect(1, 142, 1100, 825)},
        {"panel at the top", QRect(0, 40, 1600, 860), frame, QRect(170, 72, 1260, 825)},
        {"panel at the top, low screen", QRect(0, 32, 1366, 736), frame, QRect(53, 62, 1260, 711)},
        {"panel at the left", QRect(48, 0, 1318, 768), frame, QRect(77, 30, 1260, 737)},
        {"second screen at the left", QRect(-1366, 0, 1366, 768), frame, QRect(-1313, 30, 1260, 737)},
        {"second screen, small", QRect(1920, 200, 1024, 600), frame, QRect(1921, 230, 1100, 711)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect window = WindowPlacement::Place(c.available, designed, minimum, c.frame);
        EXPECT_EQ(window, c.window);
        // The title bar is on the area always, and the whole frame where the area can hold it.
        const QRect framed = window.marginsAdded(c.frame);
        EXPECT_GE(framed.left(), c.available.left());
        EXPECT_GE(framed.top(), c.available.top());
        const QSize least = minimum.grownBy(c.frame);
        if (c.available.width() >= least.width() && c.available.height() >= least.height()) {
            EXPECT_TRUE(c.available.contains(framed));
        }
    }
}
