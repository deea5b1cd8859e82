// A picture from the system clipboard pasted as a new picture object, its image written as a
// JPEG beside the page under the picture's name.
#include "tmdichild.h"

#include "besidepagefile.h"
#include "editormainwindow.h"
#include "filebytes.h"
#include "filetags.h"
#include "ovpicture.h"
#include "paths.h"
#include "picture.h"
#include "qimageconversion.h"
#include "reporter.h"
#include "tagtext.h"

#include <QImage>

namespace {

constexpr int pastedQuality = 50;

// "<page without extension> <picture name>.jpg", with a counter when that file exists: the
// author names pictures, and an earlier picture's file must never be replaced.
std::string pastedPictureFile(const std::string& pagePath, const std::string& pictureName)
{
    const std::string base = paths::changeExtension(pagePath, "") + " " + fileNamePart(pictureName);
    return firstFreeFileName(
        [&base](int copy) { return base + (copy > 1 ? " " + std::to_string(copy) : "") + ".jpg"; });
}

} // namespace

void TMDIChild::pastePicture(const QImage& image)
{
    if (document_.filePath.empty() && !pageFile().SaveQuestion())
        return;
    if (document_.filePath.empty())
        return;
    CreateNewPicture();
    ovObject* current = pageSelection.currentObject();
    if (!current || !dynamic_cast<ovPicture*>(current))
        return;
    const std::string file = pastedPictureFile(document_.filePath, getTag(current->props, "PictureName"));
    const picture::Encoded jpeg = picture::encodeJpeg(picture::fromQImage(image), pastedQuality);
    const filebytes::WriteResult written =
        file.empty() ? filebytes::WriteResult{false, "no free file name"}
                     : jpeg.ok ? filebytes::write(file, jpeg.bytes) : filebytes::WriteResult{false, jpeg.error};
    if (!written.ok) {
        // The new picture stays without a file: a file never written is not named.
        platform::report(paths::fileName(file) + ": " + written.error);
        return;
    }
    current->props = setTag(current->props, "picFilePathAbs", file);
    current->props = setTag(current->props, "picFilePathRel", relativePath(document_.filePath, file));
    // Built again with its picture, in its place among the others.
    current->DestroyControls();
    showStepMade();
}
