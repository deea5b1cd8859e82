/*
 * Writes each file through a SafeWriter that skips the disk wait, leaving finish to sync their
 * whole file system once.
 */
#include "filebatch.h"

#include "filestream.h"
#include "paths.h"

namespace filebytes {

WriteResult FileBatch::write(std::string_view path, std::string_view bytes)
{
    // Kept before the write is tried, so finish syncs even when that write fails.
    if (!folder) {
        const std::string parent = paths::folderOf(path);
        folder = parent.empty() ? "." : parent;
    }
    SafeWriter writer(path, Access::Usual, Durability::WorkingCopy);
    writer.append(bytes);
    return writer.commit();
}

WriteResult FileBatch::finish() const
{
    WriteResult result{true, {}};
    if (folder)
        result.ok = syncFileSystem(*folder, &result.error);
    return result;
}

} // namespace filebytes
