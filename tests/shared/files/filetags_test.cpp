// Pages move between folders and machines: a file a page names must be found again by whichever
// stored path still works, and the tags brought up to date, without ever looking relative to
// the working folder or taking a folder for a file.

#include "filetags.h"
#include "lookupmemo.h"
#include "tagtext.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class FileTags : public testing::Test {
protected:
    void SetUp() override
    {
        root = temporary.path().toStdString();
        for (const char* file : {"proj/pics/a.jpg", "proj/resources/r.gif", "proj/n.png", "media/m.jpg", "media/pics/p.jpg"})
            make(file);
        std::filesystem::create_directories(root + "/proj/dir.jpg");
        folder = root + "/proj/";
    }

    void make(const std::string& relative)
    {
        const std::filesystem::path path = root + "/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    struct Case {
        const char* label;
        std::string rel, abs;
        std::string found;           // "" when nothing is found
        std::string relAfter, absAfter;
    };
    std::vector<Case> cases() const
    {
        return {
            {"relative path wins over a stale absolute one", "pics/a.jpg", "/gone/a.jpg", folder + "pics/a.jpg", "pics/a.jpg",
             folder + "pics/a.jpg"},
            {"Windows relative path", "pics\\a.jpg", "C:\\work\\pics\\a.jpg", folder + "pics/a.jpg", "pics\\a.jpg", folder + "pics/a.jpg"},
            {"dot-dot resolved", "..\\media\\m.jpg", "0", root + "/media/m.jpg", "..\\media\\m.jpg", root + "/media/m.jpg"},
            {"absolute path, relative one rewritten", "gone/m.jpg", root + "/media/m.jpg", root + "/media/m.jpg", "../media/m.jpg",
             root + "/media/m.jpg"},
            {"bare name in the folder", "old\\n.png", "D:\\n.png", folder + "n.png", "n.png", folder + "n.png"},
            {"copied with a resources folder", "C:\\old\\place\\r.gif", "C:\\old\\place\\r.gif", folder + "resources/r.gif",
             "resources/r.gif", folder + "resources/r.gif"},
            {"a folder is not a file", "dir.jpg", "0", "", "dir.jpg", "0"},
            {"leading separator stays in the folder", "/pics/a.jpg", "0", folder + "pics/a.jpg", "/pics/a.jpg",
             folder + "pics/a.jpg"},
            {"nothing exists", "x/y.jpg", "/none/y.jpg", "", "x/y.jpg", "/none/y.jpg"},
        };
    }

    // The property text of a case, its pair among other tags.
    static std::string propertiesOf(const Case& c)
    {
        return setTag(setTag("<other>1</other>", "picFilePathRel", c.rel), "picFilePathAbs", c.abs);
    }

    QTemporaryDir temporary;
    std::string root;
    std::string folder;
};

TEST_F(FileTags, ResolveTriesRelativeAbsoluteNameAndResources)
{
    for (const Case& c : cases()) {
        std::string properties = propertiesOf(c);
        const std::string before = properties;
        EXPECT_EQ(resolveFileTags(properties, folder, "picFilePathRel", "picFilePathAbs"), c.found) << c.label;
        EXPECT_EQ(getTag(properties, "picFilePathRel"), c.relAfter) << c.label;
        EXPECT_EQ(getTag(properties, "picFilePathAbs"), c.absAfter) << c.label;
        EXPECT_EQ(getTag(properties, "other"), "1") << c.label;
        if (c.found.empty()) {
            EXPECT_EQ(properties, before) << c.label;
        }
    }
}

// A page open remembers what was found for a pair: every object naming the same pair must still
// have its own tags brought up to date, byte for byte as without the memo.
TEST_F(FileTags, ARememberedAnswerWritesTheSameTagsForEveryObject)
{
    for (const Case& c : cases()) {
        std::string alone = propertiesOf(c);
        const std::string found = resolveFileTags(alone, folder, "picFilePathRel", "picFilePathAbs");
        const paths::LookupMemo lookups;
        for (const char* object : {"first", "second"}) {
            std::string properties = propertiesOf(c);
            EXPECT_EQ(resolveFileTags(properties, folder, "picFilePathRel", "picFilePathAbs"), found) << c.label << ", " << object;
            EXPECT_EQ(properties, alone) << c.label << ", " << object;
        }
    }
}

TEST_F(FileTags, WithoutAFolderOnlyTheAbsolutePathIsTried)
{
    std::string properties = "<picFilePathRel>pics/a.jpg</picFilePathRel><picFilePathAbs>/gone/a.jpg</picFilePathAbs>";
    EXPECT_EQ(resolveFileTags(properties, "", "picFilePathRel", "picFilePathAbs"), "");

    // Not even relative to the working folder, where pics/a.jpg does exist.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder));
    properties = "<picFilePathRel>pics/a.jpg</picFilePathRel><picFilePathAbs>pics/a.jpg</picFilePathAbs>";
    EXPECT_EQ(resolveFileTags(properties, "", "picFilePathRel", "picFilePathAbs"), "");
    QDir::setCurrent(saved);

    const std::string absolute = folder + "pics/a.jpg";
    properties = "<picFilePathRel>x</picFilePathRel><picFilePathAbs>" + absolute + "</picFilePathAbs>";
    EXPECT_EQ(resolveFileTags(properties, "", "picFilePathRel", "picFilePathAbs"), absolute);
    EXPECT_EQ(getTag(properties, "picFilePathRel"), absolute) << "no folder to be relative to";
}

TEST_F(FileTags, RelativePathIsTheShortestExistingTail)
{
    const std::string base = folder + "page.ovq";
    // The same Windows path gives a.jpg, pics/a.jpg or itself as the files under the base change.
    EXPECT_EQ(relativePath(base, "C:\\media\\pics\\a.jpg"), "pics/a.jpg");
    make("proj/a.jpg");
    EXPECT_EQ(relativePath(base, "C:\\media\\pics\\a.jpg"), "a.jpg");
    EXPECT_EQ(relativePath(base, "C:\\media\\pics\\zz.jpg"), "C:\\media\\pics\\zz.jpg");
    // A path on this machine that no tail finds: the plain relative path.
    EXPECT_EQ(relativePath(base, root + "/media/pics/p.jpg"), "../media/pics/p.jpg");
    EXPECT_EQ(relativePath(folder, root + "/media/pics/p.jpg"), "../media/pics/p.jpg") << "a folder as base";
    EXPECT_EQ(relativePath(base, folder + "n.png"), "n.png");
    EXPECT_EQ(relativePath("", root + "/media/m.jpg"), root + "/media/m.jpg");
    EXPECT_EQ(relativePath(base, ""), "");
}

TEST_F(FileTags, RelativePathTakesOffAtMostTwentyFolders)
{
    std::string deep = "/x";
    for (int i = 1; i <= 24; ++i)
        deep += "/f" + std::to_string(i);
    deep += "/d.jpg";
    // 25 folders: taking off 20 leaves f20/.../f24/d.jpg, which the shorter tail cannot undercut.
    make("proj/d.jpg");
    make("proj/f20/f21/f22/f23/f24/d.jpg");
    EXPECT_EQ(relativePath(folder + "page.ovq", deep), "f20/f21/f22/f23/f24/d.jpg");
}

} // namespace
