#include "testenvironment.h"

#include "programfolder.h"

#include <QTemporaryDir>

#include <cstdlib>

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

} // namespace testenv
