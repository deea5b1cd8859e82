#pragma once
// Desktop services for tests: a screen of a fixed size whose grabs are a pattern that tells
// where on the screen each pixel was, a pointer the test places, clicks, picks and Escape presses
// the test sends, and records of the frames shown, the beeps and the windows minimised and restored.

#include "desktopservices.h"

#include <functional>
#include <optional>
#include <vector>

class FakeDesktop {
public:
    FakeDesktop();

    // The services to hand over; this object keeps seeing what happens to them.
    platform::DesktopServices services();

    // A click anywhere: the attached receiver hears it (nothing when detached).
    void click(platform::ScreenPoint at);
    // Escape pressed: the grabbing receiver hears it (nothing when not grabbed).
    void pressEscape();
    // A press while the pointer is grabbed for a pick: the receiver hears it once, and the grab
    // ends (nothing when not grabbed).
    void pressPicked(platform::ScreenPoint at);

    // The pixel a grab gives for a screen place: red = x mod 256, green = y mod 256, blue = the
    // grab's number mod 256 (so that successive frames differ).
    static std::uint8_t redAt(int x) { return static_cast<std::uint8_t>(x % 256); }

    platform::ScreenRect screen{0, 0, 1280, 1024};
    platform::ScreenPoint pointer;
    bool clicksAvailable = true;
    bool escapeGrabbable = true;
    bool pickAvailable = true;

    std::vector<platform::ScreenRect> grabs;
    bool attached() const { return static_cast<bool>(clickReceiver); }
    bool escapeGrabbed() const { return static_cast<bool>(escapeReceiver); }
    bool pointerGrabbed() const { return static_cast<bool>(pickReceiver); }
    std::optional<platform::ScreenRect> framesShown; // nothing while hidden
    int beeps = 0;
    int minimised = 0;
    int restored = 0;

private:
    std::function<void()> clickReceiver;
    std::function<void()> escapeReceiver;
    std::function<void(platform::ScreenPoint)> pickReceiver;
    friend class FakeDesktopParts;
};
