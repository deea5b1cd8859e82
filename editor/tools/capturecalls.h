#pragma once
// What the main window asks of the capture window at start and when it lays out its windows.

class CaptureCalls {
public:
    virtual ~CaptureCalls() = default;
    // Whether the screen can be recorded on this display (clicks anywhere can be heard).
    virtual bool captureAvailable() const = 0;
    // The window's compact or expanded size, whichever it does not have.
    virtual void ExpandContract() = 0;
    // Puts the window back in its place.
    virtual void positionCapture() = 0;
};
