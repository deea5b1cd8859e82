#include "placedoutput.h"

#include "copiedoutputquestion.h"
#include "paths.h"

#include <filesystem>
#include <system_error>

outputfolder::Result PlacedOutput::begin(const std::string& path, Entry entry)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(paths::nativePath(path), error))) {
        if (entry == Entry::file)
            return {false, path, std::make_error_code(std::errc::is_a_directory).message()};
        if (outputfolder::Result judged = outputfolder::mayTake(path); !judged.ok && !judged.heldCopy)
            return judged;
    }
    if (entry == Entry::folder) { // as outputfolder::makeReady makes an output's folder
        fs::create_directories(paths::nativePath(paths::folderOf(path)), error);
        if (error)
            return {false, paths::folderOf(path), error.message()};
    }
    staging = std::make_unique<StagedOutput>(path);
    if (staging->ready())
        return {};
    const outputfolder::Result failed{false, paths::folderOf(path), staging->error()};
    staging.reset();
    return failed;
}

bool PlacedOutput::putInPlace(TMainForm& engine)
{
    if (!staging)
        return true;
    const outputfolder::Result placed = staging->finish(copiedoutputquestion::asker(engine));
    staging.reset();
    if (!placed.ok)
        copiedoutputquestion::showNotPlaced(engine, placed);
    return placed.ok;
}
