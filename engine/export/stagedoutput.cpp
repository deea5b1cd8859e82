#include "stagedoutput.h"

#include "paths.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string withoutFinalSlash(std::string path)
{
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

} // namespace

StagedOutput::StagedOutput(const std::string& copyFolder)
    : copyFolder(withoutFinalSlash(paths::withSlashes(copyFolder))), parent(paths::folderOf(this->copyFolder))
{
    // A name of its own in the same folder, so that the output moves into place by renaming.
    std::string pattern = paths::nativePath(parent + "." + paths::fileName(this->copyFolder) + ".orvandel-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        failure = std::error_code(errno, std::generic_category()).message();
        return;
    }
    work = paths::withTrailingSeparator(paths::storedPath(pattern));
}

StagedOutput::~StagedOutput()
{
    if (work.empty())
        return;
    // Our own folder, made above: links in it are removed, never followed.
    std::error_code ignored;
    fs::remove_all(paths::nativePath(work), ignored);
}

std::string StagedOutput::staged(const std::string& path) const
{
    const std::string stored = paths::withSlashes(path);
    if (!ready() || !stored.starts_with(parent))
        return path;
    return work + stored.substr(parent.size());
}

outputfolder::Result StagedOutput::finish(const outputfolder::MayEmptyCopy& mayEmptyCopy)
{
    if (!ready())
        return {false, copyFolder, failure};
    outputfolder::Result result = outputfolder::replaceCopy(copyFolder, staged(copyFolder), mayEmptyCopy);
    if (!result.ok)
        return result;
    std::error_code error;
    std::vector<fs::path> beside;
    for (fs::directory_iterator entry(paths::nativePath(work), error), end; !error && entry != end; entry.increment(error))
        beside.push_back(entry->path());
    if (error)
        return {false, work, error.message()};
    for (const fs::path& file : beside) {
        const std::string target = parent + paths::fileName(paths::storedPath(file));
        fs::rename(file, paths::nativePath(target), error);
        if (error)
            return {false, target, error.message()};
    }
    return result;
}
