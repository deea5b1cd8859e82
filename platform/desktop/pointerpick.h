#pragma once
// The next press of a mouse button anywhere on the screen, taken from whatever window it lands
// in: while grabbed the pointer shows the given cursor, the press reaches no window, and it is
// handed to the receiver in the event loop with the place it was made at; then the grab ends.

#include "cursorpicture.h"
#include "screenrect.h"

#include <functional>

namespace platform {

class PointerPick {
public:
    virtual ~PointerPick() = default;
    // Whether the pointer can be taken on this display at all (an X server).
    virtual bool available() const = 0;
    // False when the pointer cannot be taken now (another program holds it). A second grab
    // replaces the first.
    virtual bool grab(const CursorPicture& cursor, std::function<void(ScreenPoint)> onPress) = 0;
    // Gives the pointer back without a press; nothing when not grabbed.
    virtual void release() = 0;
};

} // namespace platform
