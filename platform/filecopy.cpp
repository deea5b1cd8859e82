/*
 * Copies a regular file in pieces to a name that must still be free. The target is created
 * exclusively before the first byte is read, so an occupied name is left untouched, and each
 * failure after that point closes and unlinks the new file.
 */
#include "filecopy.h"

#include "filestream.h"
#include "paths.h"
#include "writepoints.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace filebytes {
namespace {

constexpr std::size_t chunkSize = 1 << 20;

// A write may take fewer bytes than offered, so the rest is offered again until none is left;
// false leaves the reason in errno.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

CopyResult copyNew(std::string_view source, std::string_view target)
{
    if (!paths::isExistingFile(source))
        return {CopyStatus::SourceMissing, {}};
    std::string error;
    const std::optional<InputFile> input = InputFile::open(source, &error);
    if (!input)
        return {CopyStatus::Failed, error};
    const std::string native = paths::nativePath(target).string();
    // O_EXCL: never through a link or over a file that appeared meanwhile.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Returns before any unlink: what stands there was not made by this copy.
        if (errno == EEXIST)
            return {CopyStatus::TargetExists, {}};
        return {CopyStatus::Failed, "cannot create " + native + ": " + std::strerror(errno)};
    }
    const std::int64_t size = input->size();
    // A file of 2.5 MiB goes in pieces of 1, 1 and 0.5 MiB, so memory use does not grow with the
    // file.
    for (std::int64_t offset = 0; offset < size;) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(chunkSize, size - offset));
        const std::optional<std::string> chunk = input->readAt(offset, count);
        if (!chunk || !writeAll(fd, *chunk)) {
            // Taken before close and unlink, which may overwrite errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(native.c_str());
            return {CopyStatus::Failed, "cannot copy " + std::string(source) + " to " + native + ": " + reason};
        }
        if (chunk->empty()) // the file became shorter while it was copied
            break;
        offset += static_cast<std::int64_t>(chunk->size());
    }
    // Some file systems report a failed write only at close, so the copy counts as done only after
    // it.
    if (::close(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(native.c_str());
        return {CopyStatus::Failed, "cannot write " + native + ": " + reason};
    }
    writepoints::passed(native);
    return {CopyStatus::Copied, {}};
}

} // namespace filebytes
