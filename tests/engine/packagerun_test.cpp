// The package and contents jobs from end to end, as the run script runs them (runengine, every
// dialog answered with its proposal): the sample list as a zip package and as a version 4
// package.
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

} // namespace
