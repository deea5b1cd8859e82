/*
 * Reads and writes whole files in one call: reading fills the caller's string directly from the
 * descriptor, writing hands all bytes to a SafeWriter and returns what its commit says.
 */
#include "filebytes.h"

#include "filestream.h"
#include "paths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filebytes {

namespace {

constexpr std::size_t readPiece = 65536;

} // namespace

bool appendTo(std::string_view path, std::string& out)
{
    const std::string native = paths::nativePath(path).string();
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::size_t before = out.size();
    // A reported size of 0 proves nothing (files under /proc report it and still have content), so
    // such a file starts with a full readPiece.
    struct stat info {};
    // Room for the whole file and one byte more, so that the end is found without growing.
    const std::size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? std::size_t(info.st_size) + 1 : readPiece;
    std::size_t used = before;
    out.resize(before + expected);
    // A 10-byte file gets 11 bytes of room: the first read brings 10, the second finds the end in
    // the spare byte.
    for (;;) {
        if (used == out.size())
            out.resize(out.size() + std::max(readPiece, out.size() - before));
        const ssize_t got = ::read(fd, out.data() + used, out.size() - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            // Cuts off the partly read bytes, leaving the caller's text as it was.
            out.resize(before);
            return false;
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    ::close(fd);
    out.resize(used);
    return true;
}

std::optional<std::string> read(std::string_view path)
{
    std::string bytes;
    if (!appendTo(path, bytes))
        return std::nullopt;
    return bytes;
}

WriteResult write(std::string_view path, std::string_view bytes, Access access)
{
    SafeWriter writer(path, access);
    writer.append(bytes);
    return writer.commit();
}

} // namespace filebytes
