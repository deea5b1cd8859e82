// Packing a folder into site file records: the order the server relies on, which files are
// scrambled, every byte carried unchanged, links that must not be walked, and a file that cannot
// be read failing the packing instead of leaving a hole in the site.
#include "sitepacking.h"

#include "base64.h"
#include "sitefileunpacker.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using sitefiletest::Pages;

namespace {

class SitePacking : public testing::Test {
protected:
    void write(const std::string& relative, const std::string& bytes)
    {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The packed text of the whole folder; a failure fails the test.
    std::string packed(bool scramble)
    {
        std::string output;
        const SitePackResult result =
            packSiteFiles(root.string(), [&output](std::string_view record) { output.append(record); }, scramble);
        EXPECT_TRUE(result.ok) << result.unreadablePath;
        return output;
    }

    QTemporaryDir temporary;
    fs::path root{temporary.path().toStdString()};
};

std::string everyByteValue(int rounds)
{
    std::string bytes;
    for (int round = 0; round < rounds; ++round)
        for (int value = 0; value < 256; ++value)
            bytes += static_cast<char>((value + round) & 0xFF);
    return bytes;
}

// The server reads names with "\" and expects a folder's sub-folders before its own files.
TEST_F(SitePacking, SubFoldersComeFirstAndTheRecordsHaveTheirExactForm)
{
    write("index.htm", "<p>start</p>");
    write("buttons/blank.gif", "GIF");
    write("ovresources/a.jpg", "JPG");
    write("ovresources/deep/b.gif", "B");

    EXPECT_EQ(packed(false), "<ovfile4657><ovfname>buttons\\blank.gif</ovfname><ovfile>GIF</ovfile></ovfile4657>"
                             "<ovfile4657><ovfname>ovresources\\deep\\b.gif</ovfname><ovfile>B</ovfile></ovfile4657>"
                             "<ovfile4657><ovfname>ovresources\\a.jpg</ovfname><ovfile>JPG</ovfile></ovfile4657>"
                             "<ovfile4657><ovfname>index.htm</ovfname><ovfile><p>start</p></ovfile></ovfile4657>");

    std::vector<std::string> records; // the sink gets one whole record per file
    ASSERT_TRUE(packSiteFiles(root.string(), [&](std::string_view r) { records.emplace_back(r); }, false).ok);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], "<ovfile4657><ovfname>buttons\\blank.gif</ovfname><ovfile>GIF</ovfile></ovfile4657>");
}

TEST_F(SitePacking, OnlyPagesAreScrambledAndOnlyWhenAsked)
{
    const struct {
        const char* name;
        bool page;
    } files[] = {{"page.html", true}, {"index.htm", true}, {"notes.htm.txt", true},
                 {"picture.jpg", false}, {"UPPER.HTM", false}, {"sub.htm/inside.gif", false}};
    for (const auto& file : files)
        write(file.name, std::string("<html>") + file.name + "</html>");

    for (const bool scramble : {true, false}) {
        const std::string text = packed(scramble);
        const auto plain = sitefiletest::unpackRecords(text, Pages::Plain);
        const auto opened = sitefiletest::unpackRecords(text, scramble ? Pages::Scrambled : Pages::Plain);
        ASSERT_TRUE(opened.ok) << opened.error;
        ASSERT_EQ(plain.records.size(), std::size(files));
        for (const auto& file : files) {
            const std::string name = fs::path(file.name).generic_string();
            const std::string recordName = name.find('/') == std::string::npos ? name : "sub.htm\\inside.gif";
            const std::string original = std::string("<html>") + file.name + "</html>";
            ASSERT_TRUE(opened.find(recordName)) << recordName;
            EXPECT_EQ(opened.find(recordName)->bytes, original) << recordName;
            EXPECT_EQ(plain.find(recordName)->bytes != original, scramble && file.page) << recordName;
        }
    }
}

TEST_F(SitePacking, AnEmptyFolderGivesAnEmptyText)
{
    fs::create_directory(root / "empty");
    EXPECT_EQ(packed(true), "");
}

// Pictures and other binary files hold every byte value, the tags' characters among them.
TEST_F(SitePacking, EveryByteComesBackUnchanged)
{
    const std::string binary = everyByteValue(40);
    write("ovresources/all.bin", binary);
    write("binary.htm", binary);
    write("empty.gif", "");

    for (const bool scramble : {true, false}) {
        const auto unpacked = sitefiletest::unpackSiteText(base64::encode(packed(scramble)),
                                                           scramble ? Pages::Scrambled : Pages::Plain);
        ASSERT_TRUE(unpacked.ok) << unpacked.error;
        EXPECT_EQ(unpacked.names(), (std::vector<std::string>{"ovresources\\all.bin", "binary.htm", "empty.gif"}));
        for (const auto& record : unpacked.records)
            EXPECT_EQ(record.bytes, record.name == "empty.gif" ? "" : binary) << record.name;
    }
}

// A link back up the tree would make the walk endless; links to files are packed as files.
TEST_F(SitePacking, LinksToFoldersAreNotWalked)
{
    write("index.htm", "x");
    write("sub/a.gif", "a");
    fs::create_directory_symlink(root, root / "sub" / "up");
    fs::create_symlink(root / "index.htm", root / "sub" / "copy.htm");

    const auto unpacked = sitefiletest::unpackRecords(packed(false), Pages::Plain);
    ASSERT_TRUE(unpacked.ok) << unpacked.error;
    EXPECT_EQ(unpacked.names(), (std::vector<std::string>{"sub\\a.gif", "sub\\copy.htm", "index.htm"}));
}

// A site file with a record of missing bytes must not be reported as written.
TEST_F(SitePacking, AFileThatCannotBeReadFailsThePackingWithItsName)
{
    write("index.htm", "x");
    write("media/locked.jpg", "secret");
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                              | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(root / "media", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(root / "media" / "locked.jpg", fs::perms::none);

    const std::string folder = root.string();
    const int status = testenv::runUnprivileged([&] {
        const SitePackResult result = packSiteFiles(folder, [](std::string_view) {}, true);
        return !result.ok && result.unreadablePath == folder + "/media/locked.jpg" ? 0 : 1;
    });
    EXPECT_EQ(status, 0);

    fs::permissions(root / "media", fs::perms::none);
    const int folderStatus = testenv::runUnprivileged([&] {
        const SitePackResult result = packSiteFiles(folder, [](std::string_view) {}, false);
        return !result.ok && result.unreadablePath == folder + "/media" ? 0 : 1;
    });
    EXPECT_EQ(folderStatus, 0);
    fs::permissions(root / "media", fs::perms::owner_all);
}

TEST_F(SitePacking, AMissingFolderIsAFailureNotAnEmptySite)
{
    const SitePackResult result = packSiteFiles((root / "gone").string(), [](std::string_view) {}, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.unreadablePath, (root / "gone").string());
}

// The unpacker stands in for the server in the site file tests: it must never read past a broken
// record, so a fault in a writer shows as an error instead of as a quietly shorter site.
TEST_F(SitePacking, TheUnpackerReportsEveryBrokenSiteFile)
{
    write("index.htm", "<html>" + everyByteValue(2) + "</html>");
    write("a/picture.jpg", everyByteValue(1));
    const std::string text = packed(true);
    const std::size_t boundary = text.find("<ovfile4657>", 1);
    ASSERT_NE(boundary, std::string::npos);

    for (std::size_t length = 0; length < text.size(); ++length) {
        const auto cut = sitefiletest::unpackRecords(text.substr(0, length), Pages::Scrambled);
        EXPECT_EQ(cut.ok, length == 0 || length == boundary) << length;
    }
    const std::string site = base64::encode(text);
    for (std::size_t length = 0; length < site.size(); ++length)
        sitefiletest::unpackSiteText(site.substr(0, length), Pages::Scrambled);
    for (std::size_t at = 0; at < text.size(); at += 3)
        for (const char replacement : {'<', '>', '\0', '\xFF'}) {
            std::string mutated = text;
            mutated[at] = replacement;
            sitefiletest::unpackRecords(mutated, Pages::Scrambled);
            sitefiletest::unpackSiteText(base64::encode(mutated), Pages::Plain);
        }

    const auto plainPages = sitefiletest::unpackRecords(packed(false), Pages::Scrambled);
    EXPECT_FALSE(plainPages.ok);
    EXPECT_NE(plainPages.error.find("index.htm"), std::string::npos);
    EXPECT_EQ(plainPages.names(), std::vector<std::string>{"a\\picture.jpg"});
    EXPECT_FALSE(sitefiletest::unpackSiteText("not base64!", Pages::Plain).ok);
}

} // namespace
