#pragma once
// The program's windows as a whole, and its beep.

namespace platform {

class ApplicationWindows {
public:
    virtual ~ApplicationWindows() = default;
    // The system's default beep.
    virtual void beep() = 0;
    // Every window of the program out of the way (minimised), and back as they were.
    virtual void minimise() = 0;
    virtual void restore() = 0;
};

} // namespace platform
