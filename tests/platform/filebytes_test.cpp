// Saving must never lose the old file: these cases break the write in the ways a disk or a
// folder can and check that the old bytes stay.
#include "filebytes.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FileBytes, WriteThenReadGivesTheSameBytes)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/a.bin";
    const std::string bytes("a\0b\r\n\xFF", 6);
    ASSERT_TRUE(filebytes::write(path, bytes).ok);
    EXPECT_EQ(filebytes::read(path), bytes);
    ASSERT_TRUE(filebytes::write(path, "second").ok);
    EXPECT_EQ(filebytes::read(path), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1) << "no temporary file is left behind";
}

TEST(FileBytes, MissingFileReadsAsNothing)
{
    EXPECT_FALSE(filebytes::read("/nonexistent/folder/file"));
    std::string out = "kept";
    EXPECT_FALSE(filebytes::appendTo("/nonexistent/folder/file", out));
    EXPECT_FALSE(filebytes::appendTo("/", out)); // a folder opens but cannot be read
    EXPECT_EQ(out, "kept");
}

// Files are read straight into the text by their size; files whose size the system does not
// know beforehand (those of /proc say 0) must still come whole.
TEST(FileBytes, AppendToAddsTheWholeFile)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/large.bin";
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(filebytes::write(path, bytes).ok);
    std::string out = "head";
    ASSERT_TRUE(filebytes::appendTo(path, out));
    EXPECT_EQ(out, "head" + bytes);

    std::string arguments;
    ASSERT_TRUE(filebytes::appendTo("/proc/self/cmdline", arguments));
    EXPECT_NE(arguments.find("platform_tests"), std::string::npos);
}

TEST(FileBytes, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/keep.txt";
    ASSERT_TRUE(filebytes::write(path, "old").ok);
    chmod(path.c_str(), 0644);
    chmod(folder.c_str(), 0555);
    const int failed = testenv::runUnprivileged([&] {
        const auto result = filebytes::write(path, "new");
        return !result.ok && !result.error.empty() ? 0 : 1;
    });
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(filebytes::read(path), "old");
}

TEST(FileBytes, WriteIntoAMissingFolderFails)
{
    EXPECT_FALSE(filebytes::write("/nonexistent-folder/x", "data").ok);
}

TEST(FileBytes, KeepsThePermissionsOfTheReplacedFile)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/mode.txt";
    ASSERT_TRUE(filebytes::write(path, "x").ok);
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(filebytes::write(path, "y").ok);
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Personal data (a candidate's photograph) must not become readable by others, neither as a
// new file under a lax umask nor by replacing a file that was.
TEST(FileBytes, OwnerOnlyFilesAreKeptFromOthers)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/private.jpg";
    const mode_t mask = umask(0);
    ASSERT_TRUE(filebytes::write(path, "x", filebytes::Access::OwnerOnly).ok);
    umask(mask);
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a new file";
    chmod(path.c_str(), 0644);
    ASSERT_TRUE(filebytes::write(path, "y", filebytes::Access::OwnerOnly).ok);
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a replaced file";
}

} // namespace
