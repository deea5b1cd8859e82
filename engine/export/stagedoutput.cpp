#include "stagedoutput.h"

#include "cdfolder.h"
#include "copiedoutput.h"
#include "filebytes.h"
#include "paths.h"
#include "writepoints.h"

#include <algorithm>
#include <filesystem>
#include <functional>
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

bool isFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(paths::nativePath(path), error));
}

bool isEmptyFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_empty(paths::nativePath(path), error) && !error;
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

std::string StagedOutput::placed(const std::string& text) const
{
    const std::string made = work.path() + stagedOutputFolder;
    return ready() && text.starts_with(made) ? place + text.substr(made.size()) : text;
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
    dropUnchanged("");
    const copiedoutput::Replacement decided = copiedoutput::decide(place, made, copyName);
    if (!decided.error.empty())
        return refused(decided.error);
    const bool enginesOwn = isFolder(copyFolder) && outputfolder::isEngines(copyFolder);
    const bool copy = !enginesOwn && copiedoutput::isCopy(copyFolder);
    if (!enginesOwn && !copy && isFolder(copyFolder) && !isEmptyFolder(copyFolder))
        return refused(); // an author's folder now stands there
    std::vector<std::string> blocking = decided.blocking;
    if (enginesOwn) // the engine empties its own folders, whatever they hold
        std::erase_if(blocking, [&copyName](const std::string& entry) { return entry.starts_with(copyName + "/"); });
    if (!blocking.empty()) {
        outputfolder::Result result = refused();
        result.blocking = blocking;
        return result;
    }
    if (copy) {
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
    std::vector<std::string> moves;
    listMoves("", moves);
    // A run killed among the moves leaves the output's folder whole, new or old, and known for
    // the engine's: a web test or package by itself, so it goes first; a CD's media folder by the
    // page and AUTORUN.INF beside it, so it goes last.
    const auto isCopyFolder = [&copyName](const std::string& move) { return move == copyName; };
    if (copyName == cdfolder::mediaFolder)
        std::stable_partition(moves.begin(), moves.end(), std::not_fn(isCopyFolder));
    else
        std::stable_partition(moves.begin(), moves.end(), isCopyFolder);
    return moveIntoPlace(moves);
}

// The output's entries below relative, named relative to the place, sorted.
std::vector<std::string> StagedOutput::madeEntries(const std::string& relative) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(paths::nativePath(work.path() + stagedOutputFolder + relative), error), end;
         !error && entry != end; entry.increment(error))
        names.push_back(relative + entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the output's entry name is a folder whose entries go one by one into the place's folder
// of that name (as copiedoutput::decide has them): any but the output's own folder.
bool StagedOutput::goesInPieces(const std::string& name) const
{
    std::error_code ignored;
    return name != paths::fileName(copyFolder)
        && fs::is_directory(fs::symlink_status(paths::nativePath(place + name), ignored))
        && fs::is_directory(fs::symlink_status(paths::nativePath(work.path() + stagedOutputFolder + name), ignored));
}

// The output's plain files below relative that the place holds already, byte for byte, go from
// the output: what stays the same is no change, neither asked about nor replaced.
void StagedOutput::dropUnchanged(const std::string& relative) const
{
    for (const std::string& name : madeEntries(relative)) {
        const fs::path there = paths::nativePath(place + name);
        const fs::path output = paths::nativePath(work.path() + stagedOutputFolder + name);
        std::error_code ignored;
        if (goesInPieces(name))
            dropUnchanged(name + "/");
        else if (name != paths::fileName(copyFolder) && fs::is_regular_file(fs::symlink_status(there, ignored))
                 && fs::is_regular_file(fs::symlink_status(output, ignored))
                 && fs::file_size(there, ignored) == fs::file_size(output, ignored)
                 && filebytes::read(paths::storedPath(there)) == filebytes::read(paths::storedPath(output)))
            fs::remove(output, ignored);
    }
}

// The entries of the output below relative, each to be moved into its place whole, but for the
// folders whose entries go in pieces.
void StagedOutput::listMoves(const std::string& relative, std::vector<std::string>& moves) const
{
    for (const std::string& name : madeEntries(relative))
        if (goesInPieces(name))
            listMoves(name + "/", moves);
        else
            moves.push_back(name);
}

// Each entry of the output (names as the file system gives them, relative to the place) takes
// its place: what lies there is moved aside into the work folder first, which takes it away with
// itself. When a move fails, every move made is undone.
outputfolder::Result StagedOutput::moveIntoPlace(const std::vector<std::string>& moves)
{
    const fs::path made = paths::nativePath(work.path() + stagedOutputFolder);
    const fs::path aside = paths::nativePath(work.path() + replacedFolder);
    const fs::path into = paths::nativePath(place);
    std::error_code error;
    std::vector<std::pair<fs::path, fs::path>> done; // from, to
    const auto move = [&](const fs::path& from, const fs::path& to) {
        fs::create_directories(to.parent_path(), error);
        if (!error)
            fs::rename(from, to, error);
        if (!error)
            done.emplace_back(from, to);
        return !error;
    };
    writepoints::passed(place); // the output is whole in the work folder
    for (const std::string& name : moves) {
        if ((isThere(into / name) && !move(into / name, aside / name)) || !move(made / name, into / name))
            break;
        // The folders made ready for the output are the engine's where they now lie. Should the
        // list not take them, the output is in place all the same; the next one asks again.
        if (name == paths::fileName(copyFolder))
            outputfolder::moveListed(staged(copyFolder), copyFolder);
        writepoints::passed((into / name).string());
    }
    if (error) {
        for (auto undone = done.rbegin(); undone != done.rend(); ++undone) {
            std::error_code ignored;
            fs::rename(undone->second, undone->first, ignored);
        }
        return refused(error.message());
    }
    return {};
}
