/*
 * Puts a file through cheap checks on its name and first bytes before reading and decoding the
 * whole of it, and reports each outcome as a status.
 */
#include "picturefileread.h"

#include "codepage.h"
#include "filebytes.h"
#include "mediasignature.h"
#include "paths.h"

#include <algorithm>
#include <array>

namespace {

bool isPictureExtension(std::string_view fileName)
{
    static const std::array<std::string, 5> extensions{".bmp", ".gif", ".png", ".jpg", ".jpeg"};
    const std::string extension = codepage::lowerCase(paths::extension(fileName));
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

} // namespace

PictureFileRead readPictureFile(std::string_view fileName)
{
    using Status = PictureFileRead::Status;
    // The signature check passes extensions it does not know, so "notes.txt" is stopped only by
    // the extension check. It does not know .png either: a damaged one gets through and ends as
    // Undecodable, not Skipped.
    if (!paths::isExistingFile(fileName) || !checkMediaSignature(fileName) || !isPictureExtension(fileName))
        return {Status::Skipped, {}, {}};
    const auto bytes = filebytes::read(fileName);
    if (!bytes)
        return {Status::Undecodable, "cannot read the file", {}};
    // The bytes decide the format: a PNG saved as ".gif" still shows.
    picture::Decoded decoded = picture::decode(*bytes);
    if (decoded.status != picture::Status::Ok)
        return {Status::Undecodable, std::move(decoded.error), {}};
    return {Status::Loaded, {}, std::move(decoded.image)};
}
