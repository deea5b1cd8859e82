// The site file writer: the same bytes as the whole folder packed and then encoded at once,
// written record by record; pages that unscramble to their files; a target that cannot be
// written reported with nothing left behind.
#include "sitefile.h"

#include "base64.h"
#include "filebytes.h"
#include "outputfolder.h"
#include "sitefileunpacker.h"
#include "sitepacking.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

// A work folder that shows the packing's order and names: nested folders, blanks and "%" in
// names, a file of no bytes, pages, and a file of several megabytes whose length is no multiple
// of three, so the last base64 group is padded.
class SiteFolder : public testing::Test {
protected:
    SiteFolder()
    {
        std::mt19937 random(7);
        std::string big(3 * 1024 * 1024 + 1, '\0');
        for (char& c : big)
            c = static_cast<char>(random());
        files = {{"a/b/deep.txt", "deep"},
                 {"a/page one.htm", "<html>one</html>"},
                 {"sub folder/x y%.gif", std::string("GIF89a\0\x01\xFF", 9)},
                 {"empty.dat", ""},
                 {"big.bin", big},
                 {"q0.htm", "<html>q0</html>"}};
        for (const auto& [name, bytes] : files) {
            fs::create_directories(fs::path(folder() + name).parent_path());
            EXPECT_TRUE(filebytes::write(folder() + name, bytes).ok);
        }
    }

    std::string folder() const { return dir.path().toStdString() + "/res271203ov/"; }
    std::string sitePath() const { return dir.path().toStdString() + "/Quiz.ovw"; }

    std::map<std::string, std::string> files; // name below the folder -> bytes
    QTemporaryDir dir;
};

TEST_F(SiteFolder, TheSiteFileIsThePackedFolderEncodedWhole)
{
    std::string packed;
    ASSERT_TRUE(packSiteFiles(folder(), [&packed](std::string_view record) { packed.append(record); }, false).ok);
    const std::string encodedWhole = base64::encode(packed);
    ASSERT_TRUE(filebytes::write(sitePath(), "an older site file").ok);

    const SiteFileResult written = writeSiteFile(folder(), sitePath(), false);
    ASSERT_TRUE(written.ok) << written.failedPath << ": " << written.error;
    const std::string site = filebytes::read(sitePath()).value_or("");
    EXPECT_EQ(site.size(), encodedWhole.size());
    EXPECT_TRUE(site == encodedWhole) << "the bytes differ from the folder packed and encoded whole";
}

// Every page is scrambled and unscrambles to the file that was in the folder; every other file
// is carried byte for byte.
TEST_F(SiteFolder, PagesUnscrambleToTheirFilesAndOtherFilesAreCarriedAsTheyAre)
{
    ASSERT_TRUE(writeSiteFile(folder(), sitePath(), true).ok);
    const sitefiletest::Unpacked site = sitefiletest::unpackSiteFile(sitePath(), sitefiletest::Pages::Scrambled);
    ASSERT_TRUE(site.ok) << site.error;
    ASSERT_EQ(site.records.size(), files.size());
    for (const sitefiletest::Record& record : site.records) {
        std::string name = record.name;
        std::replace(name.begin(), name.end(), '\\', '/');
        ASSERT_TRUE(files.contains(name)) << record.name;
        EXPECT_TRUE(record.bytes == files[name]) << record.name;
    }
    const sitefiletest::Unpacked raw = sitefiletest::unpackSiteFile(sitePath(), sitefiletest::Pages::Plain);
    ASSERT_NE(raw.find("q0.htm"), nullptr);
    EXPECT_NE(raw.find("q0.htm")->bytes, files["q0.htm"]) << "the page is scrambled in the file";
}

// A site file that cannot be written (its place taken by a folder) is reported, and no
// half-written file is left beside it.
TEST_F(SiteFolder, ATargetThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    fs::create_directory(sitePath());
    const SiteFileResult written = writeSiteFile(folder(), sitePath(), true);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.failedPath, sitePath());
    EXPECT_FALSE(written.error.empty());
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(dir.path().toStdString()))
        beside.push_back(entry.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"Quiz.ovw", "res271203ov"}));
}

} // namespace
