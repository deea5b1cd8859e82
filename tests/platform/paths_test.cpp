// Stored paths come from Windows and from this machine alike; these cases check that both
// separators are read and that "/" is written.
#include "paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Paths, SplitsOnBothSeparators)
{
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
    } cases[] = {
        {"/tests/pages/a.ovq", "/tests/pages/", "a.ovq", ".ovq"},
        {"C:\\tests\\pages\\a.ovq", "C:\\tests\\pages\\", "a.ovq", ".ovq"},
        {"pics\\sub/b.jpeg", "pics\\sub/", "b.jpeg", ".jpeg"},
        {"plain", "", "plain", ""},
        {"folder.d/plain", "folder.d/", "plain", ""},
        {"a.tar.gz", "", "a.tar.gz", ".gz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paths::folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(paths::fileName(c.path), c.name) << c.path;
        EXPECT_EQ(paths::extension(c.path), c.ext) << c.path;
    }
}

TEST(Paths, ChangeExtensionAndJoin)
{
    EXPECT_EQ(paths::changeExtension("/a/b.ovq", ".gif"), "/a/b.gif");
    EXPECT_EQ(paths::changeExtension("/a.d/b", ".gif"), "/a.d/b.gif");
    EXPECT_EQ(paths::changeExtension("/a/b.ovq", ""), "/a/b");
    EXPECT_EQ(paths::join("/a/", "b"), "/a/b");
    EXPECT_EQ(paths::join("/a", "\\b\\c"), "/a/b/c");
    EXPECT_EQ(paths::join("", "b"), "b");
}

TEST(Paths, ExpandResolvesDotsAndIgnoresWindowsDrives)
{
    EXPECT_EQ(paths::expand("../pics/./x.jpg", "/t/pages"), "/t/pics/x.jpg");
    EXPECT_EQ(paths::expand("..\\pics\\x.jpg", "/t/pages/"), "/t/pics/x.jpg");
    EXPECT_EQ(paths::expand("/abs/x", "/t"), "/abs/x");
    EXPECT_EQ(paths::expand("../../../x", "/t"), "/x");
    EXPECT_FALSE(paths::isAbsolute("C:\\x"));
    EXPECT_TRUE(paths::samePath("/a/b/../c", "\\a\\c"));
}

TEST(Paths, RelativeToWalksUpAndDown)
{
    EXPECT_EQ(paths::relativeTo("/t/pages/pics/a.jpg", "/t/pages/"), "pics/a.jpg");
    EXPECT_EQ(paths::relativeTo("/t/pics/a.jpg", "/t/pages"), "../pics/a.jpg");
    EXPECT_EQ(paths::relativeTo("/x/a.jpg", "/t/pages"), "../../x/a.jpg");
}

TEST(Paths, PartsSkipEmptyNames)
{
    EXPECT_EQ(paths::parts("C:\\media\\pics\\a.jpg"), (std::vector<std::string>{"C:", "media", "pics", "a.jpg"}));
    EXPECT_EQ(paths::parts("/home//u/"), (std::vector<std::string>{"home", "u"}));
    EXPECT_TRUE(paths::parts("").empty());
}

TEST(Paths, ExistingFileMeansAFileNotAFolder)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    std::ofstream(root + "/a.txt") << "x";
    EXPECT_TRUE(paths::isExistingFile(root + "/a.txt"));
    EXPECT_FALSE(paths::isExistingFile(root));
    EXPECT_FALSE(paths::isExistingFile(root + "/b.txt"));
}

TEST(Paths, ListFolderIsSortedAndSplitsFilesFromFolders)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char* name : {"b.txt", "a.txt", "C.txt"})
        std::ofstream(root + "/" + name) << "x";
    std::filesystem::create_directory(root + "/zeta");
    std::filesystem::create_directory(root + "/alpha");
    EXPECT_EQ(paths::listFolder(root, paths::Entries::Files),
              (std::vector<std::string>{"C.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(paths::listFolder(root, paths::Entries::Folders),
              (std::vector<std::string>{"alpha", "zeta"}));
    EXPECT_TRUE(paths::listFolder(root + "/missing", paths::Entries::Files).empty());
}

// Control images are stored "Help0.gif" and asked for as "help0.gif": a case-sensitive file
// system must still find them, and only as files of that one folder.
TEST(Paths, FindFileIgnoringCaseStaysInItsFolder)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char* name : {"Help0.gif", "help1.GIF", "HELP1.gif", "back0.gif"})
        std::ofstream(root + "/" + name) << "x";
    std::filesystem::create_directory(root + "/Forward0.gif");
    std::filesystem::create_directory(root + "/sub");
    std::ofstream(root + "/sub/mark0.gif") << "x";
    const struct {
        const char* asked;
        const char* found;
    } rows[] = {
        {"help0.gif", "Help0.gif"},
        {"HELP0.GIF", "Help0.gif"},
        {"help1.GIF", "help1.GIF"}, // the exact name wins
        {"help1.gif", "HELP1.gif"}, // else the first by name
        {"back0.gif", "back0.gif"},
        {"forward0.gif", ""},       // a folder is no file
        {"mark0.gif", ""},          // nor is a file below the folder
        {"sub/mark0.gif", ""},
        {"../x", ""},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(paths::findFileIgnoringCase(root, row.asked), *row.found ? root + "/" + row.found : "") << row.asked;
    EXPECT_EQ(paths::findFileIgnoringCase(root + "/missing", "help0.gif"), "");
}

} // namespace
