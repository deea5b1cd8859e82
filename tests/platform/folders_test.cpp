// The runtime folder holds locks and hand-over sockets: another user must never be able to use it.
#include "folders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

// Each test gets a runtime folder of its own, because gtest builds a new fixture, and so a new
// base, per test. The tests rely on runtimeFolder() following XDG_RUNTIME_DIR as it stands at the
// call.
class RuntimeFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        // getenv returns null for an unset variable, which std::string cannot take, so that case
        // is kept as an empty string. The copy is needed because setenv may invalidate the old
        // pointer.
        saved = old ? old : "";
        setenv("XDG_RUNTIME_DIR", base.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { setenv("XDG_RUNTIME_DIR", saved.c_str(), 1); }

    QTemporaryDir base;
    std::string saved;
};

TEST_F(RuntimeFolderTest, IsCreatedPrivate)
{
    const auto folder = platform::runtimeFolder();
    ASSERT_TRUE(folder.path) << folder.error;
    struct stat info {};
    ASSERT_EQ(stat(folder.path->c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries: a private directory is 040700,
    // and only 0700 is compared.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(RuntimeFolderTest, RefusesAFolderOpenToOthers)
{
    const std::string path = base.path().toStdString() + "/orvandel";
    ASSERT_EQ(mkdir(path.c_str(), 0777), 0);
    // mkdir's mode is cut by the umask (0777 under 022 gives 0755); chmod is not, so the folder is
    // certain to be open.
    chmod(path.c_str(), 0777);
    const auto folder = platform::runtimeFolder();
    EXPECT_FALSE(folder.path);
    EXPECT_NE(folder.error.find("open to other users"), std::string::npos);
}

TEST_F(RuntimeFolderTest, RefusesASymbolicLink)
{
    QTemporaryDir elsewhere;
    const std::string path = base.path().toStdString() + "/orvandel";
    // The link leads to a real directory that QTemporaryDir made for this user alone, so the link
    // itself is the only reason to refuse.
    ASSERT_EQ(symlink(elsewhere.path().toLocal8Bit().constData(), path.c_str()), 0);
    EXPECT_FALSE(platform::runtimeFolder().path);
}

TEST(ConfigFolder, FollowsTheEnvironment)
{
    const std::string saved = std::getenv("ORVANDEL_CONFIG_DIR");
    QTemporaryDir dir;
    setenv("ORVANDEL_CONFIG_DIR", (dir.path() + "/cfg").toLocal8Bit().constData(), 1);
    // Nothing has made "cfg" yet, so the directory check that follows also proves that
    // configFolder() creates it.
    EXPECT_EQ(platform::configFolder(), std::filesystem::path(dir.path().toStdString() + "/cfg"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path().toStdString() + "/cfg"));
    setenv("ORVANDEL_CONFIG_DIR", saved.c_str(), 1);
}

} // namespace
