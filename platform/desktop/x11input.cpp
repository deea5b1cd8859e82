#include "x11input.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <functional>
#include <optional>

// Xlib's macros (None, Status, KeyPress, ...) clash with Qt's names: Xlib comes after every Qt
// header.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace platform {
namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A connection of our own to the display, whose events are read when they arrive.
class X11Connection {
public:
    using Handler = std::function<void(XEvent&)>;

    static std::unique_ptr<X11Connection> open()
    {
        if (!onX11())
            return nullptr;
        Display* display = XOpenDisplay(nullptr);
        return display ? std::unique_ptr<X11Connection>(new X11Connection(display)) : nullptr;
    }

    ~X11Connection()
    {
        delete notifier;
        XCloseDisplay(display);
    }

    Display* display;

    // From now on every event goes to handler, in the event loop.
    void listen(Handler eventHandler)
    {
        handler = std::move(eventHandler);
        notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] { readEvents(); });
        XFlush(display);
        readEvents(); // events a reply brought along are queued already
    }

    // The receiver runs after the events read now, so that it may end this connection.
    void deliver(const std::function<void()>& receiver) const
    {
        QMetaObject::invokeMethod(notifier, receiver, Qt::QueuedConnection);
    }

private:
    explicit X11Connection(Display* opened) : display(opened) {}

    void readEvents()
    {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            handler(event);
        }
    }

    Handler handler;
    QSocketNotifier* notifier = nullptr;
};

// Errors of requests that may be refused (a key another program grabbed) are counted rather than
// ending the program, as Xlib's own handler would.
int refusedRequests = 0;
int countError(Display*, XErrorEvent*)
{
    ++refusedRequests;
    return 0;
}

// Sends the requests made so far and tells whether the display refused any of them.
bool acceptedBy(Display* display, const std::function<void()>& requests)
{
    refusedRequests = 0;
    XErrorHandler previous = XSetErrorHandler(countError);
    requests();
    XSync(display, False);
    XSetErrorHandler(previous);
    return refusedRequests == 0;
}

// The input extension's number on the display, when it speaks XInput 2.1 or later: from 2.1 on
// raw events reach the root window's listeners even while another program grabs the pointer.
std::optional<int> inputExtension(Display* display)
{
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError))
        return std::nullopt;
    int major = 2, minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1))
        return std::nullopt;
    return opcode;
}

class X11GlobalClicks final : public GlobalClicks {
public:
    X11GlobalClicks()
    {
        if (const auto probe = X11Connection::open())
            usable = inputExtension(probe->display).has_value();
    }

    bool available() const override { return usable; }

    bool attach(std::function<void()> onClick) override
    {
        detach();
        if (!usable)
            return false;
        connection = X11Connection::open();
        const std::optional<int> opcode = connection ? inputExtension(connection->display) : std::nullopt;
        if (!opcode) {
            connection.reset();
            return false;
        }
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawButtonPress);
        XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
        XISelectEvents(connection->display, DefaultRootWindow(connection->display), &mask, 1);
        connection->listen([this, extension = *opcode, onClick = std::move(onClick)](XEvent& event) {
            if (event.type != GenericEvent || event.xcookie.extension != extension
                || !XGetEventData(connection->display, &event.xcookie))
                return;
            const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
            // Buttons 4 to 7 are the wheel's turns, not clicks.
            if (event.xcookie.evtype == XI_RawButtonPress && raw->detail >= 1 && raw->detail <= 3)
                connection->deliver(onClick);
            XFreeEventData(connection->display, &event.xcookie);
        });
        return true;
    }

    void detach() override { connection.reset(); }

private:
    bool usable = false;
    std::unique_ptr<X11Connection> connection;
};

class X11EscapeKey final : public EscapeKey {
public:
    bool grab(std::function<void()> onPress) override
    {
        release();
        connection = X11Connection::open();
        if (!connection)
            return false;
        Display* display = connection->display;
        const Window root = DefaultRootWindow(display);
        const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
        // The key counts with Caps Lock and Num Lock on too.
        const bool grabbed = escape != 0 && acceptedBy(display, [&] {
            for (const unsigned int locks : std::initializer_list<unsigned int>{0, LockMask, Mod2Mask, LockMask | Mod2Mask})
                XGrabKey(display, escape, locks, root, False, GrabModeAsync, GrabModeAsync);
        });
        if (!grabbed) {
            connection.reset();
            return false;
        }
        connection->listen([this, escape, onPress = std::move(onPress)](XEvent& event) {
            if (event.type == KeyPress && event.xkey.keycode == escape)
                connection->deliver(onPress);
        });
        return true;
    }

    // Closing the connection ends its grabs.
    void release() override { connection.reset(); }

private:
    std::unique_ptr<X11Connection> connection;
};

class X11PointerPick final : public PointerPick {
public:
    X11PointerPick() { usable = X11Connection::open() != nullptr; }
    ~X11PointerPick() override { release(); }

    bool available() const override { return usable; }

    bool grab(const CursorPicture& cursor, std::function<void(ScreenPoint)> onPress) override
    {
        release();
        connection = X11Connection::open();
        if (!connection)
            return false;
        Display* display = connection->display;
        const Window root = DefaultRootWindow(display);
        pointerCursor = makeCursor(display, root, cursor);
        if (XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, 0, pointerCursor,
                         CurrentTime)
            != GrabSuccess) {
            release();
            return false;
        }
        connection->listen([this, onPress = std::move(onPress)](XEvent& event) {
            // Buttons 4 to 7 are the wheel's turns, not presses.
            if (event.type != ButtonPress || event.xbutton.button < 1 || event.xbutton.button > 3 || taken)
                return;
            taken = true;
            const ScreenPoint at{event.xbutton.x_root, event.xbutton.y_root};
            XUngrabPointer(connection->display, CurrentTime);
            XFlush(connection->display);
            connection->deliver([this, onPress, at] {
                release();
                onPress(at);
            });
        });
        return true;
    }

    // Closing the connection ends its grab.
    void release() override
    {
        if (connection && pointerCursor != 0)
            XFreeCursor(connection->display, pointerCursor);
        pointerCursor = 0;
        connection.reset();
        taken = false;
    }

private:
    static Cursor makeCursor(Display* display, Window root, const CursorPicture& picture)
    {
        const auto bits = [&](const std::vector<std::uint8_t>& data) {
            return XCreateBitmapFromData(display, root, reinterpret_cast<const char*>(data.data()),
                                         static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height));
        };
        const Pixmap shape = bits(picture.shape), mask = bits(picture.mask);
        XColor black{}, white{};
        white.red = white.green = white.blue = 0xFFFF;
        black.flags = white.flags = DoRed | DoGreen | DoBlue;
        const Cursor made = XCreatePixmapCursor(display, shape, mask, &black, &white,
                                                static_cast<unsigned>(picture.hotX), static_cast<unsigned>(picture.hotY));
        XFreePixmap(display, shape);
        XFreePixmap(display, mask);
        return made;
    }

    bool usable = false;
    bool taken = false;
    Cursor pointerCursor = 0;
    std::unique_ptr<X11Connection> connection;
};

} // namespace

std::unique_ptr<PointerPick> x11PointerPick()
{
    return std::make_unique<X11PointerPick>();
}

std::unique_ptr<GlobalClicks> x11GlobalClicks()
{
    return std::make_unique<X11GlobalClicks>();
}

std::unique_ptr<EscapeKey> x11EscapeKey()
{
    return std::make_unique<X11EscapeKey>();
}

} // namespace platform
