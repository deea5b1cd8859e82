#include "testenvironment.h"

#include "programfolder.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <utility>
#include <vector>

namespace testenv {

void prepare()
{
    platform::setProgramFolder(ORVANDEL_PROGRAM_DIR);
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
        const std::function<void()> cleanup = std::move(cleanups().back());
        cleanups().pop_back();
        cleanup();
    }
}

} // namespace testenv
