#include "desktopservices.h"

#include "qtdesktop.h"
#include "x11input.h"

namespace platform {

DesktopServices desktopServices()
{
    return {qtDesktopScreen(), x11GlobalClicks(), x11EscapeKey(), qtScreenFrames(), qtApplicationWindows(),
            x11PointerPick()};
}

} // namespace platform
