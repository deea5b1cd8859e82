// Whether a document can be saved where it lies. The probe beside it must never touch a file
// of the user, whatever its name.

#include "readonlyprobe.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReadOnlyProbe, MissingFilesAndFoldersAreReadOnly)
{
    QTemporaryDir dir;
    EXPECT_TRUE(isFolderReadOnly(dir.path().toStdString() + "/missing.ovq"));
    EXPECT_TRUE(isFolderReadOnly(dir.path().toStdString()));
    EXPECT_TRUE(isFolderReadOnly("C:\\tests\\page.ovq"));
}

TEST(ReadOnlyProbe, WritableFileInWritableFolderLeavesNothingBehind)
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    std::ofstream(folder / "page.ovq") << "page";
    // A file of the user with the name the probe would have had.
    std::ofstream(folder / "pageovrotest") << "mine";
    EXPECT_FALSE(isFolderReadOnly((folder / "page.ovq").string()));
    EXPECT_EQ(contents(folder / "pageovrotest"), "mine");
    EXPECT_EQ(contents(folder / "page.ovq"), "page");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(ReadOnlyProbe, ReadOnlyFileOrFolder)
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path page = folder / "page.ovq";
    std::ofstream(page) << "page";
    ::chmod(page.c_str(), 0444);
    EXPECT_TRUE(isFolderReadOnly(page.string())) << "read-only file";

    ::chmod(page.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    const int readOnly = testenv::runUnprivileged([&] { return isFolderReadOnly(page.string()) ? 0 : 1; });
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(readOnly, 0) << "writable file in a folder that takes no new file";
}

// The probe for many files looks at each file but writes one probe file per folder.
TEST(ReadOnlyProbe, ManyFilesAnswerAsOneByOne)
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    fs::create_directory(folder / "sub");
    for (const char* name : {"a.ovq", "b.ovq", "sub/c.ovq", "locked.ovq"})
        std::ofstream(folder / name) << "page";
    ::chmod((folder / "locked.ovq").c_str(), 0444);
    ReadOnlyProbe probe;
    for (const char* name : {"a.ovq", "missing.ovq", "locked.ovq", "b.ovq", "sub/c.ovq", "sub"}) {
        const std::string path = (folder / name).string();
        EXPECT_EQ(probe.isReadOnly(path), isFolderReadOnly(path)) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4) << "no probe file left";
}

} // namespace
