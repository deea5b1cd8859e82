#include "copiedoutput.h"

#include "filebytes.h"
#include "paths.h"

#include <algorithm>
#include <filesystem>

namespace copiedoutput {
namespace {

namespace fs = std::filesystem;

// What the engine writes into the head of every page of web output (the block "ovMGenTag").
constexpr std::string_view generatorMark = "<meta name=\"generator\" content=\"Orvandel";
// A SCORM package's manifest and the start page it names, which stands beside it.
constexpr std::string_view manifestName = "imsmanifest.xml";
constexpr std::string_view packageStartPage = "Content/index.html";

std::string fileText(const std::string& folder, std::string_view name)
{
    return filebytes::read(paths::join(folder, name)).value_or("");
}

bool isEnginesPage(const std::string& folder, std::string_view name)
{
    return fileText(folder, name).find(generatorMark) != std::string::npos;
}

} // namespace

bool isCopy(const std::string& folder)
{
    const std::string manifest = fileText(folder, manifestName);
    const bool package = manifest.find("<manifest") != std::string::npos
        && manifest.find("\"" + std::string(packageStartPage) + "\"") != std::string::npos
        && isEnginesPage(folder, packageStartPage);
    return (package || isEnginesPage(folder, "control.htm")) && files(folder);
}

std::optional<std::vector<std::string>> files(const std::string& folder)
{
    const fs::path root = paths::nativePath(folder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const fs::file_status status = entry->symlink_status(error);
        if (error || fs::is_directory(status))
            continue;
        if (!fs::is_regular_file(status))
            return std::nullopt;
        names.push_back(paths::storedPath(fs::relative(entry->path(), root, error)));
    }
    if (error)
        return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

bool remove(const std::string& folder, const std::vector<std::string>& files)
{
    const fs::path root = paths::nativePath(folder);
    std::error_code error;
    for (const std::string& file : files)
        fs::remove(paths::nativePath(paths::join(folder, file)), error);
    // The sub-folders left empty, the deepest first.
    std::vector<fs::path> folders;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_directory(error) && !entry->is_symlink(error))
            folders.push_back(entry->path());
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return a.native().size() > b.native().size();
    });
    for (const fs::path& sub : folders)
        if (fs::is_empty(sub, error))
            fs::remove(sub, error);
    return fs::is_empty(root, error) && !error;
}

} // namespace copiedoutput
