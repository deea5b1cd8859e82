// Copying to a new place: the whole file or nothing, and never over whatever stands at the target.
#include "filebytes.h"
#include "filecopy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using filebytes::CopyStatus;

class FileCopy : public testing::Test {
protected:
    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // Bytes over more than one chunk of the copy, none of them alike in a row.
    static std::string largeBytes()
    {
        std::string bytes(3 * 1024 * 1024 + 17, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 131) % 251);
        return bytes;
    }

    QTemporaryDir dir;
};

TEST_F(FileCopy, CopiesEveryByteOfALargeFile)
{
    const std::string bytes = largeBytes();
    ASSERT_TRUE(filebytes::write(path("source.bin"), bytes).ok);
    EXPECT_EQ(filebytes::copyNew(path("source.bin"), path("copy.bin")).status, CopyStatus::Copied);
    EXPECT_EQ(filebytes::read(path("copy.bin")), bytes);
    ASSERT_TRUE(filebytes::write(path("empty"), "").ok);
    EXPECT_EQ(filebytes::copyNew(path("empty"), path("empty copy")).status, CopyStatus::Copied);
    EXPECT_EQ(filebytes::read(path("empty copy")), "");
}

TEST_F(FileCopy, LeavesWhateverStandsAtTheTarget)
{
    ASSERT_TRUE(filebytes::write(path("source"), "new").ok);
    ASSERT_TRUE(filebytes::write(path("older"), "old").ok);
    EXPECT_EQ(filebytes::copyNew(path("source"), path("older")).status, CopyStatus::TargetExists);
    EXPECT_EQ(filebytes::read(path("older")), "old");

    // A link at the target is not followed, even when it leads nowhere yet.
    std::filesystem::create_symlink(path("elsewhere"), path("link"));
    EXPECT_EQ(filebytes::copyNew(path("source"), path("link")).status, CopyStatus::TargetExists);
    EXPECT_FALSE(std::filesystem::exists(path("elsewhere")));
}

TEST_F(FileCopy, AMissingSourceOrFolderIsNoCopy)
{
    std::filesystem::create_directory(path("folder"));
    EXPECT_EQ(filebytes::copyNew(path("none"), path("x")).status, CopyStatus::SourceMissing);
    EXPECT_EQ(filebytes::copyNew(path("folder"), path("x")).status, CopyStatus::SourceMissing);
    ASSERT_TRUE(filebytes::write(path("source"), "bytes").ok);
    const filebytes::CopyResult intoNowhere = filebytes::copyNew(path("source"), path("no folder/x"));
    EXPECT_EQ(intoNowhere.status, CopyStatus::Failed);
    EXPECT_NE(intoNowhere.error.find("no folder"), std::string::npos) << intoNowhere.error;
    EXPECT_FALSE(std::filesystem::exists(path("x")));
}

// A disk that fills up half-way (here a file size limit in a child process) must not leave a
// truncated copy that a later export would take for a whole one.
TEST_F(FileCopy, ACopyThatFailsHalfWayLeavesNothing)
{
    ASSERT_TRUE(filebytes::write(path("source.bin"), largeBytes()).ok);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024 * 1024, 1024 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const filebytes::CopyResult result = filebytes::copyNew(path("source.bin"), path("copy.bin"));
        _exit(result.status == CopyStatus::Failed && !result.error.empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(std::filesystem::exists(path("copy.bin")));
}

} // namespace
