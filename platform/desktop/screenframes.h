#pragma once
// Red frames drawn over everything on the screen around an area, letting clicks through to what
// lies below, until hidden.

#include "screenrect.h"

namespace platform {

class ScreenFrames {
public:
    virtual ~ScreenFrames() = default;
    // Two one-pixel red frames just outside area (the first 1 pixel out, the second 2); a second
    // call moves them.
    virtual void show(const ScreenRect& area) = 0;
    virtual void hide() = 0;
};

} // namespace platform
