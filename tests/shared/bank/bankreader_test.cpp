// The bank reader against banks the writer made and banks put together by hand: every page and
// medium comes back byte-identical; damaged headers, sections, offsets and blocks give their
// status and messages; and no name taken from a bank reaches outside the media folder.
#include "bankmedia.h"
#include "bankpages.h"
#include "bankreader.h"

#include "bankformat.h"
#include "bankwriter.h"
#include "base64.h"
#include "filebytes.h"

#include "bankfixture.h"
#include "fixedrandom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

using banktest::assembleBank;
using banktest::block;
using banktest::Folder;
using bankfile::MediumStatus;
using bankfile::Status;
using bankfile::Variant;

// Opens the bank file and extracts its media into a folder of their own.
struct Extraction {
    explicit Extraction(const std::string& bankPath)
    {
        const bankfile::Read bank = bankfile::openBank(bankPath, Variant::Local);
        status = bank.status;
        media = bankfile::extractMedia(bankPath, bank.bank.textLength, bank.bank.fileTable, folder.path());
    }
    std::string bytesOf(std::size_t k) const { return filebytes::read(folder.path(media.at(k).fileName)).value_or("<none>"); }

    Folder folder;
    Status status;
    std::vector<bankfile::ExtractedMedium> media;
};

TEST(BankReader, EveryPageAndMediumOfAWrittenBankReadsBackIdentical)
{
    Folder files;
    const std::vector<std::string> questions = {banktest::preparedPage("Q0"), banktest::preparedPage("Q1"),
                                                banktest::preparedPage("Q2")};
    const std::vector<std::string> preTests = {banktest::preparedPage("Welcome")};
    const std::size_t sizes[] = {0, 1, 2, 3, 40, 500000, 500001, 777777};
    bankfile::BankContent content;
    content.jobText = banktest::jobText;
    content.questionList = banktest::encodedList(questions);
    content.preTestList = banktest::encodedList(preTests);
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        bytes.push_back(banktest::mediumBytes(sizes[i], static_cast<unsigned>(i)));
        content.media.push_back({files.write("m" + std::to_string(i) + ".jpg", bytes.back()), false});
    }
    content.media.push_back({files.write("Slider.gif", "GIF89a slider"), true});
    content.media.push_back({files.path("missing.wav"), false});
    const std::string bankPath = files.path("bank.ovb");
    ASSERT_TRUE(bankfile::writeBank(bankPath, content).ok);

    std::vector<std::pair<int, int>> progress;
    const auto record = [&](int position, int maximum) { progress.emplace_back(position, maximum); };
    const bankfile::Read read = bankfile::openBank(bankPath, Variant::Local, record);
    ASSERT_EQ(read.status, Status::Ok);
    EXPECT_TRUE(read.notices.empty());
    EXPECT_EQ(read.bank.settings, banktest::jobText);
    EXPECT_EQ(progress.back(), std::make_pair(7, 10));
    for (std::size_t k = 0; k < questions.size(); ++k)
        EXPECT_EQ(bankfile::readPage(read.bank.questionSection, k, bankfile::PageKind::Question).text, questions[k]);
    EXPECT_EQ(bankfile::readPage(read.bank.preTestSection, 0, bankfile::PageKind::PreTest).text, preTests[0]);

    Folder mediaFolder;
    const auto media = bankfile::extractMedia(bankPath, read.bank.textLength, read.bank.fileTable, mediaFolder.path());
    ASSERT_EQ(media.size(), std::size(sizes) + 2);
    for (std::size_t k = 0; k < std::size(sizes); ++k) {
        EXPECT_EQ(media[k].name, "rn" + std::to_string(k) + ".jpg");
        EXPECT_EQ(media[k].fileName, "R" + std::to_string(k) + ".jpg");
        EXPECT_EQ(media[k].status, MediumStatus::Extracted) << k;
        EXPECT_TRUE(filebytes::read(mediaFolder.path(media[k].fileName)) == bytes[k]) << "medium " << k;
    }
    EXPECT_EQ(media[8].fileName, "R8.gif");
    EXPECT_EQ(filebytes::read(mediaFolder.path("R8.gif")), "GIF89a slider");
    EXPECT_EQ(media[9].status, MediumStatus::Skipped) << "a medium missing when written has -1 offsets";
    EXPECT_FALSE(std::filesystem::exists(mediaFolder.path("R9.wav")));

    EXPECT_EQ(bankfile::resolveMediaName(media, mediaFolder.path(), "rn3.jpg"), mediaFolder.path("R3.jpg"));
    EXPECT_EQ(bankfile::resolveMediaName(media, mediaFolder.path(), "\\Slider.gif"), mediaFolder.path("R8.gif"));
    EXPECT_EQ(bankfile::resolveMediaName(media, mediaFolder.path(), "0"), "0");
    EXPECT_EQ(bankfile::resolveMediaName(media, mediaFolder.path(), "slider.gif"), std::nullopt) << "case counts";
    EXPECT_EQ(bankfile::resolveMediaName(media, mediaFolder.path(), "../../etc/passwd"), std::nullopt);
}

// The header: the "000" warning is a notice and reading goes on; a length field that is 0,
// negative or no number refuses the bank; one past the end of the file refuses it as cut short.
TEST(BankReader, HeaderChecks)
{
    const std::string bank = assembleBank("<rn0.gif>-1,-1</rn0.gif>");
    const std::string warning = "This Question Bank is too old or invalid.\r\nFile header: ";
    struct Row {
        const char* what;
        std::string bytes;
        Status status;
        std::vector<std::string> notices;
    };
    const Row rows[] = {
        {"a whole bank", bank, Status::Ok, {}},
        {"all zeros", std::string(20, '0') + bank.substr(20), Status::NoLength, {}},
        {"negative", "-0000000000000000010" + bank.substr(20), Status::NoLength, {}},
        {"beyond 32 bits", "00000000002147483648" + bank.substr(20), Status::NoLength, {}},
        {"no number", "abc", Status::NoLength, {warning + "abc"}},
        {"empty file", "", Status::NoLength, {warning}},
        {"cut inside the text part", bank.substr(0, bank.size() - 1), Status::Truncated, {}},
    };
    for (const Row& row : rows) {
        const bankfile::Read read = bankfile::read(row.bytes, Variant::Local);
        EXPECT_EQ(read.status, row.status) << row.what;
        EXPECT_EQ(read.notices, row.notices) << row.what;
    }
    EXPECT_EQ(bankfile::openBank("/no/such/bank.ovb", Variant::Local).status, Status::NoLength);
}

TEST(BankReader, HeaderWithoutThreeZerosWarnsAndReadsOn)
{
    testenv::FixedRandom random([](std::uint32_t) { return 1u; });
    std::string bank = assembleBank("<rn0.gif>-1,-1</rn0.gif>");
    bank.replace(0, 20, std::string(16, ' ') + bank.substr(16, 4));
    ASSERT_EQ(bank.substr(0, 100).find("000"), std::string::npos) << "the fixture must lack 000";
    const bankfile::Read read = bankfile::read(bank, Variant::Local);
    EXPECT_EQ(read.status, Status::Ok);
    ASSERT_EQ(read.notices.size(), 1u);
    EXPECT_EQ(read.notices[0], "This Question Bank is too old or invalid.\r\nFile header: " + bank.substr(0, 100));
    EXPECT_EQ(read.bank.fileTable, "<rn0.gif>-1,-1</rn0.gif>");
}

// Each variant finds only its own section names; a bank opened as the other variant is refused
// with the cached-file message.
TEST(BankReader, VariantsAreToldApartBySectionNames)
{
    Folder files;
    for (const Variant written : {Variant::Local, Variant::Server}) {
        bankfile::BankContent content;
        content.variant = written;
        content.jobText = banktest::jobText;
        content.media = {{files.write("a.gif", "GIF"), false}};
        const std::string path = files.path("bank.ovb");
        ASSERT_TRUE(bankfile::writeBank(path, content).ok);
        const Variant other = written == Variant::Local ? Variant::Server : Variant::Local;
        EXPECT_EQ(bankfile::openBank(path, written).status, Status::Ok);
        EXPECT_EQ(bankfile::openBank(path, written).bank.settings, banktest::jobText);
        const bankfile::Read refused = bankfile::openBank(path, other);
        EXPECT_EQ(refused.status, Status::NoFileTable);
        EXPECT_EQ(refused.message, "This file may have been downloaded from a server and cached. It cannot be opened.");
    }
}

TEST(BankReader, SectionsAreFoundByNameInAnyOrder)
{
    const std::string text = "<pfl><questionFile0>p</questionFile0></pfl><xl>" + bankfile::encodeSection("<a>1</a>")
        + "</xl><qfl><questionFile0>q</questionFile0></qfl><fh>" + bankfile::encodeSection("<rn0.gif>0,20</rn0.gif>")
        + "</fh>";
    const std::string bytes = bankfile::lengthField(static_cast<std::int64_t>(text.size()) + 20) + text;
    const bankfile::Read read = bankfile::read(bytes, Variant::Local);
    ASSERT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.bank.fileTable, "<rn0.gif>0,20</rn0.gif>");
    EXPECT_EQ(read.bank.settings, "<a>1</a>");
    EXPECT_EQ(read.bank.questionSection, "<questionFile0>q</questionFile0>");
    EXPECT_EQ(read.bank.preTestSection, "<questionFile0>p</questionFile0>");
}

// A section that does not unscramble is reported and reading goes on with an empty text; the
// caller then refuses a file table shorter than 5 characters.
TEST(BankReader, UndecodableSectionsGiveTheirNotices)
{
    const std::string text = "<fh>" + base64::encode("not scrambled at all") + "</fh><xl>!!!</xl><qfl></qfl><pfl></pfl>";
    const bankfile::Read read = bankfile::read(bankfile::lengthField(static_cast<std::int64_t>(text.size()) + 20) + text,
                                               Variant::Local);
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.notices, (std::vector<std::string>{"ovDm Error in readInStrings: 1", "ovDm Error in readInStrings: 2"}));
    EXPECT_EQ(read.bank.fileTable, "");
    EXPECT_EQ(read.bank.settings, "");
}

TEST(BankPages, EncodedAndPlainEntriesEmptyAndBrokenOnes)
{
    const std::string page = banktest::preparedPage("Q");
    const std::string plain = "<ovQuestion><exeBase>C:\\engine\\buttons\\</exeBase><ovString>plain</ovString></ovQuestion>";
    const std::string section = banktest::pageList({bankfile::encodePage(page), plain, "bm90IGEgcGFnZQ=="});
    struct Row {
        const char* what;
        std::size_t number;
        bankfile::PageKind kind;
        std::string text, notice;
    };
    using bankfile::PageKind;
    const Row rows[] = {
        {"encoded", 0, PageKind::Question, page, ""},
        {"plain, used as stored and not decoded", 1, PageKind::PreTest, plain, ""},
        {"broken question", 2, PageKind::Question, "", "ovDm Error in getQuestionString type 0."},
        {"broken pre-test page", 2, PageKind::PreTest, "", "ovDm Error in getQuestionString type 1."},
        {"missing question", 5, PageKind::Question, "", "Question 5 turned out to be empty."},
        {"missing pre-test page", 5, PageKind::PreTest, "", ""},
    };
    for (const Row& row : rows) {
        const bankfile::Page read = bankfile::readPage(section, row.number, row.kind);
        EXPECT_EQ(read.text, row.text) << row.what;
        EXPECT_EQ(read.notice, row.notice) << row.what;
    }
}

// The count stops at the first missing entry, so a gap never lets a page beyond it be chosen;
// an empty entry counts, but is no page to show.
TEST(BankPages, CountAndPresenceOfEntries)
{
    const std::string section = banktest::pageList({"a", "", "c"}) + "<questionFile9>far</questionFile9>";
    EXPECT_EQ(bankfile::pageCount(section, 100), 3u);
    EXPECT_EQ(bankfile::pageCount(section, 2), 2u) << "at most the limit";
    EXPECT_EQ(bankfile::pageCount("", 100), 0u);
    EXPECT_TRUE(bankfile::hasPage(section, 0));
    EXPECT_FALSE(bankfile::hasPage(section, 1)) << "an empty entry";
    EXPECT_FALSE(bankfile::hasPage(section, 5)) << "no entry";
}

// The window rule: a block is taken at its offset, else by the first "<ovf>" from 100 bytes
// before START + L, so offsets a little off still find it; the content runs to the first
// "</ovf>", which must lie within 100 bytes after END + L.
TEST(BankMedia, BlocksAreFoundThroughTheirWindow)
{
    const std::string first = banktest::mediumBytes(300, 1), second = banktest::mediumBytes(300, 2);
    const std::string data = block(first) + block(second); // 411 bytes each: 0-411 and 411-822
    struct Row {
        const char* what;
        std::string offsets;
        MediumStatus status;
        std::string bytes;
    };
    const Row rows[] = {
        {"exact", "411,822", MediumStatus::Extracted, second},
        {"start 40 late", "451,822", MediumStatus::Extracted, second},
        {"start 40 early", "371,822", MediumStatus::Extracted, second},
        {"end 50 short", "411,772", MediumStatus::Extracted, second},
        {"end 150 short: the close marker is outside the window", "411,672", MediumStatus::NoBlock, ""},
        {"missing when written", "-1,-1", MediumStatus::Skipped, ""},
        {"shorter than 10", "411,420", MediumStatus::Skipped, ""},
        {"before byte 500 of the file", "-100000,822", MediumStatus::Skipped, ""},
        {"past the end of the file", "5000,5411", MediumStatus::NoBlock, ""},
        {"start beyond 64 bits", "9223372036854775807,9223372036854775807", MediumStatus::BadOffsets, ""},
        {"end far beyond the file", "411,9000000000000000000", MediumStatus::Extracted, second},
        {"not numbers", "x,822", MediumStatus::BadOffsets, ""},
        {"no comma", "411", MediumStatus::BadOffsets, ""},
    };
    for (const Row& row : rows) {
        Folder files;
        const std::string path = files.write(
            "bank.ovb", assembleBank("<a.bin>0,411</a.bin><b.bin>" + row.offsets + "</b.bin>", data));
        const Extraction extraction(path);
        ASSERT_EQ(extraction.media.size(), 2u) << row.what;
        EXPECT_EQ(extraction.media[0].status, MediumStatus::Extracted) << row.what;
        EXPECT_EQ(extraction.media[1].status, row.status) << row.what;
        if (row.status == MediumStatus::Extracted)
            EXPECT_TRUE(extraction.bytesOf(1) == row.bytes) << row.what;
        else
            EXPECT_EQ(extraction.folder.entries(), std::vector<std::string>{"R0.bin"}) << row.what;
    }
}

// A block shorter than 100 bytes lies in the window of the next one. Taking the first "<ovf>"
// of the window would extract it a second time in place of its neighbour; a block standing at
// its offset is taken there. Only when the offset misses does the window rule apply.
TEST(BankMedia, SmallBlockBeforeIsNotTakenForTheNextOne)
{
    const std::string small = "abc", next = banktest::mediumBytes(60, 3);
    const std::string data = block(small) + block(next); // 15 bytes, then 91
    Folder files;
    const Extraction exact(files.write("exact.ovb", assembleBank("<rn0.gif>0,15</rn0.gif><rn1.gif>15,106</rn1.gif>", data)));
    EXPECT_TRUE(exact.bytesOf(0) == small);
    EXPECT_TRUE(exact.bytesOf(1) == next);
    const Extraction off(files.write("off.ovb", assembleBank("<rn0.gif>0,15</rn0.gif><rn1.gif>17,106</rn1.gif>", data)));
    EXPECT_TRUE(off.bytesOf(1) == small) << "the first marker of the window";
}

TEST(BankMedia, BlockThatIsNoBase64LeavesNoFile)
{
    Folder files;
    const std::string data = "<ovf>QUJD@@@@</ovf>" + block("ok") + "<ovf>QUJDR</ovf>";
    const Extraction extraction(
        files.write("bank.ovb", assembleBank("<a.gif>0,19</a.gif><b.gif>19,34</b.gif><c.gif>34,50</c.gif>", data)));
    ASSERT_EQ(extraction.media.size(), 3u);
    EXPECT_EQ(extraction.media[0].status, MediumStatus::Damaged);
    EXPECT_EQ(extraction.media[1].status, MediumStatus::Extracted);
    EXPECT_EQ(extraction.media[2].status, MediumStatus::Damaged);
    EXPECT_EQ(extraction.folder.entries(), std::vector<std::string>{"R1.gif"});
}

// Names from the bank never become paths: the extracted name is "R" + k + an extension of
// letters and digits only, and a page's name is matched against the table, never joined.
TEST(BankMedia, BankNamesStayInsideTheMediaFolder)
{
    const std::pair<const char*, const char*> names[] = {
        {"../../evil.sh", "R0.sh"},       {"x.jpg/../../../y", "R1"},     {"a.j pg", "R2"},
        {"b.abcdefghijk", "R3"},           {"c.PNG", "R4.PNG"},            {"noextension", "R5"},
        {"..", "R6"},                      {"/etc/passwd", "R7"},          {"d.mp3\\..\\e", "R8"},
        {"f.", "R9"},                      {"g.abcdefghij", "R10.abcdefghij"},
    };
    std::string table;
    for (const auto& [name, expected] : names)
        table += "<" + std::string(name) + ">0,15</" + std::string(name) + ">";
    Folder files;
    const Extraction extraction(files.write("bank.ovb", assembleBank(table, block("abc"))));
    ASSERT_EQ(extraction.media.size(), std::size(names));
    std::vector<std::string> expectedFiles;
    for (std::size_t k = 0; k < std::size(names); ++k) {
        EXPECT_EQ(extraction.media[k].name, names[k].first);
        EXPECT_EQ(extraction.media[k].fileName, names[k].second) << names[k].first;
        EXPECT_EQ(extraction.media[k].status, MediumStatus::Extracted) << names[k].first;
        expectedFiles.push_back(names[k].second);
    }
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(extraction.folder.entries(), expectedFiles);
    EXPECT_EQ(bankfile::resolveMediaName(extraction.media, extraction.folder.path(), "../../evil.sh"),
              extraction.folder.path("R0.sh"));
    EXPECT_EQ(bankfile::resolveMediaName(extraction.media, extraction.folder.path(), "../../other.sh"), std::nullopt);
}

// A name taken by something that can be neither removed nor moved aside (here a folder with a
// file in it, and one under the aside name too) gives the fallback name with a random number.
TEST(BankMedia, TakenNameFallsBackToARandomName)
{
    testenv::FixedRandom random([](std::uint32_t) { return 7u; });
    Folder files, mediaFolder;
    const std::string bankPath =
        files.write("bank.ovb", assembleBank("<rn0.jpg>0,15</rn0.jpg><rn1.jpg>0,15</rn1.jpg>", block("abc")));
    for (const char* taken : {"R0.jpg", "R0.jpg7"}) {
        std::filesystem::create_directory(mediaFolder.path(taken));
        filebytes::write(mediaFolder.path(taken) + "/inside", "x");
    }
    mediaFolder.write("R1.jpg", "an old file is replaced");
    const bankfile::Read read = bankfile::openBank(bankPath, Variant::Local);
    const auto media = bankfile::extractMedia(bankPath, read.bank.textLength, read.bank.fileTable, mediaFolder.path());
    ASSERT_EQ(media.size(), 2u);
    EXPECT_EQ(media[0].fileName, "R7ov0.jpg");
    EXPECT_EQ(filebytes::read(mediaFolder.path("R7ov0.jpg")), "abc");
    EXPECT_EQ(media[1].fileName, "R1.jpg");
    EXPECT_EQ(filebytes::read(mediaFolder.path("R1.jpg")), "abc");
}

} // namespace
