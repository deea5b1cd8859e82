#include "x11above.h"

#include <QGuiApplication>

#include <algorithm>
#include <vector>

// Xlib's macros clash with Qt's names: Xlib comes after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

bool x11KeepAboveWhenMapped(unsigned long long window, bool above)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !window)
        return false;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom aboveState = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* held = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 1024, False, XA_ATOM, &type, &format, &count, &left, &held)
            == Success
        && held) {
        if (type == XA_ATOM && format == 32)
            states.assign(reinterpret_cast<const Atom*>(held), reinterpret_cast<const Atom*>(held) + count);
        XFree(held);
    }
    states.erase(std::remove(states.begin(), states.end(), aboveState), states.end());
    if (above)
        states.push_back(aboveState);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    // Before the toolkit's own requests, which map the window, on the same connection.
    XFlush(display);
    return true;
}

} // namespace platform
