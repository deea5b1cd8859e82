/*
 * Gets a picture's size by decoding its file's bytes, whatever the extension.
 */
#include "ovexport.h"

#include "filebytes.h"
#include "picture.h"

bool ovExport::pictureSize(const std::string& path, int& width, int& height) const
{
    const auto bytes = filebytes::read(path);
    if (!bytes)
        return false;
    const picture::Decoded decoded = picture::decode(*bytes);
    if (decoded.status != picture::Status::Ok)
        return false;
    // Set only after both checks, so a failure leaves the caller's values as they were.
    width = decoded.image.width;
    height = decoded.image.height;
    return true;
}
