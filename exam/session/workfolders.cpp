#include "workfolders.h"

#include "examstate.h"
#include "folders.h"
#include "foldertree.h"
#include "paths.h"

#include <filesystem>

#include <unistd.h>

namespace {

std::optional<std::string> makeFolder(const std::filesystem::path& runtime, const std::string& name,
                                      std::string& error)
{
    namespace fs = std::filesystem;
    const fs::path folder = runtime / name;
    std::error_code failed;
    fs::create_directory(folder, failed);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, failed);
    if (!fs::is_directory(fs::symlink_status(folder, failed))) {
        error = "The work folder " + folder.string() + " cannot be made.";
        return std::nullopt;
    }
    return paths::withTrailingSeparator(paths::storedPath(folder));
}

} // namespace

std::optional<WorkFolders> makeWorkFolders(bool runningInstance, std::string& error)
{
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (!runtime.path) {
        error = runtime.error;
        return std::nullopt;
    }
    const std::string suffix = runningInstance ? std::string() : "-" + std::to_string(::getpid());
    const auto media = makeFolder(*runtime.path, "res376ov" + suffix, error);
    const auto photos = media ? makeFolder(*runtime.path, "res87ov4" + suffix, error) : std::nullopt;
    const auto secondPhotos = photos ? makeFolder(*runtime.path, "resov698snt" + suffix, error) : std::nullopt;
    if (!secondPhotos)
        return std::nullopt;
    return WorkFolders{*media, *photos, *secondPhotos, !runningInstance};
}

void removeInstanceFolders(const WorkFolders& folders)
{
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (!folders.ofThisInstance || !runtime.path)
        return;
    const std::string root = paths::storedPath(*runtime.path);
    for (const std::string* folder : {&folders.mediaFolder, &folders.photoFolder, &folders.secondPhotoFolder})
        deleteFolderTree(*folder, true, true, root);
}

void clearPhotoFolders(const WorkFolders& folders)
{
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (!runtime.path)
        return;
    const std::string root = paths::storedPath(*runtime.path);
    for (const std::string* folder : {&folders.photoFolder, &folders.secondPhotoFolder})
        if (!folder->empty())
            deleteFolderTree(*folder, false, false, root);
}

std::unordered_set<std::string> clearMediaFolder(const std::string& mediaFolder)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    std::unordered_set<std::string> left;
    const fs::path folder = paths::nativePath(mediaFolder);
    if (mediaFolder.empty() || !fs::is_directory(fs::symlink_status(folder, failed)))
        return left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
        const bool folderItself = entry.is_directory(failed) && !entry.is_symlink(failed);
        if (!folderItself && entry.path().filename() != standaloneWorkCopy) {
            fs::remove(entry.path(), failed);
            if (!failed)
                continue;
        }
        left.insert(entry.path().filename().string());
    }
    return left;
}
