#pragma once
// The conversion of a finished recording into pictures on the active page: the first frame
// whole, then the changed part of every frame that differs from the one before, each hidden
// until its moment; a pointer that moves along the recorded places and a mark at each click. The
// bitmaps go into the page's animation folder; the whole conversion is one undo step, and the
// page then plays it.

#include "captureconversion.h"
#include "framebitmaps.h"

#include <cstdint>
#include <string>

class ToolHost;
class ToolPage;

class PageCaptureConversion final : public CaptureConversion {
public:
    explicit PageCaptureConversion(ToolHost& host);

    void captureStarted(TovCapture& window) override;
    void convertCapture(TovCapture& window) override;

    // The picture of a frame's bitmap, its part of the frame placed with the capture at (left,
    // top) and shown at the frame's time of the recording; none when the page refuses.
    void buildCaptureAnimation(TovCapture& window, const capture::FrameBitmap& bitmap, int left, int top);
    // The pointer picture and, when the window asks for click marks, the click mark, with the
    // recording's places shifted by (left, top).
    void buildMouseTrack(TovCapture& window, int left, int top);

    std::string animationFolder;
    const std::string pictureTemplate;
    // Hundredths of a second before the replay starts.
    std::int32_t animationDelay = 0;
    // The first frame's background; capture::noBackground for none.
    std::int32_t backgroundColour;
    int pictureCount = 0;

private:
    // Where the capture goes: a selected shape's place (the shape giving its pen colour as the
    // background and being deleted), else the middle of the page above its tab bar.
    void placeCapture(TovCapture& window, ToolPage& page, int& left, int& top);
    // A picture from its filled property text on the active page (nothing when it is full).
    void createPicture(const std::string& text);
    // The program's picture of name from its buttons folder, copied into the animation folder
    // unless it is there; its path there.
    std::string copiedButton(const std::string& name);

    ToolHost& host;
};
