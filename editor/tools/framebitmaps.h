#pragma once
// The pictures of a recording's frames written as bitmaps into the page's animation folder, all
// made durable together before any picture of the page names them. No widgets here.

#include "captureregion.h"

#include <functional>
#include <string>
#include <vector>

namespace capture {

// A frame picture's bitmap: the frame, the part of it the bitmap shows, and the bitmap's path.
struct FrameBitmap {
    int frame = 0;
    Region region;
    std::string file;
};

struct FrameBitmaps {
    std::vector<FrameBitmap> bitmaps;
    bool ok = false;   // every bitmap listed is on the disk
    std::string error; // why not, when not
};

// The pictures walkFrames makes of frames 0 to count - 1 of workFolder, each written under the
// animation folder's next free name (none past the last). A bitmap that cannot be written is
// reported and left out; the others reach the disk with one wait at the end, and when that wait
// fails none may be used. read is told of every frame read after frame 0.
FrameBitmaps writeFrameBitmaps(const std::string& workFolder, int count, const std::string& animationFolder,
                               const std::function<void()>& read);

} // namespace capture
