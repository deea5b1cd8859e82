// The run script's engine on paths given as a person types them: a test list and an output
// folder relative to the working folder are found there, and the list's pages beside the list.
#include "filebytes.h"
#include "paths.h"
#include "runengineprocess.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(RunEngine, RelativePathsAreTakenFromTheWorkingFolder)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // The sample as it ships: its list names its pages relative to itself.
    std::filesystem::copy(testenv::programFolder() + "Samples", folder + "lists", std::filesystem::copy_options::recursive);
    const std::string printed =
        webtest::runEngineJob({"--list", "lists/Sample test.ovl"}, "out", folder + "user/", folder);
    EXPECT_TRUE(paths::isExistingFile(folder + "out/Sample test.ovb")) << printed;
    EXPECT_EQ(printed.find("cannot be found"), std::string::npos) << printed;
}

} // namespace
