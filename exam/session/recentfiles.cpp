/*
 * Decides whether a stored path gets a menu entry and cuts its caption from the file name.
 */
#include "recentfiles.h"

#include "paths.h"

#include <filesystem>

namespace recentfiles {
namespace {

// The longest path this system takes (PATH_MAX).
constexpr std::size_t longestRecentPath = 4096;
constexpr std::size_t extensionLength = 4;

} // namespace

std::optional<std::string> menuCaption(const std::string& path)
{
    if (path.empty() || path.size() > longestRecentPath || path.find_first_of("<>") != std::string::npos)
        return std::nullopt;
    const std::string name = paths::fileName(path);
    if (name.size() <= extensionLength)
        return std::nullopt;
    std::error_code ignored;
    // The error code keeps a failed lookup from throwing; such a path counts as no folder and
    // still gets its caption.
    if (std::filesystem::is_directory(paths::nativePath(path), ignored))
        return std::nullopt;
    return name.substr(0, name.size() - extensionLength);
}

} // namespace recentfiles
