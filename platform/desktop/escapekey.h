#pragma once
// The Escape key taken for the program wherever the focus is, while grabbed: each press is
// handed to the receiver in the event loop, and no other program sees it.

#include <functional>

namespace platform {

class EscapeKey {
public:
    virtual ~EscapeKey() = default;
    // False when the key cannot be had (another program holds it, no X server).
    virtual bool grab(std::function<void()> onPress) = 0;
    // Other programs get the key again; nothing when not grabbed.
    virtual void release() = 0;
};

} // namespace platform
