#pragma once
// Files too large to hold whole: read in pieces from any offset, and written as a stream that
// replaces the target only when it is complete. Like filebytes::write, the stream goes to a
// temporary file in the target's folder; an unfinished or failed one is removed and the old
// file stays as it was.

#include "filebytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace filebytes {

// A regular file open for reading.
class InputFile {
public:
    // Nothing when path names no regular file or it cannot be opened; error then says why.
    static std::optional<InputFile> open(std::string_view path, std::string* error = nullptr);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // The size the file has now.
    std::int64_t size() const;

    // Up to count bytes from offset on (fewer at the end of the file, none past it); nothing when
    // the read fails.
    std::optional<std::string> readAt(std::int64_t offset, std::size_t count) const;
    // readAt into bytes, whose memory is used again: a large buffer read time after time stays
    // in place instead of being fetched fresh from the system each time. false when it fails.
    bool readInto(std::int64_t offset, std::size_t count, std::string& bytes) const;

private:
    explicit InputFile(int fd) : fd(fd) {}
    int fd = -1;
};

// Whether commit waits until the bytes are on the disk. A file the user keeps always does; a
// working copy that is made again from its source whenever it is needed (media taken out of a
// bank into a private work folder) need not outlive a crash of the machine, and skips the wait.
// Either way the target is replaced only by a whole file.
enum class Durability { OnDisk, WorkingCopy };

// Builds a file by appending and puts it in place with commit. Destroyed before a successful
// commit, it removes what it wrote and leaves the target untouched.
class SafeWriter {
public:
    explicit SafeWriter(std::string_view path, Access access = Access::Usual,
                        Durability durability = Durability::OnDisk);
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;
    ~SafeWriter();

    // False once any step failed; error() then says why, and later calls do nothing.
    bool append(std::string_view bytes);

    // Flushes the file to disk (unless it is a working copy) and renames it over the target (with the permissions its access
    // gives); after a failure of any step nothing is replaced.
    WriteResult commit();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void fail(const std::string& what);
    void discard();
    void startWritingOut();

    std::string target;
    Access access;
    Durability durability;
    std::string temporary;
    int fd = -1;
    std::string error_;
    std::int64_t written = 0;    // bytes appended so far
    std::int64_t writtenOut = 0; // bytes whose writing to the disk has been started
};

// Waits until everything written to the file system that holds folder is on the disk: one wait
// after a run of working copies that make up a whole output. False, with error saying why, when
// the folder cannot be opened or the wait fails.
bool syncFileSystem(std::string_view folder, std::string* error = nullptr);

} // namespace filebytes
