// Copies of pictures picked from a web browser's cache, as the editor's inspector and the simple
// set editor's picture editor make them: the name beside the page, and a copy that never
// replaces a file of the author.

#include "browsercache.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BrowserCacheTest, CopyNamesBesideThePage)
{
    const std::string cached = "C:\\Cache\\Temporary Internet Files\\X\\";
    EXPECT_TRUE(browsercache::isCachedFile(cached + "photo[1].jpg"));
    EXPECT_FALSE(browsercache::isCachedFile("/home/a/temporary internet files/photo.jpg"));

    std::set<std::string> taken;
    const auto exists = [&taken](const std::string& path) { return taken.count(path) > 0; };
    EXPECT_EQ(browsercache::copyTarget(cached + "photo[1].jpg", "/tests/", exists), "/tests/photo.jpg");
    taken.insert("/tests/photo.jpg");
    EXPECT_EQ(browsercache::copyTarget(cached + "photo[1].jpg", "/tests/", exists), "/tests/photo_1.jpg");
    EXPECT_EQ(browsercache::copyTarget(cached + "photo.jpg", "/tests/", exists), "/tests/photo.jpg.jpg");
    for (int i = 1; i <= 99; ++i)
        taken.insert("/tests/photo_" + std::to_string(i) + ".jpg");
    EXPECT_EQ(browsercache::copyTarget(cached + "photo[1].jpg", "/tests/", exists), std::nullopt);
}

// The copy takes the first free name and leaves the files that hold the others as they were;
// with every name taken nothing is written at all.
TEST(BrowserCacheTest, CopyTakesTheFirstFreeNameAndOverwritesNothing)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const std::filesystem::path cache = root / "Temporary Internet Files";
    const std::filesystem::path page = root / "set";
    std::filesystem::create_directories(cache);
    std::filesystem::create_directories(page);
    std::ofstream(cache / "logo[2].gif") << "cached";
    std::ofstream(page / "logo.gif") << "first";
    std::ofstream(page / "logo_1.gif") << "second";

    const std::string folder = page.string() + "/";
    EXPECT_EQ(browsercache::copyBeside((cache / "logo[2].gif").string(), folder), folder + "logo_2.gif");
    EXPECT_EQ(contentsOf(page / "logo_2.gif"), "cached");
    EXPECT_EQ(contentsOf(page / "logo.gif"), "first");
    EXPECT_EQ(contentsOf(page / "logo_1.gif"), "second");

    for (int i = 3; i <= 99; ++i)
        std::ofstream(page / ("logo_" + std::to_string(i) + ".gif")) << "taken";
    EXPECT_EQ(browsercache::copyBeside((cache / "logo[2].gif").string(), folder), std::nullopt);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(page), std::filesystem::directory_iterator()), 100);
}

// A cached file that is gone, or a page folder that does not exist, gives no copy.
TEST(BrowserCacheTest, ACopyThatCannotBeMadeGivesNothing)
{
    QTemporaryDir dir;
    const std::filesystem::path cache = std::filesystem::path(dir.path().toStdString()) / "Temporary Internet Files";
    std::filesystem::create_directories(cache);
    std::ofstream(cache / "here[1].jpg") << "cached";
    const std::string folder = dir.path().toStdString() + "/";
    EXPECT_EQ(browsercache::copyBeside((cache / "gone[1].jpg").string(), folder), std::nullopt);
    EXPECT_EQ(browsercache::copyBeside((cache / "here[1].jpg").string(), folder + "missing/"), std::nullopt);
}

} // namespace
