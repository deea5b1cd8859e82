/*
 * Encodes each picture walkFrames hands over as a BMP and writes it through one shared FileBatch,
 * listing only the bitmaps whose write succeeded.
 */
#include "framebitmaps.h"

#include "animationfolder.h"
#include "captureframefiles.h"
#include "filebatch.h"
#include "reporter.h"

#include <optional>

namespace capture {

FrameBitmaps writeFrameBitmaps(const std::string& workFolder, int count, const std::string& animationFolder,
                               const std::function<void()>& read)
{
    FrameBitmaps result;
    filebytes::FileBatch batch;
    walkFrames(
        workFolder, count,
        [&](const FramePicture& made) {
            const std::optional<std::string> file = freeAnimationFile(animationFolder);
            if (!file)
                return;
            const picture::Encoded bitmap = picture::encodeBmp(made.image);
            // A failed encoding is turned into a failed write with its own error, so the check
            // below reports both alike.
            const filebytes::WriteResult written = bitmap.ok ? batch.write(*file, bitmap.bytes)
                                                             : filebytes::WriteResult{false, bitmap.error};
            if (!written.ok) {
                platform::report(*file + ": " + written.error);
                return;
            }
            result.bitmaps.push_back({made.frame, made.region, *file});
        },
        read);
    // Only finish settles ok, so the list counts for nothing before it.
    const filebytes::WriteResult synced = batch.finish();
    result.ok = synced.ok;
    result.error = synced.error;
    return result;
}

} // namespace capture
