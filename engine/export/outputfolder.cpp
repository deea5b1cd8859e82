#include "outputfolder.h"

#include "filebytes.h"
#include "foldertree.h"
#include "paths.h"
#include "textoperations.h"

#include <filesystem>
#include <sys/stat.h>

namespace outputfolder {
namespace {

constexpr std::string_view markerText =
    "This folder was made by the Orvandel engine for an export. The engine empties it when it exports here again.\n";

Result refused(const std::string& folder, std::string reason = {})
{
    return {false, folder, std::move(reason)};
}

bool isEmpty(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_empty(folder, error) && !error;
}

bool holdsMarker(const std::string& folder)
{
    struct stat info {};
    const std::string marker = paths::nativePath(paths::join(folder, markerName)).string();
    return ::lstat(marker.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

Result makeReady(const std::string& folder)
{
    std::string path = paths::withSlashes(folder);
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    if (!paths::isAbsolute(path))
        return refused(folder, "The path is not a full path.");
    const std::filesystem::path native = paths::nativePath(path);
    struct stat info {};
    if (::lstat(native.c_str(), &info) != 0) {
        std::error_code error;
        std::filesystem::create_directories(native, error);
        if (error)
            return refused(folder, error.message());
    } else if (!S_ISDIR(info.st_mode)) {
        return refused(folder); // a file, or a link that could lead anywhere
    } else if (!isEmpty(native)) {
        if (!holdsMarker(path))
            return refused(folder);
        deleteFolderTree(path, true, false, path);
        if (!isEmpty(native))
            return refused(folder, "Some of its files could not be deleted.");
    }
    const filebytes::WriteResult marked = filebytes::write(paths::join(path, markerName), markerText);
    if (!marked.ok)
        return refused(folder, marked.error);
    return {};
}

std::string message(const std::string& text, const Result& result)
{
    std::string shown = text + crLf + crLf + result.folder;
    if (!result.reason.empty())
        shown += crLf + result.reason;
    return shown;
}

} // namespace outputfolder
