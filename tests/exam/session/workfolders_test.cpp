// The work folders a killed run left: media of a server test stayed in the running instance's
// folders, and a further instance's folders stayed for good. The next start cleans them.
#include "workfolders.h"

#include "examstate.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace workfolderstest {

namespace fs = std::filesystem;

class WorkFoldersLeft : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        fs::permissions(runtime.path().toStdString(), fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
        root = fs::path(runtime.path().toStdString()) / "orvandel";
        std::string error;
        ASSERT_TRUE(makeWorkFolders(true, error)) << error;
    }

    static void leave(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "left";
    }

    QTemporaryDir runtime;
    fs::path root;
};

TEST_F(WorkFoldersLeft, TheNextStartCleansWhatAKilledRunLeft)
{
    // A process number that no process has: beyond the largest the kernel gives.
    const std::string ended = "-999999999";
    const std::string running = "-" + std::to_string(::getpid());
    leave(root / "res376ov" / "picture1.png");
    leave(root / "res376ov" / standaloneWorkCopy);
    leave(root / "res87ov4" / "photo1.jpg");
    leave(root / ("res376ov" + ended) / "picture1.png");
    leave(root / ("resov698snt" + ended) / "photo1.jpg");
    leave(root / ("res376ov" + running) / "picture1.png");

    std::string error;
    ASSERT_TRUE(makeWorkFolders(true, error)) << error;
    EXPECT_FALSE(fs::exists(root / "res376ov" / "picture1.png"));
    EXPECT_TRUE(fs::exists(root / "res376ov" / standaloneWorkCopy)) << "the standalone work copy stays";
    EXPECT_FALSE(fs::exists(root / "res87ov4" / "photo1.jpg"));
    EXPECT_FALSE(fs::exists(root / ("res376ov" + ended)));
    EXPECT_FALSE(fs::exists(root / ("resov698snt" + ended)));
    EXPECT_TRUE(fs::exists(root / ("res376ov" + running) / "picture1.png")) << "a running instance keeps its own";

    leave(root / "res376ov" / "picture2.png");
    ASSERT_TRUE(makeWorkFolders(false, error)) << error;
    EXPECT_TRUE(fs::exists(root / "res376ov" / "picture2.png")) << "a further instance leaves the running one's media";
}

} // namespace workfolderstest
