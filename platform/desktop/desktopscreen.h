#pragma once
// The screen as a whole: its size, copies of parts of it and where the pointer is.

#include "picture.h"
#include "screenrect.h"

namespace platform {

class DesktopScreen {
public:
    virtual ~DesktopScreen() = default;
    // The whole desktop (every monitor).
    virtual ScreenRect bounds() const = 0;
    // What the screen shows in the rectangle, which lies within bounds(); an empty picture when
    // the screen cannot be read.
    virtual picture::Image grab(const ScreenRect& area) = 0;
    // The pointer's place now.
    virtual ScreenPoint cursorPosition() const = 0;
};

} // namespace platform
