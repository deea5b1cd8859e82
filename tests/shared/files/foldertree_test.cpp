// Deleting a folder tree must stay inside the folder the caller works in: links are removed,
// never followed, and the home folder, folders outside the root and folders of other users are
// refused whole.

#include "foldertree.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FolderTree : public testing::Test {
protected:
    void SetUp() override { root = fs::path(temporary.path().toStdString()); }

    // A tree: out/a.txt, out/b.dat, out/sub/c.txt, out/sub/deeper/d.txt.
    fs::path makeTree(const std::string& name)
    {
        const fs::path top = root / name;
        fs::create_directories(top / "sub" / "deeper");
        for (const char* file : {"a.txt", "b.dat", "sub/c.txt", "sub/deeper/d.txt"})
            std::ofstream(top / file) << "x";
        return top;
    }

    static std::size_t countEntries(const fs::path& folder)
    {
        return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    QTemporaryDir temporary;
    fs::path root;
};

TEST_F(FolderTree, DeletesFilesSubFoldersAndTheFolderAsAsked)
{
    const struct {
        bool withSubFolders, removeFolder;
        bool folderStays, subStays;
    } cases[] = {
        {true, true, false, false},
        {true, false, true, false},
        {false, false, true, true},
        {false, true, true, true}, // still holds its sub-folder, so it cannot go
    };
    for (const auto& c : cases) {
        const fs::path out = makeTree("out");
        deleteFolderTree(out.string(), c.withSubFolders, c.removeFolder, root.string());
        EXPECT_EQ(fs::exists(out), c.folderStays);
        if (c.folderStays) {
            EXPECT_FALSE(fs::exists(out / "a.txt"));
            EXPECT_FALSE(fs::exists(out / "b.dat"));
            EXPECT_EQ(fs::exists(out / "sub" / "deeper" / "d.txt"), c.subStays);
        }
        fs::remove_all(out);
    }
}

TEST_F(FolderTree, TheRootItselfIsEmptiedButKept)
{
    const fs::path out = makeTree("out");
    deleteFolderTree(out.string() + "/", true, true, out.string());
    EXPECT_TRUE(fs::exists(out));
    EXPECT_EQ(countEntries(out), 0u);
}

TEST_F(FolderTree, LinksAreRemovedNotFollowed)
{
    const fs::path outside = makeTree("outside");
    const fs::path out = makeTree("work/out");
    fs::create_directory_symlink(outside, out / "folder-link");
    fs::create_symlink(outside / "a.txt", out / "file-link");
    fs::create_directory_symlink(outside, out / "sub" / "nested-link");
    deleteFolderTree(out.string(), true, true, (root / "work").string());
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(fs::exists(outside / "a.txt"));
    EXPECT_TRUE(fs::exists(outside / "sub" / "deeper" / "d.txt"));

    // A link given as the folder itself is refused.
    fs::create_directory_symlink(outside, root / "work" / "link");
    deleteFolderTree((root / "work" / "link").string(), true, true, (root / "work").string());
    EXPECT_TRUE(fs::exists(outside / "a.txt"));
    EXPECT_TRUE(fs::is_symlink(root / "work" / "link"));
}

TEST_F(FolderTree, RefusesWhatLiesOutsideTheRoot)
{
    const fs::path other = makeTree("other");
    const fs::path work = root / "work";
    fs::create_directories(work);
    fs::create_directory_symlink(other, work / "escape");
    const std::string refused[] = {
        other.string(),                                  // beside the root
        (work / ".." / "other").string(),               // up and out
        (work / "escape" / "sub").string(),             // through a link in the path
        "C:\\work\\other",                              // not a path here
        "relative/other",
    };
    for (const std::string& folder : refused) {
        deleteFolderTree(folder, true, true, work.string());
        EXPECT_TRUE(fs::exists(other / "a.txt")) << folder;
        EXPECT_TRUE(fs::exists(other / "sub" / "c.txt")) << folder;
    }
    deleteFolderTree(other.string(), true, true, "/");
    EXPECT_TRUE(fs::exists(other / "a.txt")) << "a root of / confines nothing";
}

TEST_F(FolderTree, RefusesTheHomeFolderAndWhatHoldsIt)
{
    const char* saved = std::getenv("HOME");
    const std::string savedHome = saved ? saved : "";
    const fs::path home = makeTree("users/me");
    setenv("HOME", home.c_str(), 1);
    deleteFolderTree(home.string(), true, false, root.string());
    deleteFolderTree((root / "users").string(), true, true, root.string());
    setenv("HOME", savedHome.c_str(), 1);
    EXPECT_TRUE(fs::exists(home / "a.txt"));
    EXPECT_TRUE(fs::exists(home / "sub" / "c.txt"));
}

TEST_F(FolderTree, RefusesAFolderOfAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a folder of another user";
    // Owned by root, writable by all: the user "nobody" could delete in it, but must not.
    const fs::path out = makeTree("out");
    for (const auto& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry.path(), fs::perms::all);
    fs::permissions(root, fs::perms::all);
    const int status = testenv::runUnprivileged([&] {
        deleteFolderTree(out.string(), true, true, root.string());
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(out / "a.txt"));
}

// Listings are sorted before the limits apply, so which entries stay does not depend on the
// file system.
TEST_F(FolderTree, LimitsApplyToTheSortedListing)
{
    const fs::path out = root / "many";
    fs::create_directories(out);
    char name[16];
    for (int i = 0; i < 5001; ++i) {
        std::snprintf(name, sizeof name, "f%05d", i);
        std::ofstream(out / name) << "";
    }
    for (int i = 0; i < 198; ++i) {
        std::snprintf(name, sizeof name, "d%03d", i);
        fs::create_directory(out / name);
    }
    deleteFolderTree(out.string(), true, false, root.string());
    // 197 folders go; the 4999 first names then are d197 and 4998 files.
    EXPECT_TRUE(fs::exists(out / "d197"));
    EXPECT_FALSE(fs::exists(out / "d196"));
    EXPECT_FALSE(fs::exists(out / "f04997"));
    EXPECT_TRUE(fs::exists(out / "f04998"));
    EXPECT_TRUE(fs::exists(out / "f05000"));
    EXPECT_EQ(countEntries(out), 4u);
}

} // namespace
