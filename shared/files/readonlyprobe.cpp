#include "readonlyprobe.h"

#include "paths.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool isFolderReadOnly(std::string_view fileName)
{
    const std::string native = paths::nativePath(fileName).string();
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return true;
    // No write permission for anyone is the read-only attribute; access() asks for this user.
    if ((info.st_mode & 0222) == 0 || ::access(native.c_str(), W_OK) != 0)
        return true;
    // Saving writes a new file beside the old one, so the folder must take one. The probe gets a
    // name no file has yet, so no file of the user is ever overwritten or removed.
    std::string probe = paths::nativePath(paths::changeExtension(fileName, "") + "ovrotest").string() + ".XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return true;
    const bool written = ::write(fd, "0", 1) == 1;
    const bool closed = ::close(fd) == 0;
    ::unlink(probe.c_str());
    return !(written && closed);
}
