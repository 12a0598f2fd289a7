/*
 * Fits the designed size into the area less the frame, then centres the framed window, pinning it
 * to the area's top-left where it does not fit.
 */
#include "app/window_placement.h"

#include <algorithm>

namespace WindowPlacement {

QRect Place(const QRect& available, const QSize& designed, const QSize& minimum, const QMargins& frame)
{
    const QSize size = designed.boundedTo(available.marginsRemoved(frame).size()).expandedTo(minimum);
    const QSize framed = size.grownBy(frame);
    // Example: area 1920x1040 at 0,0, size 1000x700 and frame 4,36,4,4 give a framed 1008x740, a
    // frame at 456,150 and a window at 460,186.
    const QPoint frameTopLeft(available.left() + std::max(0, (available.width() - framed.width()) / 2),
                              available.top() + std::max(0, (available.height() - framed.height()) / 2));
    return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size);
}

}  // namespace WindowPlacement
