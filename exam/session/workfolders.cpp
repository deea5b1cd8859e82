/*
 * Makes, empties and removes the three work folders under the runtime folder. Making them starts
 * with a sweep of folders whose process has ended; then each is made only if the one before it
 * was, and the fixed-name ones are emptied. No state is kept here: the WorkFolders value carries
 * the paths, and its ofThisInstance flag later decides whether removal does anything. Whole trees
 * and photographs are deleted through deleteFolderTree, which is given the runtime folder as root.
 */
#include "workfolders.h"

#include "examstate.h"
#include "folders.h"
#include "foldertree.h"
#include "paths.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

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
    // A folder that already exists is accepted. symlink_status does not follow links, so a link
    // standing at this path is refused even when it points to a folder.
    if (!fs::is_directory(fs::symlink_status(folder, failed))) {
        error = "The work folder " + folder.string() + " cannot be made.";
        return std::nullopt;
    }
    return paths::withTrailingSeparator(paths::storedPath(folder));
}

// These names both build the folders and let instanceOf recognise them, so a new work folder must
// be added to its list too, or the sweep passes it over.
constexpr const char* mediaName = "res376ov";
constexpr const char* photoName = "res87ov4";
constexpr const char* secondPhotoName = "resov698snt";

// The process number of a further instance's folder name ("res376ov-1234"), or 0.
pid_t instanceOf(const std::string& name)
{
    for (const char* base : {mediaName, photoName, secondPhotoName}) {
        const std::string prefix = std::string(base) + "-";
        // At least one digit is needed, since all_of accepts an empty string and stol would throw
        // on it. At most nine keep the number within pid_t. "res376ov-1234" gives 1234, while
        // "res376ov" and "res376ov-12a" give 0.
        if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 9)
            continue;
        const std::string digits = name.substr(prefix.size());
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return static_cast<pid_t>(std::stol(digits));
    }
    return 0;
}

void removeEndedInstancesFolders(const std::filesystem::path& runtime)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    const std::string root = paths::storedPath(runtime);
    for (const fs::directory_entry& entry : fs::directory_iterator(runtime, failed)) {
        const pid_t instance = instanceOf(entry.path().filename().string());
        // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves
        // it gone: EPERM means it runs under another user, so its folder stays. The test for above
        // 0 passes over other names and keeps kill from addressing the caller's own process group.
        if (instance > 0 && ::kill(instance, 0) != 0 && errno == ESRCH)
            deleteFolderTree(paths::storedPath(entry.path()), true, true, root);
    }
}

} // namespace

std::optional<WorkFolders> makeWorkFolders(bool runningInstance, std::string& error)
{
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (!runtime.path) {
        error = runtime.error;
        return std::nullopt;
    }
    removeEndedInstancesFolders(*runtime.path);
    const std::string suffix = runningInstance ? std::string() : "-" + std::to_string(::getpid());
    // Each step depends on the one before, so error keeps the first failure and testing the last
    // folder covers all three.
    const auto media = makeFolder(*runtime.path, mediaName + suffix, error);
    const auto photos = media ? makeFolder(*runtime.path, photoName + suffix, error) : std::nullopt;
    const auto secondPhotos = photos ? makeFolder(*runtime.path, secondPhotoName + suffix, error) : std::nullopt;
    if (!secondPhotos)
        return std::nullopt;
    WorkFolders folders{*media, *photos, *secondPhotos, !runningInstance};
    if (runningInstance) {
        clearMediaFolder(folders.mediaFolder);
        clearPhotoFolders(folders);
    }
    return folders;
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
    // A link in place of the media folder is refused, so the files of its target are not deleted.
    if (mediaFolder.empty() || !fs::is_directory(fs::symlink_status(folder, failed)))
        return left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
        // is_directory follows links, so a link to a folder needs the second test to count as
        // removable; remove then deletes the link itself.
        const bool folderItself = entry.is_directory(failed) && !entry.is_symlink(failed);
        if (!folderItself && entry.path().filename() != standaloneWorkCopy) {
            // A successful remove clears the error code. A file that cannot be removed falls
            // through to the insert, so the result names it beside subfolders and the work copy.
            fs::remove(entry.path(), failed);
            if (!failed)
                continue;
        }
        left.insert(entry.path().filename().string());
    }
    return left;
}
