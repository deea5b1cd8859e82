#include "x11owner.h"

#include <QGuiApplication>

// Xlib's macros clash with Qt's names: Xlib comes after every Qt header.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {

bool x11NameOwnerAgain(unsigned long long window, unsigned long long owner)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !window || !owner)
        return false;
    // The property changed, even to the same value, tells the window manager to read it again.
    XSetTransientForHint(display, window, owner);
    XFlush(display);
    return true;
}

} // namespace platform
