// Packing a folder with Info-ZIP's zip: every file goes in (also names without a dot, which the
// old "*.*" pattern skipped), a second run replaces the archive, and a missing or failing zip
// leaves an older archive as it was and no half-written file beside it.
#include "ziparchive.h"

#include "filebytes.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// With -Z1 unzip prints bare entry names, one per line, so a test can search the text for a path.
// If unzip cannot start, the result is empty and no name is found in it.
std::string listing(const std::string& archive)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), QString::fromStdString(archive)});
    unzip.waitForFinished(-1);
    return unzip.readAllStandardOutput().toStdString();
}

// Names are sorted because a directory iterator promises no order. Subfolders are listed but not
// entered, so a temporary file or folder left beside the archive would show up.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ZipArchive : public testing::Test {
protected:
    void SetUp() override
    {
        // Creates the package folder and Content on the way, which the writes below need.
        std::filesystem::create_directories(package() + "Content/buttons");
        filebytes::write(package() + "imsmanifest.xml", "<manifest/>");
        filebytes::write(package() + "Content/index.html", "<html></html>");
        filebytes::write(package() + "Content/buttons/README", "no dot in this name");
    }

    std::string folder() const { return dir.path().toStdString() + "/"; }
    // The space and the apostrophe would break a command line put together without proper quoting.
    std::string package() const { return folder() + "It's a test/"; }
    std::string archive() const { return folder() + "It's a test.zip"; }

    QTemporaryDir dir;
};

TEST_F(ZipArchive, EveryFileGoesInAndASecondRunReplacesTheArchive)
{
    ASSERT_TRUE(ziparchive::pack(package(), ".", archive()).ok);
    const std::string first = listing(archive());
    for (const char* name : {"imsmanifest.xml", "Content/index.html", "Content/buttons/README"})
        EXPECT_NE(first.find(name), std::string::npos) << name << " in\n" << first;

    // zip run on an existing archive keeps entries whose files are gone, so only a freshly made
    // archive lacks the manifest.
    std::filesystem::remove(package() + "imsmanifest.xml");
    ASSERT_TRUE(ziparchive::pack(package(), ".", archive()).ok);
    EXPECT_EQ(listing(archive()).find("imsmanifest.xml"), std::string::npos) << "the archive was replaced, not added to";
    EXPECT_EQ(filesIn(folder()), (std::vector<std::string>{"It's a test", "It's a test.zip"}));
}

TEST_F(ZipArchive, AMissingOrFailingZipLeavesTheOlderArchive)
{
    filebytes::write(archive(), "an older archive");
    // Here zip starts but finds nothing to pack, so the failure comes from its exit code; further
    // down it never starts.
    const ziparchive::Result failed = ziparchive::pack(package(), "no such entry", archive());
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.reason.find("zip ended with code"), std::string::npos) << failed.reason;

    // Copied into a string, since setenv may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH");
    const QTemporaryDir empty;
    setenv("PATH", empty.path().toLocal8Bit().constData(), 1);
    const ziparchive::Result missing = ziparchive::pack(package(), ".", archive());
    // Restored before the checks, so later tests in this process find zip and unzip again.
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.reason.find("cannot be started"), std::string::npos) << missing.reason;

    // Checked once after both failures: neither may have touched these bytes.
    EXPECT_EQ(filebytes::read(archive()), "an older archive");
    EXPECT_EQ(filesIn(folder()), (std::vector<std::string>{"It's a test", "It's a test.zip"}));
    EXPECT_EQ(ziparchive::message("Not made:", archive(), missing), "Not made:\r\n\r\n" + archive() + "\r\n" + missing.reason);
}

} // namespace
