// Streamed writes must replace the target only when complete, and piece reads must stop at the
// end of the file: the bank writer and reader rely on both for files too large to hold whole.
#include "filestream.h"

#include "filebatch.h"
#include "filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FileStream : public testing::Test {
protected:
    std::string path(std::string_view name) const { return dir.path().toStdString() + "/" + std::string(name); }
    std::size_t entries() const
    {
        const std::filesystem::directory_iterator all(dir.path().toStdString());
        return static_cast<std::size_t>(std::distance(begin(all), end(all)));
    }

    QTemporaryDir dir;
};

TEST_F(FileStream, CommittedStreamReplacesTheTarget)
{
    ASSERT_TRUE(filebytes::write(path("a.bin"), "old").ok);
    {
        filebytes::SafeWriter writer(path("a.bin"));
        EXPECT_TRUE(writer.append("first "));
        EXPECT_TRUE(writer.append(std::string("\0second", 7)));
        EXPECT_EQ(filebytes::read(path("a.bin")), "old") << "untouched until the commit";
        EXPECT_TRUE(writer.commit().ok);
    }
    EXPECT_EQ(filebytes::read(path("a.bin")), std::string("first \0second", 13));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileStream, UncommittedStreamLeavesTheOldFileAndNothingElse)
{
    ASSERT_TRUE(filebytes::write(path("a.bin"), "old").ok);
    {
        filebytes::SafeWriter writer(path("a.bin"));
        writer.append("half of it");
    }
    EXPECT_EQ(filebytes::read(path("a.bin")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileStream, WorkingCopyAppearsWholeOrNotAtAll)
{
    // Not waiting for the disk must not give up the temporary file and the rename.
    const std::string target = path("R0.jpg");
    {
        filebytes::SafeWriter unfinished(target, filebytes::Access::Usual, filebytes::Durability::WorkingCopy);
        EXPECT_TRUE(unfinished.append("half"));
    }
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(entries(), 0u);
    {
        filebytes::SafeWriter writer(target, filebytes::Access::Usual, filebytes::Durability::WorkingCopy);
        EXPECT_TRUE(writer.append("whole"));
        EXPECT_FALSE(std::filesystem::exists(target)) << "nothing under the name before the commit";
        EXPECT_TRUE(writer.commit().ok);
    }
    EXPECT_EQ(filebytes::read(target), "whole");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileStream, StreamIntoAMissingFolderFailsAtEveryStep)
{
    filebytes::SafeWriter writer(path("no-such-folder/a.bin"));
    EXPECT_FALSE(writer.ok());
    EXPECT_FALSE(writer.append("x"));
    const filebytes::WriteResult result = writer.commit();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

// The one wait after a run of working copies: done for a folder, said why for a folder that is
// missing or a file.
TEST_F(FileStream, FileSystemSyncOfAFolder)
{
    ASSERT_TRUE(filebytes::write(path("a.bin"), "x").ok);
    std::string error;
    EXPECT_TRUE(filebytes::syncFileSystem(dir.path().toStdString(), &error));
    EXPECT_EQ(error, "");
    for (const std::string& notAFolder : {path("missing"), path("a.bin")}) {
        EXPECT_FALSE(filebytes::syncFileSystem(notAFolder, &error)) << notAFolder;
        EXPECT_NE(error.find(notAFolder), std::string::npos) << error;
    }
}

// A batch writes whole files at once and waits for the disk once at the end; that wait fails,
// and says why, when the folder of its files has gone meanwhile. A batch that wrote nothing has
// nothing to wait for.
TEST_F(FileStream, FileBatchWaitsOnceAndReportsAFailedWait)
{
    EXPECT_TRUE(filebytes::FileBatch().finish().ok);
    std::filesystem::create_directory(path("out"));
    filebytes::FileBatch batch;
    ASSERT_TRUE(batch.write(path("out/a.bin"), "a").ok);
    ASSERT_TRUE(batch.write(path("out/b.bin"), "b").ok);
    EXPECT_EQ(filebytes::read(path("out/b.bin")), "b");
    EXPECT_TRUE(batch.finish().ok);

    std::filesystem::remove_all(path("out"));
    const filebytes::WriteResult failed = batch.finish();
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find(path("out")), std::string::npos) << failed.error;
}

TEST_F(FileStream, ReadsStopAtTheEndOfTheFile)
{
    ASSERT_TRUE(filebytes::write(path("a.bin"), "0123456789").ok);
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(path("a.bin"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 10);
    EXPECT_EQ(file->readAt(2, 3), "234");
    EXPECT_EQ(file->readAt(8, 100), "89");
    EXPECT_EQ(file->readAt(10, 5), "");
    EXPECT_EQ(file->readAt(1000, 5), "");
    EXPECT_EQ(file->readAt(-1, 5), std::nullopt);
}

TEST_F(FileStream, OnlyRegularFilesOpen)
{
    std::string error;
    EXPECT_FALSE(filebytes::InputFile::open(path("missing"), &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::create_directory(path("folder"));
    EXPECT_FALSE(filebytes::InputFile::open(path("folder")));
}

} // namespace
