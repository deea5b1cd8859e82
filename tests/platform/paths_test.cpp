// Stored paths come from Windows and from this machine alike; these cases check that both
// separators are read and that "/" is written.
#include "paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// Files written on Windows are named in any case ("Finish0.gif" asked for as "finish0.gif").
TEST(Paths, FileInFolderIgnoresLetterCaseButStaysInTheFolder)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    for (const char* name : {"Finish0.gif", "both.GIF", "Both.gif", "\xC9t\xE9.txt"})
        std::ofstream(paths::nativePath(root + "/" + name)) << "x";
    std::filesystem::create_directory(root + "/Folder");
    std::ofstream(root + "/Folder/inner.txt") << "x";
    const struct {
        const char* name;
        const char* found; // "" for none
    } rows[] = {
        {"finish0.gif", "Finish0.gif"},
        {"FINISH0.GIF", "Finish0.gif"},
        {"both.GIF", "both.GIF"}, // the name as written wins
        {"BOTH.gif", "Both.gif"}, // else the first by name
        {"\xE9T\xC9.TXT", "\xC9t\xE9.txt"}, // letters of the code page's upper half too
        {"folder", ""},           // a folder is no file
        {"Folder/inner.txt", ""}, // nor is a path
        {"../", ""},
        {"", ""},
        {"missing.gif", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(paths::fileInFolder(root, row.name), *row.found ? root + "/" + row.found : "") << row.name;
}

} // namespace
