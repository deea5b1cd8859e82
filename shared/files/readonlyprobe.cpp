#include "readonlyprobe.h"

#include "paths.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the file exists and may be written: the read-only attribute is no write permission
// for anyone; access() asks for this user.
bool isWritableFile(const std::string& native)
{
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & 0222) != 0 && ::access(native.c_str(), W_OK) == 0;
}

// Saving writes a new file beside the old one, so the folder must take one. The probe gets a
// name no file has yet (probeBase + a random tail), so no file of the user is ever overwritten or
// removed.
bool takesNewFile(std::string_view probeBase)
{
    std::string probe = paths::nativePath(probeBase).string() + ".XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "0", 1) == 1;
    const bool closed = ::close(fd) == 0;
    ::unlink(probe.c_str());
    return written && closed;
}

} // namespace

bool isFolderReadOnly(std::string_view fileName)
{
    return !isWritableFile(paths::nativePath(fileName).string()) ||
           !takesNewFile(paths::changeExtension(fileName, "") + "ovrotest");
}

bool ReadOnlyProbe::isReadOnly(std::string_view fileName)
{
    if (!isWritableFile(paths::nativePath(fileName).string()))
        return true;
    const auto [folder, added] = folderTakesFiles.try_emplace(paths::folderOf(fileName), false);
    if (added)
        folder->second = takesNewFile(paths::changeExtension(fileName, "") + "ovrotest");
    return !folder->second;
}
