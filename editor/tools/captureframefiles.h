#pragma once
// The frame files of a recording read back from the work folder, each compared with the last
// frame that was kept: what becomes a picture, and which files go as unchanged. Only two whole
// frames are held at a time. No widgets here.

#include "captureregion.h"
#include "picture.h"

#include <functional>
#include <string>

namespace capture {

// The file of frame n in the work folder: "im" n ".bmp".
std::string frameName(int n);

// A picture to make of the recording: the whole of frame 0, or the changed part of a later frame.
struct FramePicture {
    int frame = 0;
    Region region;
    const picture::Image& image;
};

// Walks frames 0 to count - 1 of folder (file frameName(n)). Frame 0 is made whole; every later
// frame is made as the part that differs from the last frame kept, and then kept; a frame that
// does not differ has its file deleted. Frame files are outside input: one that is missing,
// damaged or of another size than frame 0 is passed over and left where it is, and without a
// readable frame 0 nothing is made. read is told of every frame read after frame 0.
void walkFrames(const std::string& folder, int count, const std::function<void(const FramePicture&)>& make,
                const std::function<void()>& read);

} // namespace capture
