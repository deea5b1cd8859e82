#include "x11focus.h"

#include <QGuiApplication>

// Xlib's macros clash with Qt's names: Xlib comes after every Qt header.
#include <X11/Xlib.h>

namespace platform {

std::optional<bool> x11HoldsInputFocus(unsigned long long window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    return focus == window;
}

} // namespace platform
