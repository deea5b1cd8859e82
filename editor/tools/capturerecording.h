#pragma once
// What one screen recording holds (the rectangle, the frames' times, the mouse records) and the
// rules for reading the capture window's choices. No widgets here.

#include "captureframefiles.h"
#include "mouserecord.h"
#include "screenrect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace capture {

// A recording ends by itself at this many frames, or this many mouse records.
inline constexpr int maxFrames = 1000;
inline constexpr int maxMouseRecords = 1000;

// The frame rate of an unreadable rate item.
inline constexpr int defaultFramesPerSecond = 15;

struct CaptureRecording {
    // The screen rectangle, fixed at the start.
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    // Milliseconds from the start to each frame saved; frame N is the file frameName(N).
    std::vector<std::int32_t> frameTimes;
    std::vector<MouseRecord> mouse;
    // The clock's milliseconds at the first frame; nothing before it.
    std::optional<std::int64_t> startTick;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int frameCount() const { return static_cast<int>(frameTimes.size()); }
    int mouseCount() const { return static_cast<int>(mouse.size()); }
};

// The rectangle of the four edit texts (left, top, width, height): a text that is no number
// counts as 0 for left and top and as 100 for width and height. The rectangle is then kept on
// the screen: its corner on it, its size at least one pixel and no larger than the screen
// leaves room for.
platform::ScreenRect areaFromEdits(std::string_view left, std::string_view top, std::string_view width,
                                   std::string_view height, const platform::ScreenRect& screen);

// The frame rate of a rate item: the number before its first blank; 15 when there is no blank,
// the text is no number, or the number is not above 0.
int framesPerSecond(std::string_view item);

// The rectangle between two clicked corners, in whatever order they came.
platform::ScreenRect areaBetween(platform::ScreenPoint first, platform::ScreenPoint second);

} // namespace capture
