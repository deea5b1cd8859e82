#include "filebytes.h"

#include "paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filebytes {
namespace {

std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions the new file takes: those of the file it replaces, else the usual ones.
mode_t modeFor(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<std::string> read(std::string_view path)
{
    const std::string native = paths::nativePath(path).string();
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

WriteResult write(std::string_view path, std::string_view bytes)
{
    const std::string target = paths::nativePath(path).string();
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return {false, systemError("cannot create a file beside " + target)};
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, modeFor(target)) == 0 && ::fsync(fd) == 0;
    const std::string writeError = written ? std::string() : systemError("cannot write " + target);
    if (::close(fd) != 0 && written) {
        ::unlink(temporary.c_str());
        return {false, systemError("cannot write " + target)};
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return {false, writeError};
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string error = systemError("cannot replace " + target);
        ::unlink(temporary.c_str());
        return {false, error};
    }
    return {true, {}};
}

} // namespace filebytes
