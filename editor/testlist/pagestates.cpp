/*
 * Remembers the verdict on each page file together with a stamp of the file, and reads the file
 * again only when the stamp taken now differs from the remembered one.
 */
#include "pagestates.h"

#include "paths.h"

#include <system_error>

questionpage::PageFileState PageStates::of(const std::string& path)
{
    // Taken before the file is read: a write that comes during the reading then gives a different
    // stamp at the next call, and the file is read again.
    const Stamp stamp = stampOf(path);
    const auto found = known.find(path);
    if (found != known.end() && found->second.stamp == stamp)
        return found->second.state;
    const questionpage::PageFileState state = questionpage::readPageFile(path).state;
    known.insert_or_assign(path, Known{stamp, state});
    return state;
}

PageStates::Stamp PageStates::stampOf(const std::string& path)
{
    const std::filesystem::path native = paths::nativePath(path);
    std::error_code timeError, sizeError;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(native, timeError);
    const std::uintmax_t size = std::filesystem::file_size(native, sizeError);
    // A file that cannot be examined gets the empty stamp. Two such stamps are equal, so the
    // verdict on a missing file is remembered too.
    if (timeError || sizeError)
        return {};
    return {true, modified, size};
}
