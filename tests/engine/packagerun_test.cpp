// The package and contents jobs from end to end, as the run script runs them (runengine, every
// dialog answered with its proposal): the sample list as a zip package and as a version 4
// package, and a contents program that the exam program runs with its own bank.
#include "filebytes.h"
#include "paths.h"
#include "runengineprocess.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "testlistfile.h"
#include "version4decoder.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class PackageRun : public testing::Test {
protected:
    std::vector<std::string> namesIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder() const { return dir.path().toStdString() + "/"; }
    std::string user() const { return folder() + "user/"; }

    QTemporaryDir dir;
};

// The archive holds the list, every page and the media they use, in a folder named after it.
TEST_F(PackageRun, TheSampleListBecomesAZipPackageOfItsPagesAndMedia)
{
    const std::string list = webtest::sampleList(folder() + "lists", 7);
    const std::string printed = webtest::runEngine(list, folder() + "out", user());
    ASSERT_EQ(namesIn(folder() + "out"), std::vector<std::string>{"Sample test.zip"}) << printed;
    QProcess unzip;
    unzip.start("unzip", {"-l", QString::fromStdString(folder() + "out/Sample test.zip")});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    const std::string listing = unzip.readAll().toStdString();
    EXPECT_EQ(unzip.exitCode(), 0) << listing;
    std::vector<std::string> expected = {"Sample test/Sample test.ovl"};
    for (const std::string& reference : testlistfile::openFile(list).list.references)
        expected.push_back("Sample test/" + paths::fileName(getTag(reference, "ovFileRel")));
    for (const auto& entry : fs::directory_iterator(folder() + "lists/media"))
        expected.push_back("Sample test/resources/" + entry.path().filename().string());
    for (const std::string& name : expected)
        EXPECT_NE(listing.find(" " + name + "\n"), std::string::npos) << name << " in\n" << listing;
}

TEST_F(PackageRun, TheSampleListBecomesAVersion4PackageOfAllItsPages)
{
    const std::string list = webtest::sampleList(folder() + "lists", 8);
    const std::size_t pages = testlistfile::openFile(list).list.references.size();
    const std::string printed = webtest::runEngine(list, folder() + "out", user());
    ASSERT_EQ(namesIn(folder() + "out"), std::vector<std::string>{"Sample test.ov4"}) << printed;
    const version4test::Decoded package = version4test::decodeFile(folder() + "out/Sample test.ov4");
    EXPECT_TRUE(package.base64);
    EXPECT_TRUE(package.separated);
    EXPECT_GT(pages, 0u);
    EXPECT_EQ(package.screens.size(), pages);
}

// The contents program is the exam program with the contents bank after it: the exam program
// started as that program opens the bank it carries, which lists the course's bank, and nothing
// of the job's own is left.
TEST_F(PackageRun, AContentsProgramOpensInTheExamProgramWithItsOwnBank)
{
    const std::string out = folder() + "course";
    webtest::runEngine(webtest::sampleList(folder() + "lists", 0), out, user());
    ASSERT_EQ(namesIn(out), std::vector<std::string>{"Sample test.ovb"});
    const std::string printed = webtest::runEngineJob(
        {"--job", "<CreateChoice>102</CreateChoice><qfile3758></qfile3758>"}, out, user());
    ASSERT_EQ(namesIn(out), (std::vector<std::string>{"AUTORUN.INF", "Contents.exe", "Sample test.ovb", "ovCD.ico"}))
        << printed;
    EXPECT_NE(printed.find("The engine would start: " + out + "/Contents.exe"), std::string::npos) << printed;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"ORVANDEL_CONFIG_DIR", "XDG_RUNTIME_DIR", "XDG_DATA_HOME"})
        environment.insert(name, QString::fromStdString(user() + name));
    const std::string screenshot = std::getenv("ORVANDEL_KEEP_SCREENSHOTS")
        ? std::string(std::getenv("ORVANDEL_KEEP_SCREENSHOTS")) + "/contentsprogram.png"
        : folder() + "contentsprogram.png";
    environment.insert("OPENBANK_SCREENSHOT", QString::fromStdString(screenshot));
    QProcess exam;
    exam.setProcessEnvironment(environment);
    exam.setProcessChannelMode(QProcess::MergedChannels);
    exam.start(QString::fromStdString(testenv::programFolder() + "../tools/openbank"),
               {"--program", QString::fromStdString(out + "/Contents.exe")});
    ASSERT_TRUE(exam.waitForFinished(120000));
    const std::string opened = exam.readAll().toStdString();
    EXPECT_EQ(exam.exitCode(), 0) << opened;
    EXPECT_NE(opened.find("The exam program opened"), std::string::npos) << opened;
    EXPECT_TRUE(paths::isExistingFile(screenshot)) << opened;
}

} // namespace
