/*
 * Reads numbered bitmaps back one at a time, compares each with a single reference picture and
 * hands the caller either the whole first image or the rectangle that changed. The reference moves
 * on only after a changed picture was handed over, so a skipped or unchanged file never becomes
 * the basis of a comparison.
 */
#include "captureframefiles.h"

#include "filebytes.h"
#include "paths.h"

#include <filesystem>
#include <optional>

namespace capture {
namespace {

// A frame file as a picture: nothing when it is missing, damaged, or (with size) of another
// size than the first frame.
std::optional<picture::Image> readFrameFile(const std::string& path, const picture::Image* size)
{
    const std::optional<std::string> bytes = filebytes::read(path);
    if (!bytes)
        return std::nullopt;
    picture::Decoded decoded = picture::decode(*bytes);
    if (decoded.status != picture::Status::Ok)
        return std::nullopt;
    if (size && (decoded.image.width != size->width || decoded.image.height != size->height))
        return std::nullopt;
    return std::move(decoded.image);
}

} // namespace

std::string frameName(int n)
{
    return "im" + std::to_string(n) + ".bmp";
}

void walkFrames(const std::string& folder, int count, const std::function<void(const FramePicture&)>& make,
                const std::function<void()>& read)
{
    if (count < 1)
        return;
    // The folder is joined to the file name as it stands, so it must already end in a separator.
    std::optional<picture::Image> kept = readFrameFile(folder + frameName(0), nullptr);
    if (!kept)
        return;
    make({0, {0, 0, kept->width, kept->height}, *kept});
    for (int n = 1; n < count; ++n) {
        const std::string path = folder + frameName(n);
        std::optional<picture::Image> frame = readFrameFile(path, &*kept);
        if (!frame)
            continue;
        if (read)
            read();
        const std::optional<Region> changed = differenceRegion(*kept, *frame);
        if (!changed) {
            std::error_code error;
            std::filesystem::remove(paths::nativePath(path), error);
            continue;
        }
        // The cut image is a temporary that FramePicture only refers to: make has to use or copy
        // it before returning.
        make({n, *changed, cutRegion(*frame, *changed)});
        kept = std::move(frame);
    }
}

} // namespace capture
