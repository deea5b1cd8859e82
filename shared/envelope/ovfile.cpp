#include "ovfile.h"

#include "filebytes.h"
#include "filestream.h"
#include "paths.h"
#include "reporter.h"

#include <algorithm>
#include <system_error>

namespace envelope {

namespace {

// What is read at a time: the text passes from the file to its unwrapping in the cache.
constexpr std::size_t readPiece = 256 * 1024;

Read notRead(std::string_view fileName)
{
    std::error_code ignored;
    if (!std::filesystem::exists(paths::nativePath(fileName), ignored))
        return {Status::Missing, "the file does not exist", {}};
    return {Status::Unreadable, "the file cannot be read", {}};
}

} // namespace

Read openFile(std::string_view fileName)
{
    const int type = fileTypeOf(fileName);
    if (type < 0) {
        auto bytes = filebytes::read(fileName);
        return bytes ? Read{Status::Ok, {}, std::move(*bytes)} : notRead(fileName);
    }
    const auto file = filebytes::InputFile::open(fileName);
    if (!file)
        return notRead(fileName);
    const auto size = static_cast<std::size_t>(file->size());
    Unwrapper unwrapper(type, size);
    // A piece no larger than the file: reading a small page fills no large buffer first.
    const std::size_t pieceSize = std::clamp<std::size_t>(size, 1, readPiece);
    std::string piece;
    for (std::int64_t at = 0;; at += static_cast<std::int64_t>(piece.size())) {
        if (!file->readInto(at, pieceSize, piece))
            return {Status::Unreadable, "the file cannot be read", {}};
        if (piece.empty())
            break;
        unwrapper.add(piece);
    }
    return unwrapper.finish();
}

filebytes::WriteResult saveFile(std::string_view text, std::string_view fileName)
{
    const int type = fileTypeOf(fileName);
    if (!isEnveloped(type))
        return filebytes::write(fileName, text);
    filebytes::SafeWriter writer(fileName);
    wrapInPieces(text, type, [&](std::string_view bytes) { writer.append(bytes); });
    return writer.commit();
}

} // namespace envelope

bool saveOvFile(std::string_view text, std::string_view fileName)
{
    return envelope::saveFile(text, fileName).ok;
}

std::string ovOpen(std::string_view fileName)
{
    envelope::Read read = envelope::openFile(fileName);
    if (read.status == envelope::Status::Unreadable || read.status == envelope::Status::Damaged)
        platform::report("ovDm Error in ovOpen. File: " + std::string(fileName));
    return std::move(read.text);
}
