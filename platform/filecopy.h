#pragma once
// Copying a file to a place where nothing is yet. Whatever already stands at the target (a file,
// a folder, a link) is left alone, and a copy that fails half-way is removed again, so a target
// is either the whole source or absent.

#include <string>
#include <string_view>

namespace filebytes {

enum class CopyStatus {
    Copied,
    SourceMissing, // no regular file at the source
    TargetExists,  // something stands at the target already
    Failed,        // reading or writing failed; error says why
};

struct CopyResult {
    CopyStatus status = CopyStatus::Failed;
    std::string error;
};

// Copies the file source to target (stored paths), which must not exist yet.
CopyResult copyNew(std::string_view source, std::string_view target);

} // namespace filebytes
