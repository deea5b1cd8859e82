/*
 * Gives a test process its own folders through environment variables, keeps a last-in, first-out
 * list of cleanups, and copies folder trees. Child processes that inherit the environment see the
 * same folders, which stay until the process exits.
 */
#include "testenvironment.h"

#include "programfolder.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace testenv {

void prepare()
{
    platform::setProgramFolder(ORVANDEL_PROGRAM_DIR);
    // Static, so the folder outlives this call; a local one would be deleted on return while the
    // variable still named it.
    static QTemporaryDir configFolder;
    setenv("ORVANDEL_CONFIG_DIR", configFolder.path().toLocal8Bit().constData(), 1);
    static QTemporaryDir dataFolder;
    setenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit().constData(), 1);
    static QTemporaryDir runtimeFolder;
    setenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit().constData(), 1);
}

std::string testsFolder()
{
    return std::string(ORVANDEL_TESTS_DIR) + "/";
}

std::string programFolder()
{
    return std::string(ORVANDEL_PROGRAM_DIR) + "/";
}

namespace {

std::vector<std::function<void()>>& cleanups()
{
    static std::vector<std::function<void()>> registered;
    return registered;
}

} // namespace

void whenTestsEnd(std::function<void()> cleanup)
{
    cleanups().push_back(std::move(cleanup));
}

void endTests()
{
    while (!cleanups().empty()) {
        // Taken off the list before it runs, so a cleanup may register another, which then runs
        // next.
        const std::function<void()> cleanup = std::move(cleanups().back());
        cleanups().pop_back();
        cleanup();
    }
}

void copyFolder(const std::string& from, const std::string& to, const std::set<std::string>& leaveOut)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(to, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const std::string name = entry.path().filename().string();
        if (leaveOut.contains(name))
            continue;
        const fs::path target = fs::path(to) / name;
        // A folder already there is still entered, so missing files are added inside it.
        if (entry.is_directory(error)) {
            copyFolder(entry.path().string(), target.string(), leaveOut);
        } else if (entry.is_regular_file(error) && !fs::exists(target, error)) {
            const bool program = (entry.status(error).permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (program) {
                // A link shares the file's contents: writing to it in the copy would change the
                // source program too.
                fs::create_hard_link(entry.path(), target, error);
                if (!error)
                    continue; // else on another file system: copied
            }
            fs::copy_file(entry.path(), target, error);
        }
    }
}

} // namespace testenv
