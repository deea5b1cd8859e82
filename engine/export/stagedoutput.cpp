#include "stagedoutput.h"

#include "copiedoutput.h"
#include "paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* stagedOutputFolder = "new/";
constexpr const char* replacedFolder = "old/";

bool isThere(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

StagedOutput::StagedOutput(const std::string& copyFolder)
    : copyFolder(paths::withoutTrailingSeparator(paths::withSlashes(copyFolder))), place(paths::folderOf(this->copyFolder)),
      work(this->copyFolder)
{
    std::error_code ignored;
    if (ready())
        fs::create_directory(paths::nativePath(work.path() + stagedOutputFolder), ignored);
}

std::string StagedOutput::staged(const std::string& path) const
{
    const std::string stored = paths::withSlashes(path);
    if (!ready() || !stored.starts_with(place))
        return path;
    return work.path() + stagedOutputFolder + stored.substr(place.size());
}

outputfolder::Result StagedOutput::refused(std::string reason) const
{
    return {false, paths::withoutTrailingSeparator(place), std::move(reason)};
}

outputfolder::Result StagedOutput::finish(const outputfolder::MayReplaceCopy& mayReplaceCopy)
{
    if (!ready())
        return refused(error());
    const std::string made = work.path() + stagedOutputFolder;
    const std::string copyName = paths::fileName(copyFolder);
    const copiedoutput::Replacement decided = copiedoutput::decide(place, made, copyName);
    if (!decided.error.empty())
        return refused(decided.error);
    if (isThere(paths::nativePath(copyFolder)) && !copiedoutput::isCopy(copyFolder))
        return refused();
    if (!decided.blocking.empty()) {
        outputfolder::Result result = refused();
        result.blocking = decided.blocking;
        return result;
    }
    if (!decided.goes.empty()) {
        if (!mayReplaceCopy)
            return refused();
        if (!mayReplaceCopy(paths::withoutTrailingSeparator(place), decided.goes)) {
            outputfolder::Result result = refused();
            result.declined = true;
            return result;
        }
        // What the author agreed to is what goes: the place is looked at again, whole, before
        // anything in it moves.
        if (copiedoutput::decide(place, made, copyName) != decided)
            return refused("The folder has changed while the question was open.");
    }
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(paths::nativePath(made), error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    if (error)
        return refused(error.message());
    std::sort(names.begin(), names.end());
    return moveIntoPlace(names);
}

// Each entry of the output (names as the file system gives them) takes its place: what lies there
// is moved aside into the work folder first, which takes it away with itself. When a move fails,
// every move made is undone.
outputfolder::Result StagedOutput::moveIntoPlace(const std::vector<std::string>& names)
{
    const fs::path made = paths::nativePath(work.path() + stagedOutputFolder);
    const fs::path aside = paths::nativePath(work.path() + replacedFolder);
    const fs::path into = paths::nativePath(place);
    std::error_code error;
    fs::create_directory(aside, error);
    std::vector<std::pair<fs::path, fs::path>> moves; // from, to
    const auto move = [&](const fs::path& from, const fs::path& to) {
        fs::rename(from, to, error);
        if (!error)
            moves.emplace_back(from, to);
        return !error;
    };
    for (const std::string& name : names)
        if (error || (isThere(into / name) && !move(into / name, aside / name)) || !move(made / name, into / name))
            break;
    if (error) {
        for (auto undone = moves.rbegin(); undone != moves.rend(); ++undone) {
            std::error_code ignored;
            fs::rename(undone->second, undone->first, ignored);
        }
        return refused(error.message());
    }
    // The folders made ready for the output are the engine's where they now lie. Should the list
    // not take them, the output is in place all the same; the next one asks again.
    outputfolder::moveListed(staged(copyFolder), copyFolder);
    return {};
}
