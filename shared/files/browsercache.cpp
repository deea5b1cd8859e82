#include "browsercache.h"

#include "paths.h"

#include <filesystem>

namespace browsercache {

bool isCachedFile(std::string_view value)
{
    return value.find("Temporary Internet Files") != std::string_view::npos;
}

std::optional<std::string> copyTarget(std::string_view value, std::string_view pageFolder,
                                      const std::function<bool(const std::string&)>& exists)
{
    std::string base = paths::fileName(value);
    base = base.substr(0, base.find('['));
    const std::string extension = paths::extension(value);
    const std::string folder(pageFolder);
    std::string target = folder + base + extension;
    for (int i = 1; exists(target); ++i) {
        if (i > 99)
            return std::nullopt;
        target = folder + base + "_" + std::to_string(i) + extension;
    }
    return target;
}

std::optional<std::string> copyBeside(std::string_view value, std::string_view pageFolder)
{
    const auto exists = [](const std::string& path) {
        std::error_code ignored;
        return std::filesystem::exists(paths::nativePath(path), ignored);
    };
    const std::optional<std::string> target = copyTarget(value, pageFolder, exists);
    if (!target)
        return std::nullopt;
    std::error_code failed;
    std::filesystem::copy_file(paths::nativePath(value), paths::nativePath(*target), failed);
    return failed ? std::nullopt : target;
}

} // namespace browsercache
