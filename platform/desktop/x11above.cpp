#include "x11above.h"

#include <QGuiApplication>

#include <algorithm>
#include <vector>

// Xlib's macros clash with Qt's names: Xlib comes after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

Display* x11Display()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool x11KeepAboveWhenMapped(unsigned long long window, bool above)
{
    Display* display = x11Display();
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

bool x11KeepAboveNow(unsigned long long window, bool above)
{
    Display* display = x11Display();
    if (!display || !window)
        return false;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = above ? 1 : 0; // add, remove
    request.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
    request.xclient.data.l[3] = 1; // from an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    return true;
}

std::vector<unsigned long long> x11StackedBottomUp()
{
    Display* display = x11Display();
    std::vector<unsigned long long> windows;
    if (!display)
        return windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* held = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False),
                           0, 65536, False, XA_WINDOW, &type, &format, &count, &left, &held)
            == Success
        && held) {
        if (type == XA_WINDOW && format == 32)
            windows.assign(reinterpret_cast<const Window*>(held), reinterpret_cast<const Window*>(held) + count);
        XFree(held);
    }
    return windows;
}

} // namespace platform
