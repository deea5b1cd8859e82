// Stored paths come from Windows and from this machine alike; these cases check that both
// separators are read and that "/" is written.
#include "paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

TEST(Paths, SplitsOnBothSeparators)
{
    // In each row folder and name put together give the path again, so folderOf keeps its closing
    // separator exactly as it was written. The extension includes its dot and starts at the last
    // one (".gz" of "a.tar.gz"); a dot in a folder name, as in "folder.d/plain", does not count.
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
    // The dot in "/a.d" belongs to the folder. Searching the whole path for the last dot would cut
    // it there and give "/a.gif".
    EXPECT_EQ(paths::changeExtension("/a.d/b", ".gif"), "/a.d/b.gif");
    EXPECT_EQ(paths::changeExtension("/a/b.ovq", ""), "/a/b");
    EXPECT_EQ(paths::join("/a/", "b"), "/a/b");
    // join leaves one separator at the seam, whether the folder ends in one or the name begins
    // with one, and turns the name's backslashes into "/". An empty folder adds none, or a
    // relative name would become an absolute path.
    EXPECT_EQ(paths::join("/a", "\\b\\c"), "/a/b/c");
    EXPECT_EQ(paths::join("", "b"), "b");
}

TEST(Paths, ExpandResolvesDotsAndIgnoresWindowsDrives)
{
    // The path is read from the given folder: "/t/pages/../pics/./x.jpg" loses "pages" to ".." and
    // the lone dot, leaving "/t/pics/x.jpg". An absolute path ignores the folder.
    EXPECT_EQ(paths::expand("../pics/./x.jpg", "/t/pages"), "/t/pics/x.jpg");
    EXPECT_EQ(paths::expand("..\\pics\\x.jpg", "/t/pages/"), "/t/pics/x.jpg");
    EXPECT_EQ(paths::expand("/abs/x", "/t"), "/abs/x");
    // One ".." uses up "t" and the other two have nothing left to remove, so the walk stops at the
    // root instead of failing.
    EXPECT_EQ(paths::expand("../../../x", "/t"), "/x");
    // Only a leading separator makes a path absolute here; a drive letter does not.
    EXPECT_FALSE(paths::isAbsolute("C:\\x"));
    EXPECT_TRUE(paths::samePath("/a/b/../c", "\\a\\c"));
}

TEST(Paths, RelativeToWalksUpAndDown)
{
    // The folder means the same with or without its closing "/". For the last case nothing is
    // shared, so both "t" and "pages" are climbed before going down into "x".
    EXPECT_EQ(paths::relativeTo("/t/pages/pics/a.jpg", "/t/pages/"), "pics/a.jpg");
    EXPECT_EQ(paths::relativeTo("/t/pics/a.jpg", "/t/pages"), "../pics/a.jpg");
    EXPECT_EQ(paths::relativeTo("/x/a.jpg", "/t/pages"), "../../x/a.jpg");
}

TEST(Paths, PartsSkipEmptyNames)
{
    // The drive stays as an ordinary first part, while a leading, doubled or closing separator
    // yields no empty part.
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
    // Created out of order so that the result shows the sorting. The order goes by byte value, not
    // by alphabet: "C" (0x43) comes before "a" (0x61).
    for (const char* name : {"b.txt", "a.txt", "C.txt"})
        std::ofstream(root + "/" + name) << "x";
    std::filesystem::create_directory(root + "/zeta");
    std::filesystem::create_directory(root + "/alpha");
    EXPECT_EQ(paths::listFolder(root, paths::Entries::Files),
              (std::vector<std::string>{"C.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(paths::listFolder(root, paths::Entries::Folders),
              (std::vector<std::string>{"alpha", "zeta"}));
    // A missing folder gives an empty list here, so callers of listFolder cannot tell it from an
    // empty folder; folderEntries can.
    EXPECT_TRUE(paths::listFolder(root + "/missing", paths::Entries::Files).empty());
}

// Walkers go by the kinds: a link to a folder is never taken for a folder, or a loop would
// never end; a pipe is no file, or reading it would wait for ever.
TEST(Paths, FolderEntriesTellWhatEachEntryIs)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    std::ofstream(root + "/file.txt") << "x";
    std::filesystem::create_directory(root + "/folder");
    std::filesystem::create_symlink(root + "/file.txt", root + "/link-to-file");
    // This link points back at the folder that holds it, so a walker that followed it would go
    // round for ever.
    std::filesystem::create_directory_symlink(root, root + "/link-to-folder");
    std::filesystem::create_symlink(root + "/gone", root + "/dangling");
    ASSERT_EQ(::mkfifo((root + "/pipe").c_str(), 0600), 0);

    using Kind = paths::FolderEntry::Kind;
    const auto entries = paths::folderEntries(root + "/");
    ASSERT_TRUE(entries);
    std::vector<std::pair<std::string, Kind>> seen;
    for (const paths::FolderEntry& entry : *entries)
        seen.emplace_back(entry.name, entry.kind);
    // Links are judged by their target: one to a file counts as File, while one to a folder or to
    // nothing is Other. The comparison also fixes the order, which is by name.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Kind>>{{"dangling", Kind::Other},
                                                               {"file.txt", Kind::File},
                                                               {"folder", Kind::Folder},
                                                               {"link-to-file", Kind::File},
                                                               {"link-to-folder", Kind::Other},
                                                               {"pipe", Kind::Other}}));
    // No result at all, as opposed to an empty list, says that the folder could not be read; a
    // path that names a file counts as that too.
    EXPECT_FALSE(paths::folderEntries(root + "/missing"));
    EXPECT_FALSE(paths::folderEntries(root + "/file.txt"));
}

// Pictures drawn by our build are capitalised ("Help0.gif") while lists name them in lower case;
// the lookup must find them, prefer the exact spelling, and never leave the folder.
TEST(Paths, FindFileIgnoringCaseStaysInItsFolder)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    std::filesystem::create_directories(root + "/style/sub");
    // "back0.gif" and "BACK0.GIF" must be two files, so this test needs a file system that tells
    // upper from lower case.
    for (const char* name : {"style/Help0.gif", "style/back0.gif", "style/BACK0.GIF", "style/sub/mark0.gif", "outside.gif"})
        std::ofstream(root + "/" + name) << "x";
    const std::string style = root + "/style";
    EXPECT_EQ(paths::findFileIgnoringCase(style, "help0.gif"), style + "/Help0.gif");
    EXPECT_EQ(paths::findFileIgnoringCase(style, "back0.gif"), style + "/back0.gif");
    // Neither spelling is exact here; the expected one is the first in byte order, so the answer
    // does not hang on the order in which the directory is read.
    EXPECT_EQ(paths::findFileIgnoringCase(style, "Back0.Gif"), style + "/BACK0.GIF");
    // Most of these do exist, but not as files directly in the folder: "sub" is a folder,
    // "mark0.gif" lies one level down, and names with a separator are refused even where they lead
    // to a real file.
    for (const char* absent : {"mark0.gif", "sub", "sub/mark0.gif", "../outside.gif", "..", ""})
        EXPECT_EQ(paths::findFileIgnoringCase(style, absent), "") << absent;
    EXPECT_EQ(paths::findFileIgnoringCase(root + "/missing", "help0.gif"), "");
}

} // namespace
