#include "filebytes.h"

#include "filestream.h"
#include "paths.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace filebytes {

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

WriteResult write(std::string_view path, std::string_view bytes, Access access)
{
    SafeWriter writer(path, access);
    writer.append(bytes);
    return writer.commit();
}

} // namespace filebytes
