// Listing the paths under a folder for a SCORM manifest: walking order, the caps on the whole
// list and on the entries examined for sub-folders, and links that must not be walked.
#include "folderlisting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FolderListing : public testing::Test {
protected:
    void touch(const std::string& relative)
    {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream{path};
    }

    std::string at(const std::string& relative) const { return root.string() + "/" + relative; }

    std::vector<std::string> listed(bool recursive, const std::string& folder = "")
    {
        std::vector<std::string> paths;
        listFolderFiles(paths, folder.empty() ? root.string() : folder, recursive);
        return paths;
    }

    QTemporaryDir temporary;
    fs::path root{temporary.path().toStdString()};
};

TEST_F(FolderListing, SubFoldersComeFirstDepthFirstThenTheFolderOwnEntries)
{
    touch("index.html");
    touch("b/deep/x.gif");
    touch("b/a.gif");
    touch("a/one.jpg");
    const std::vector<std::string> expected{at("a/one.jpg"), at("b/deep/x.gif"), at("b/a.gif"), at("b/deep"),
                                            at("a"), at("b"), at("index.html")};
    EXPECT_EQ(listed(true), expected);
    EXPECT_EQ(listed(true, root.string() + "\\"), expected); // a separator at the end is dropped
    EXPECT_EQ(listed(false), (std::vector<std::string>{at("a"), at("b"), at("index.html")}));
    EXPECT_TRUE(listed(true, at("missing")).empty());
}

// The whole list holds at most 4999 paths, counting what the caller's list held before.
TEST_F(FolderListing, ListsTheFirst4999EntriesInWalkingOrder)
{
    std::vector<std::string> walkingOrder;
    for (int folder = 0; folder < 6; ++folder) {
        const std::string name = "f" + std::to_string(folder);
        fs::create_directory(root / name);
        for (int file = 0; file < 900; ++file) {
            const std::string relative = name + "/p" + std::to_string(1000 + file) + ".gif";
            std::ofstream{root / relative};
            walkingOrder.push_back(at(relative));
        }
    }
    for (int folder = 0; folder < 6; ++folder)
        walkingOrder.push_back(at("f" + std::to_string(folder)));

    const std::vector<std::string> paths = listed(true);
    ASSERT_EQ(paths.size(), 4999u);
    EXPECT_TRUE(std::equal(paths.begin(), paths.end(), walkingOrder.begin()));

    std::vector<std::string> held(4990, "held");
    listFolderFiles(held, root.string(), true);
    ASSERT_EQ(held.size(), 4999u);
    EXPECT_EQ(held.back(), walkingOrder[8]);
}

// Only the first 199 entries are examined for sub-folders; files take places among them.
TEST_F(FolderListing, SubFoldersBeyondThe199thEntryAreNotWalked)
{
    for (int file = 0; file < 198; ++file)
        touch("e" + std::to_string(1000 + file)); // entries 1 to 198
    touch("f/in.txt"); // entry 199
    touch("z/in.txt"); // entry 200

    const std::vector<std::string> paths = listed(true);
    ASSERT_EQ(paths.size(), 201u);
    EXPECT_EQ(paths.front(), at("f/in.txt"));
    EXPECT_EQ(paths[1], at("e1000"));
    EXPECT_EQ(paths.back(), at("z"));
}

TEST_F(FolderListing, ALinkToAFolderAboveIsListedButNotWalked)
{
    touch("sub/a.gif");
    fs::create_directory_symlink(root, root / "sub" / "up");
    EXPECT_EQ(listed(true), (std::vector<std::string>{at("sub/a.gif"), at("sub/up"), at("sub")}));
}

} // namespace
