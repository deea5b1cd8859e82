#include "copiedoutput.h"

#include "cdfolder.h"
#include "filebytes.h"
#include "paths.h"
#include "serverdatanames.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace copiedoutput {
namespace {

namespace fs = std::filesystem;

// What the engine writes into the head of every page of web output (the block "ovMGenTag").
constexpr std::string_view generatorMark = "<meta name=\"generator\" content=\"Orvandel";
// A SCORM package's manifest and the start page it names, which stands beside it.
constexpr std::string_view manifestName = "imsmanifest.xml";
constexpr std::string_view packageStartPage = "Content/index.html";

bool isPlainFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

// A plain file's text; "" for anything else.
std::string fileText(const fs::path& path)
{
    return isPlainFile(path) ? filebytes::read(paths::storedPath(path)).value_or("") : std::string();
}

bool isEnginesPage(const fs::path& page)
{
    return fileText(page).find(generatorMark) != std::string::npos;
}

bool isPackage(const fs::path& folder)
{
    const std::string manifest = fileText(folder / manifestName);
    return manifest.find("<manifest") != std::string::npos
        && manifest.find("\"" + std::string(packageStartPage) + "\"") != std::string::npos
        && isEnginesPage(folder / packageStartPage);
}

// The media folder of a CD's contents page: its AUTORUN.INF, as the engine writes it, names the
// page beside it.
bool isCdMediaFolder(const fs::path& folder)
{
    if (folder.filename() != cdfolder::mediaFolder)
        return false;
    const std::optional<std::string> page = cdfolder::openedPage(fileText(folder.parent_path() / cdfolder::autorunFile));
    return page && isPlainFile(folder.parent_path() / paths::nativePath(*page));
}

struct Entry {
    std::string name; // relative to the folder listed, "/" at the end of a folder's
    bool plain = true; // a file or a folder, not a link or a device
};

// Every entry below folder (links not followed), or why it cannot be read.
std::optional<std::vector<Entry>> entriesBelow(const fs::path& folder, std::string& error)
{
    std::vector<Entry> entries;
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        const fs::file_status status = entry->symlink_status(failure);
        if (failure)
            break;
        const bool isFolder = fs::is_directory(status);
        entries.push_back({entry->path().lexically_relative(folder).generic_string() + (isFolder ? "/" : ""),
                           isFolder || fs::is_regular_file(status)});
    }
    if (failure) {
        error = paths::storedPath(folder) + ": " + failure.message();
        return std::nullopt;
    }
    // In one order whatever the file system's, so that the same folder is decided the same way.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

// How many files of each shape the output makes in the folder that replaces the copy.
std::map<std::string, int> shapesOfFiles(const std::vector<Entry>& made)
{
    std::map<std::string, int> shapes;
    for (const Entry& entry : made)
        if (entry.plain && !entry.name.ends_with('/'))
            ++shapes[serverdatanames::shape(entry.name)];
    return shapes;
}

// The copy goes whole, every entry named; its entries that are no files of the output block it.
void decideCopy(const fs::path& copy, const fs::path& made, const std::string& name, Replacement& decided)
{
    const std::optional<std::vector<Entry>> copied = entriesBelow(copy, decided.error);
    const std::optional<std::vector<Entry>> written = entriesBelow(made, decided.error);
    if (!copied || !written)
        return;
    std::map<std::string, int> shapes = shapesOfFiles(*written);
    decided.goes.push_back(name + "/");
    for (const Entry& entry : *copied) {
        const std::string path = name + "/" + entry.name;
        decided.goes.push_back(path);
        if (entry.name.ends_with('/'))
            continue; // a folder goes with what is in it: only its files say whose it is
        int& left = shapes[serverdatanames::shape(entry.name)];
        if (entry.plain && left > 0)
            --left;
        else
            decided.blocking.push_back(path);
    }
}

// The entries of made against what lies in place, named after prefix: an entry of made takes the
// place of a plain file of its name; the folder named copy goes whole (decideCopy); into any other
// folder of the place that the output writes to, the output's entries go one by one, so that what
// the folder holds besides stays.
void decideEntries(const fs::path& place, const fs::path& made, const std::string& prefix, const std::string& copy,
                   Replacement& decided)
{
    std::error_code error;
    for (fs::directory_iterator entry(made, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code missing;
        const fs::file_status there = fs::symlink_status(place / name, missing);
        if (missing && missing != std::errc::no_such_file_or_directory) {
            decided.error = paths::storedPath(place) + ": " + missing.message();
            return;
        }
        const fs::file_status output = entry->symlink_status(error);
        if (error || !fs::exists(there))
            continue; // added: nothing of the place goes
        if (fs::is_directory(there) && fs::is_directory(output) && name == copy)
            decideCopy(place / name, entry->path(), name, decided);
        else if (fs::is_directory(there) && fs::is_directory(output))
            decideEntries(place / name, entry->path(), prefix + name + "/", "", decided);
        else if (fs::is_regular_file(there) && fs::is_regular_file(output))
            decided.goes.push_back(prefix + name);
        else
            decided.blocking.push_back(prefix + name + (fs::is_directory(there) ? "/" : ""));
    }
    if (error)
        decided.error = paths::storedPath(made) + ": " + error.message();
}

} // namespace

bool isCopy(const std::string& folder)
{
    const fs::path path = paths::nativePath(folder);
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error)))
        return false;
    return isPackage(path) || isEnginesPage(path / "control.htm") || isCdMediaFolder(path);
}

std::string copyHiddenBy(const std::string& folder)
{
    const fs::path path = paths::nativePath(folder);
    const fs::path autorun = path.parent_path() / cdfolder::autorunFile;
    if (path.filename() != cdfolder::mediaFolder || !isPlainFile(autorun) || cdfolder::openedPage(fileText(autorun)))
        return {};
    return paths::storedPath(autorun);
}

Replacement decide(const std::string& place, const std::string& made, std::string_view copy)
{
    Replacement decided;
    decideEntries(paths::nativePath(place), paths::nativePath(made), "", paths::nativePath(copy).string(), decided);
    std::sort(decided.goes.begin(), decided.goes.end());
    std::sort(decided.blocking.begin(), decided.blocking.end());
    return decided;
}

} // namespace copiedoutput
