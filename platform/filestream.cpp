/*
 * Gives positioned reads from an open file and writes that appear under their final name only when
 * complete. SafeWriter collects the bytes in a temporary file beside the target; append fills it
 * and commit sets the permissions, syncs, closes and renames, in that order. The first failure is
 * kept in error_, which turns the remaining steps into no-ops, and discard then clears up.
 * syncFileSystem supplies the wait that WorkingCopy writers leave out.
 */
#include "filestream.h"

#include "paths.h"
#include "writepoints.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filebytes {
namespace {

// Reads errno, so it must run before any other system call can change it.
std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// The permissions the new file takes: the owner's alone, else those of the file it replaces,
// else the usual ones.
mode_t modeFor(const std::string& target, Access access)
{
    if (access == Access::OwnerOnly)
        return 0600;
    struct stat info {};
    // The mask keeps the permission bits with setuid, setgid and sticky, and drops the file type
    // that st_mode also holds.
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 a new file gets 0644.
    return 0666 & ~mask;
}

} // namespace

std::optional<InputFile> InputFile::open(std::string_view path, std::string* error)
{
    const std::string native = paths::nativePath(path).string();
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = systemError("cannot open " + native);
        return std::nullopt;
    }
    struct stat info {};
    // A folder can also be opened read-only, so the type is checked on the descriptor, which
    // cannot come to mean another file meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error)
            *error = native + " is no regular file";
        ::close(fd);
        return std::nullopt;
    }
    return InputFile(fd);
}

InputFile::InputFile(InputFile&& other) noexcept : fd(other.fd)
{
    // -1 marks an object that owns no descriptor; without it both destructors would close the same
    // one.
    other.fd = -1;
}

InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

InputFile::~InputFile()
{
    if (fd >= 0)
        ::close(fd);
}

std::int64_t InputFile::size() const
{
    struct stat info {};
    // 0 also stands for a size that cannot be found out.
    return ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
}

std::optional<std::string> InputFile::readAt(std::int64_t offset, std::size_t count) const
{
    std::string bytes;
    if (!readInto(offset, count, bytes))
        return std::nullopt;
    return bytes;
}

bool InputFile::readInto(std::int64_t offset, std::size_t count, std::string& bytes) const
{
    if (offset < 0) {
        bytes.clear();
        return false;
    }
    bytes.resize(count); // what the old bytes cover is not filled first: the read overwrites it
    std::size_t got = 0;
    while (got < count) {
        // pread takes its position as an argument and leaves the descriptor's own alone, so reads
        // in any order do not disturb each other.
        const auto at = static_cast<off_t>(offset) + static_cast<off_t>(got);
        const ssize_t read = ::pread(fd, bytes.data() + got, count - got, at);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            bytes.clear();
            return false;
        }
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    // Shortened to what arrived: 100 bytes asked for at offset 950 of a 1000-byte file give 50.
    bytes.resize(got);
    return true;
}

SafeWriter::SafeWriter(std::string_view path, Access access, Durability durability)
    : target(paths::nativePath(path).string()),
      access(access),
      durability(durability)
{
    // The temporary file lies in the target's folder because rename works only within one file
    // system. mkstemp replaces the X's in place and creates the file with mode 0600, so others
    // cannot open it before commit sets the final mode.
    temporary = target + ".XXXXXX";
    fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        // No file was made, so discard must find no name to unlink.
        temporary.clear();
        fail("cannot create a file beside " + target);
    }
}

SafeWriter::~SafeWriter()
{
    discard();
}

void SafeWriter::fail(const std::string& what)
{
    // Only the first failure is kept, as it is the cause of what follows.
    if (error_.empty())
        error_ = systemError(what);
}

// Closes and unlinks whatever is still held and resets both, so commit and the destructor can each
// call it.
void SafeWriter::discard()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    temporary.clear();
}

bool SafeWriter::append(std::string_view bytes)
{
    while (ok() && !bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            fail("cannot write " + target);
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(count));
            written += count;
            writepoints::passed(temporary);
        }
    }
    startWritingOut();
    return ok();
}

// A large file is sent on to the disk as it is written, in the background, so that the wait
// at commit is for its last part only.
void SafeWriter::startWritingOut()
{
    constexpr std::int64_t writeOutFrom = 1024 * 1024;
    // After 2.5 MiB in small appends, two stretches of about 1 MiB are under way and the rest
    // waits for commit. The result of the call is not checked, since fsync in commit does the real
    // waiting.
    if (!ok() || durability != Durability::OnDisk || written - writtenOut < writeOutFrom)
        return;
    ::sync_file_range(fd, writtenOut, written - writtenOut, SYNC_FILE_RANGE_WRITE);
    writtenOut = written;
}

WriteResult SafeWriter::commit()
{
    // The sync comes before the rename, so that after a crash the target's name does not lead to a
    // file whose bytes never reached the disk.
    if (ok() && (::fchmod(fd, modeFor(target, access)) != 0
                 || (durability == Durability::OnDisk && ::fsync(fd) != 0)))
        fail("cannot write " + target);
    if (ok()) {
        const int closing = ::close(fd);
        // Forgotten even when close failed, as Linux has released the descriptor by then and
        // discard must not close it again.
        fd = -1;
        if (closing != 0)
            fail("cannot write " + target);
    }
    if (ok() && ::rename(temporary.c_str(), target.c_str()) != 0)
        fail("cannot replace " + target);
    if (ok()) {
        // The temporary name is gone after the rename; cleared, it gives discard nothing to
        // remove.
        temporary.clear();
        writepoints::passed(target);
    }
    discard();
    return {ok(), error_};
}

bool syncFileSystem(std::string_view folder, std::string* error)
{
    const std::string path = paths::nativePath(folder).string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::syncfs(fd) == 0;
    // The message is made before the close below, which could change errno.
    if (!synced && error)
        *error = systemError("cannot write " + path);
    if (fd >= 0)
        ::close(fd);
    return synced;
}

} // namespace filebytes
