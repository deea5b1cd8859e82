// The run script's engine as scripts and CI meet it: paths given as a person types them (a test
// list and an output folder relative to the working folder are found there, and the list's pages
// beside the list), and an exit status that tells a job that failed, was refused or left pages
// out from one that made its whole output.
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

// Each way a job ends, as its exit status. (A bank that could not be written, its output folder
// missing, once ended with 0, so scripts and CI took the failure for success; a contents page
// whose prepared page could not be saved ended without a word.)
TEST(RunEngine, TheExitStatusSaysHowTheJobEnded)
{
    struct Row {
        const char* shows;
        const char* list;   // in the folder of the sample's copy; a job text when it starts with "<"
        const char* output; // below the test's folder; made unless it is "missing"
        int status;
        const char* file;   // the file the job makes, in the output folder
        bool made;
    };
    const Row rows[] = {
        {"a good list", "Sample test.ovl", "out", 0, "Sample test.ovb", true},
        {"a missing output folder", "Sample test.ovl", "missing", 1, "Sample test.ovb", false},
        {"a contents page for a missing output folder", "<CreateChoice>101</CreateChoice>", "missing", 1,
         "Contents.html", false},
        {"a list that is not a test list", "broken.ovl", "out", 3, "broken.ovb", false},
        {"a list that is not there", "gone.ovl", "out", 3, "gone.ovb", false},
        {"a list with a missing page", "Sample test.ovl", "out", 5, "Sample test.ovb", true},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        std::filesystem::copy(testenv::programFolder() + "Samples", folder + "lists", std::filesystem::copy_options::recursive);
        ASSERT_TRUE(filebytes::write(folder + "lists/broken.ovl", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)).ok);
        if (row.status == 5)
            std::filesystem::remove(folder + "lists/Shapes.ovq");
        const std::string output = folder + row.output;
        if (std::string(row.output) != "missing")
            std::filesystem::create_directories(output);
        const bool jobText = row.list[0] == '<';
        const webtest::EngineRun run = webtest::runEngineProgram(
            {jobText ? "--job" : "--list", QString::fromStdString(jobText ? row.list : folder + "lists/" + row.list),
             "--output", QString::fromStdString(output)},
            folder + "user/");
        EXPECT_EQ(run.status, row.status) << row.shows << "\n" << run.printed;
        EXPECT_EQ(paths::isExistingFile(output + "/" + row.file), row.made) << row.shows;
    }
}

// A call without an output folder is refused with the usage; --help lists every exit status.
TEST(RunEngine, AWrongCallAndTheHelp)
{
    QTemporaryDir dir;
    const std::string user = dir.path().toStdString() + "/user/";
    const webtest::EngineRun wrong = webtest::runEngineProgram({"--list", "Sample test.ovl"}, user);
    EXPECT_EQ(wrong.status, 2) << wrong.printed;
    EXPECT_NE(wrong.printed.find("usage: runengine"), std::string::npos) << wrong.printed;
    const webtest::EngineRun help = webtest::runEngineProgram({"--help"}, user);
    EXPECT_EQ(help.status, 0) << help.printed;
    for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  "})
        EXPECT_NE(help.printed.find(status), std::string::npos) << status << "\n" << help.printed;
}

} // namespace
