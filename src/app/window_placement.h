#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a top-level window opens on a screen.
namespace WindowPlacement {

// The frame assumed around a window until the window manager has drawn its real one: a title
// bar and thin borders, as common window managers draw them.
inline constexpr QMargins kFrameEstimate{4, 36, 4, 4};

// The window's geometry, without its frame, over the available area of a screen. Its size is
// the designed one bounded by the area less the frame, and never below the minimum. Its frame
// is centred on the area where there is room and otherwise starts at the area's top-left
// corner, so that its title bar stays on the screen.
QRect Place(const QRect& available, const QSize& designed, const QSize& minimum, const QMargins& frame);

}  // namespace WindowPlacement
