// Finding the files that a page's path pairs name, registering them and rewriting the pairs;
// bitmaps go to the output as JPEG pictures.
#include "ovexport.h"

#include "filebytes.h"
#include "filetags.h"
#include "ovfile.h"
#include "paths.h"
#include "picture.h"
#include "publishablemedia.h"
#include "tagtext.h"

namespace {

constexpr int bitmapJpegQuality = 75;

// A value that names no folder (an output name) is its own relative path.
std::string relativeValue(const std::string& folder, const std::string& value)
{
    return paths::folderOf(value).empty() ? value : relativePath(folder, value);
}

} // namespace

std::string ovExport::resolveMedia(std::string& page, const std::string& folder, bool rename,
                                   const std::string& relativeTag, const std::string& absoluteTag)
{
    const std::string absolute = getTag(page, absoluteTag);
    if (absolute == "0")
        return {};
    if (!bankMode) {
        // A text file of the medium's name that holds a web address stands for the medium.
        const std::string link = ovOpen(paths::changeExtension(absolute, ".txt"));
        if (link.starts_with("http://")) {
            page = setTag(page, absoluteTag, link);
            page = setTag(page, relativeTag, link);
            return link;
        }
    }
    std::string unchanged = page;
    std::string found = resolveFileTags(page, folder, relativeTag, absoluteTag);
    if (!found.empty() && !isPublishableMedium(found)) {
        page = std::move(unchanged);
        found.clear();
    }
    if (found.empty()) {
        std::string missing = folder + getTag(page, relativeTag);
        registerMedia(false, missing, false, rename, false);
        page = setTag(page, absoluteTag, "");
        page = setTag(page, relativeTag, "");
        return {};
    }
    if (paths::extension(found) == ".bmp") {
        std::string jpeg = jpegOfBitmap(found);
        if (jpeg.empty()) {
            registerMedia(true, found, false, false, false);
            return found;
        }
        found = std::move(jpeg);
    }
    registerMedia(true, found, false, rename, false);
    page = setTag(page, absoluteTag, found);
    page = setTag(page, relativeTag, relativeValue(folder, found));
    return found;
}

std::string ovExport::jpegOfBitmap(const std::string& bitmap) const
{
    const std::string jpeg = paths::changeExtension(bitmap, ".jpg");
    if (!paths::isExistingFile(jpeg)) {
        // Made beside the bitmap, where it stays for later exports.
        const std::optional<std::string> bytes = filebytes::read(bitmap);
        const picture::Decoded decoded = bytes ? picture::decode(*bytes) : picture::Decoded{picture::Status::Broken, {}, {}};
        if (decoded.status != picture::Status::Ok)
            return {};
        const picture::Encoded encoded = picture::encodeJpeg(decoded.image, bitmapJpegQuality);
        if (!encoded.ok || !filebytes::write(jpeg, encoded.bytes).ok)
            return {};
    }
    return isPublishableMedium(jpeg) ? jpeg : std::string();
}

bool ovExport::pictureSize(const std::string& path, int& width, int& height) const
{
    std::string file = path;
    if (!paths::isExistingFile(file)) {
        if (bankMode)
            return false;
        file = paths::join(resourceFolder, path);
    }
    const std::optional<std::string> bytes = filebytes::read(file);
    if (!bytes)
        return false;
    const picture::Decoded decoded = picture::decode(*bytes);
    if (decoded.status != picture::Status::Ok)
        return false;
    width = decoded.image.width;
    height = decoded.image.height;
    return true;
}
