#pragma once
// Notice of every mouse click anywhere on the screen, whichever program's window it lands in,
// while attached. Each click is handed to the receiver in the event loop, one call per press of
// a mouse button (the wheel does not click); the receiver reads the pointer's place itself.

#include <functional>

namespace platform {

class GlobalClicks {
public:
    virtual ~GlobalClicks() = default;
    // Whether clicks can be had on this display at all (an X server with its input extension).
    virtual bool available() const = 0;
    // Starts the notices (a second attach replaces the receiver); false when they cannot start.
    virtual bool attach(std::function<void()> onClick) = 0;
    // Stops them; nothing when not attached.
    virtual void detach() = 0;
};

} // namespace platform
