// The page's animation folder: clearing out what no picture refers to, without following links
// or touching anything outside, and the first free bitmap name.
#include "animationfolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs the animation folder functions against real files in a temporary directory that each test
// gets afresh. The set-up creates the folder that belongs to a page path, though no page file is
// written there. Tests then plant files and symbolic links, call a function and look at the disk
// afterwards. The folder's path ends in a slash, so a file name can be appended to it directly.
class AnimationFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        root = temporary.path().toStdString();
        folder = capture::animationFolderOf(root + "/Quiz.ovq");
        fs::create_directories(folder);
    }

    static void write(const fs::path& path)
    {
        std::ofstream(path) << "bytes";
    }

    QTemporaryDir temporary;
    std::string root;
    std::string folder;
};

TEST_F(AnimationFolder, SitsBesideThePageUnderItsName)
{
    EXPECT_EQ(capture::animationFolderOf("/work/pages/Quiz.one.ovq"), "/work/pages/Quiz.one_animation/");
}

TEST_F(AnimationFolder, ClearingKeepsWhatIsReferredToAndRemovesLinksWithoutFollowingThem)
{
    for (const char* name : {"Animation0.bmp", "Animation1.bmp", "ovMouse.gif", "notes.txt"})
        write(folder + name);
    fs::create_directories(folder + "kept folder");
    write(folder + "kept folder/inside.bmp");
    const std::string outside = root + "/outside.bmp";
    write(outside);
    fs::create_symlink(outside, folder + "Animation2.bmp");
    fs::create_directory_symlink(root, folder + "up");

    // Both kept files are given by full path, one in a picture's element and one in an unrelated
    // element: the path's presence in the text decides, not the tag around it.
    capture::clearAnimationFolder(folder, "<picFilePathAbs>" + folder + "Animation0.bmp</picFilePathAbs><x>" + folder
                                              + "ovMouse.gif</x>");

    EXPECT_TRUE(fs::exists(folder + "Animation0.bmp"));
    EXPECT_TRUE(fs::exists(folder + "ovMouse.gif"));
    EXPECT_FALSE(fs::exists(folder + "Animation1.bmp"));
    EXPECT_FALSE(fs::exists(folder + "notes.txt"));
    // symlink_status looks at the link itself. Plain exists follows it, and would also report
    // false for a link left behind with its target deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "Animation2.bmp"))) << "the link goes";
    EXPECT_TRUE(fs::exists(outside)) << "its target stays";
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "up"))) << "a link to a folder goes as a link";
    EXPECT_TRUE(fs::exists(root + "/Quiz_animation")) << "and nothing it pointed at";
    EXPECT_TRUE(fs::exists(folder + "kept folder/inside.bmp")) << "sub-folders are not entered";
}

TEST_F(AnimationFolder, OneClearingLooksAtTheFirst499EntriesByName)
{
    // Zero-padded numbers make name order equal number order: f000 to f498 are the 499 entries
    // looked at, so f499 and f500 remain.
    for (int n = 0; n < 501; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "f%03d", n);
        write(folder + name);
    }
    capture::clearAnimationFolder(folder, "");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"f499", "f500"}));
}

TEST_F(AnimationFolder, AFolderThatIsALinkIsLeftAlone)
{
    const std::string elsewhere = root + "/elsewhere";
    fs::create_directories(elsewhere);
    write(elsewhere + "/precious.bmp");
    fs::create_directory_symlink(elsewhere, root + "/Linked_animation");
    // The text is empty, so nothing protects precious.bmp by name; it survives only if the linked
    // folder is not entered.
    capture::clearAnimationFolder(root + "/Linked_animation/", "");
    EXPECT_TRUE(fs::exists(elsewhere + "/precious.bmp"));
}

TEST_F(AnimationFolder, TheFreeBitmapNameSkipsFilesAndDanglingLinks)
{
    EXPECT_EQ(capture::freeAnimationFile(folder), folder + "Animation0.bmp");
    write(folder + "Animation0.bmp");
    // A dangling link counts as a taken name: a plain existence test would call it free, and
    // writing there would create the link's target outside the folder.
    fs::create_symlink(root + "/missing.bmp", folder + "Animation1.bmp");
    EXPECT_EQ(capture::freeAnimationFile(folder), folder + "Animation2.bmp");
    // Names 0 and 1 are already taken, so this fills the rest of the range and leaves no name to
    // return.
    for (int n = 2; n < capture::animationFiles; ++n)
        write(folder + "Animation" + std::to_string(n) + ".bmp");
    EXPECT_EQ(capture::freeAnimationFile(folder), std::nullopt);
}

} // namespace
