// The bank writer's layout byte for byte: the length field, the four sections back to back, the
// file table's offsets and the media blocks without gaps, the two ways a medium is encoded, and
// a failed write that must leave the old bank and no stray file behind.
#include "bankwriter.h"

#include "bankformat.h"
#include "base64.h"
#include "filebytes.h"
#include "tagtext.h"

#include "bankfixture.h"
#include "unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

using banktest::block;
using banktest::Folder;

// A written bank split at L.
struct Layout {
    explicit Layout(const std::string& path) : bytes(filebytes::read(path).value_or(""))
    {
        textLength = std::atoll(bytes.substr(0, 20).c_str());
    }
    std::string textPart() const { return bytes.substr(20, static_cast<std::size_t>(textLength) - 20); }
    std::string dataPart() const { return bytes.substr(static_cast<std::size_t>(textLength)); }
    std::string fileTable(bankfile::Variant variant = bankfile::Variant::Local) const
    {
        return bankfile::decodeSection(getTag(textPart(), bankfile::sectionNames(variant).fileTable)).text;
    }

    std::string bytes;
    std::int64_t textLength = 0;
};

class BankWriter : public testing::Test {
protected:
    bankfile::WriteResult write(const bankfile::BankContent& content) const
    {
        return bankfile::writeBank(bankPath, content, {});
    }

    Folder media, banks;
    const std::string bankPath = banks.path("test.ovb");
};

// A bank of one question, one pre-test page, a picture of 6,000 bytes and a sound of 900, its
// pre-test page padded to give the text part a chosen length. With both pages encoded, as
// preparation leaves them, every section and entry is base64 (a multiple of 4) inside 102 bytes
// of markers, so the text part is always 2 more than a multiple of 4: 2,980 bytes (L = 3,000)
// cannot arise, and the rule is shown at 2,982 (L = 3,002). A pre-test entry in the plain form
// gives exactly L = 3,000. The scrambled sections have a fixed length for a given text, so the
// padding found on a first write holds for the second.
TEST_F(BankWriter, WorkedExampleLayoutHoldsByteForByte)
{
    struct Row {
        const char* what;
        bool encodedPreTest;
        std::int64_t textLength;
    };
    const Row rows[] = {{"both pages encoded", true, 3002}, {"pre-test page plain", false, 3000}};
    const std::string picture = banktest::mediumBytes(6000, 1), sound = banktest::mediumBytes(900, 2);
    for (const Row& row : rows) {
        bankfile::BankContent content;
        content.jobText = banktest::jobText;
        content.questionList = banktest::encodedList({banktest::preparedPage("Question")});
        content.media = {{media.write("map.jpg", picture), false}, {media.write("river.wav", sound), false}};
        const auto writtenLength = [&](std::size_t padding) {
            const std::string page = "<ovQuestion><exeBase>/opt/buttons/</exeBase><ovString>"
                + std::string(padding, 'x') + "</ovString></ovQuestion>";
            content.preTestList = row.encodedPreTest ? banktest::encodedList({page}) : banktest::pageList({page});
            EXPECT_TRUE(write(content).ok);
            return Layout(bankPath).textLength;
        };
        // Three more bytes of page text are four more characters of base64.
        const std::size_t unit = row.encodedPreTest ? 3 : 1;
        const std::int64_t unpadded = writtenLength(0), step = writtenLength(unit) - unpadded;
        ASSERT_LT(unpadded, row.textLength) << row.what;
        ASSERT_EQ((row.textLength - unpadded) % step, 0) << row.what;
        writtenLength(static_cast<std::size_t>((row.textLength - unpadded) / step) * unit);

        const bankfile::WriteResult result = write(content);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.mediaWritten);
        const Layout bank(bankPath);
        const auto L = static_cast<std::size_t>(row.textLength);
        EXPECT_EQ(bank.bytes.substr(0, 20), "0000000000000000" + std::to_string(L)) << row.what;
        EXPECT_EQ(bank.bytes.size(), L + 9222) << row.what;
        EXPECT_EQ(bank.fileTable(), "<rn0.jpg>0,8011</rn0.jpg><rn1.wav>8011,9222</rn1.wav>") << row.what;
        ASSERT_EQ(result.places.size(), 2u);
        EXPECT_EQ(result.places[0].start, 0);
        EXPECT_EQ(result.places[0].end, 8011);
        EXPECT_EQ(result.places[1].start, 8011);
        EXPECT_EQ(result.places[1].end, 9222);
        // The picture's block is file bytes L to L + 8,010, the sound's L + 8,011 to L + 9,221.
        EXPECT_EQ(bank.bytes.substr(L, 8011), block(picture)) << row.what;
        EXPECT_EQ(bank.bytes.substr(L + 8011, 1211), block(sound)) << row.what;

        // The four sections in order, with nothing between them and nothing after them before L.
        const std::string text = bank.textPart();
        const std::string fh = getTag(text, "fh"), xl = getTag(text, "xl");
        const std::string qfl = getTag(text, "qfl"), pfl = getTag(text, "pfl");
        EXPECT_EQ(text, "<fh>" + fh + "</fh><xl>" + xl + "</xl><qfl>" + qfl + "</qfl><pfl>" + pfl + "</pfl>");
        EXPECT_EQ(bankfile::decodeSection(xl).text, banktest::jobText);
    }
}

// Every medium's END - START is 11 + 4 * ceil(n / 3) and the blocks follow each other without
// gaps, in both encodings. 500,000 bytes is the largest medium encoded in memory. Nothing but
// the bank is left beside it, and nothing in the temporary folder.
TEST_F(BankWriter, BlocksTakeBothFormsWithIdenticalBytesAndNoGaps)
{
    const std::size_t sizes[] = {0, 1, 2, 3, 4, 500000, 500001, 1234567};
    const bankfile::BlockForm forms[] = {bankfile::BlockForm::InMemory, bankfile::BlockForm::InMemory,
                                         bankfile::BlockForm::InMemory, bankfile::BlockForm::InMemory,
                                         bankfile::BlockForm::InMemory, bankfile::BlockForm::InMemory,
                                         bankfile::BlockForm::Streamed, bankfile::BlockForm::Streamed};
    bankfile::BankContent content;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        files.push_back(banktest::mediumBytes(sizes[i], static_cast<unsigned>(i)));
        content.media.push_back({media.write("m" + std::to_string(i) + ".bin", files.back()), false});
    }
    Folder temporary;
    const char* oldTemporary = std::getenv("TMPDIR");
    const std::string savedTemporary = oldTemporary ? oldTemporary : "";
    setenv("TMPDIR", temporary.path().c_str(), 1);
    const bankfile::WriteResult result = write(content);
    oldTemporary ? setenv("TMPDIR", savedTemporary.c_str(), 1) : unsetenv("TMPDIR");
    ASSERT_TRUE(result.ok) << result.error;

    const Layout bank(bankPath);
    std::int64_t expectedStart = 0;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const bankfile::BlockPlace& place = result.places[i];
        const auto n = static_cast<std::int64_t>(sizes[i]);
        EXPECT_EQ(place.form, forms[i]) << sizes[i];
        EXPECT_EQ(place.start, expectedStart) << sizes[i];
        EXPECT_EQ(place.end - place.start, 11 + 4 * ((n + 2) / 3)) << sizes[i];
        const std::string data = bank.dataPart();
        EXPECT_TRUE(data.substr(static_cast<std::size_t>(place.start), static_cast<std::size_t>(place.end - place.start))
                    == block(files[i]))
            << sizes[i];
        expectedStart = place.end;
    }
    EXPECT_EQ(static_cast<std::int64_t>(bank.dataPart().size()), expectedStart);
    EXPECT_EQ(banks.entries(), std::vector<std::string>{"test.ovb"});
    EXPECT_TRUE(temporary.entries().empty());
}

TEST_F(BankWriter, BankWithoutMediaEndsAtLAndReportsNoBlock)
{
    bankfile::BankContent content;
    content.jobText = banktest::jobText;
    const bankfile::WriteResult result = write(content);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.mediaWritten);
    const Layout bank(bankPath);
    EXPECT_EQ(static_cast<std::int64_t>(bank.bytes.size()), bank.textLength);
    EXPECT_FALSE(getTag(bank.textPart(), "fh").empty()) << "the scrambled form of an empty table";
    EXPECT_EQ(bank.fileTable(), "");
    // A test without pages has empty list sections.
    EXPECT_NE(bank.textPart().find("<qfl></qfl><pfl></pfl>"), std::string::npos);
}

// The length field: always 20 digits, beginning "000" for any text part a bank can hold.
TEST_F(BankWriter, LengthFieldIsTwentyDigitsCountingTheTextPartAfterCrLfRemoval)
{
    bankfile::BankContent content;
    content.questionList = "<questionFile0>a\r\nb\rc\nd\n\re</questionFile0>\r\n<questionFile1>f</questionFile1>\r\n";
    const bankfile::WriteResult result = write(content);
    ASSERT_TRUE(result.ok) << result.error;
    const Layout bank(bankPath);
    const std::string field = bank.bytes.substr(0, 20);
    EXPECT_EQ(field.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_TRUE(field.starts_with("000"));
    EXPECT_EQ(static_cast<std::int64_t>(bank.bytes.size()), bank.textLength);
    // Only CR LF pairs go: a lone CR, a lone LF and LF CR stay.
    EXPECT_EQ(getTag(bank.textPart(), "qfl"),
              "<questionFile0>ab\rc\nd\n\re</questionFile0><questionFile1>f</questionFile1>");
    EXPECT_EQ(bankfile::lengthField(3000), "00000000000000003000");
    EXPECT_EQ(bankfile::lengthField(99999999999999999), "00099999999999999999");
}

TEST_F(BankWriter, ServerVariantUsesItsSectionNames)
{
    bankfile::BankContent content;
    content.variant = bankfile::Variant::Server;
    content.media = {{media.write("a.gif", "GIF89a"), false}};
    ASSERT_TRUE(write(content).ok);
    const Layout bank(bankPath);
    EXPECT_TRUE(bank.textPart().starts_with("<fj>"));
    EXPECT_TRUE(bank.textPart().ends_with("</xs><qfil></qfil><pfil></pfil>"));
    EXPECT_EQ(bank.fileTable(bankfile::Variant::Server), "<rn0.gif>0,19</rn0.gif>");
}

// Names: the own file name with keepName (from a stored Windows path too), otherwise "rn", the
// index and the extension in its own case. An empty slot gets no element; a missing file keeps
// its element with -1 offsets, takes no room and still counts for the index.
TEST_F(BankWriter, FileTableNamesAndMissingMedia)
{
    bankfile::BankContent content;
    content.media = {
        {media.write("Help0.gif", "GIF89a-help"), true},
        {media.path("gone.png"), false},
        {"", false},
        {media.write("photo.JPG", "jpeg bytes"), false},
        {"C:\\Program Files\\Orvandel\\cbuttons\\Back1.gif", true},
    };
    const bankfile::WriteResult result = write(content);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.mediaWritten);
    EXPECT_EQ(Layout(bankPath).fileTable(),
              "<Help0.gif>0,27</Help0.gif><rn1.png>-1,-1</rn1.png><rn3.JPG>27,54</rn3.JPG><Back1.gif>-1,-1</Back1.gif>");
    EXPECT_EQ(result.places[1].form, bankfile::BlockForm::None);
    EXPECT_EQ(result.places[2].form, bankfile::BlockForm::None);
}

TEST_F(BankWriter, OnlyMissingMediaWriteNoBlockAndReportIt)
{
    bankfile::BankContent content;
    content.media = {{media.path("gone.png"), false}, {media.path("a-folder"), false}};
    std::filesystem::create_directory(media.path("a-folder"));
    const bankfile::WriteResult result = write(content);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.mediaWritten);
    const Layout bank(bankPath);
    EXPECT_EQ(static_cast<std::int64_t>(bank.bytes.size()), bank.textLength);
    EXPECT_EQ(bank.fileTable(), "<rn0.png>-1,-1</rn0.png><rn1>-1,-1</rn1>");
}

TEST_F(BankWriter, OverwritingLeavesNoTraceOfTheOldBank)
{
    bankfile::BankContent big;
    big.jobText = "<TestName>old bank</TestName>";
    big.media = {{media.write("big.bin", banktest::mediumBytes(700000, 9)), false}};
    ASSERT_TRUE(write(big).ok);
    bankfile::BankContent small;
    small.jobText = "<TestName>new</TestName>";
    ASSERT_TRUE(write(small).ok);
    const Layout bank(bankPath);
    EXPECT_EQ(static_cast<std::int64_t>(bank.bytes.size()), bank.textLength);
    EXPECT_EQ(bank.bytes.find("<ovf>"), std::string::npos);
    EXPECT_EQ(banks.entries(), std::vector<std::string>{"test.ovb"});
}

// A medium that cannot be read fails the write: the older bank of that name stays as it was and
// the half-built one is removed (deleting the old bank before writing would have lost it).
TEST_F(BankWriter, FailedWriteKeepsTheOldBankAndLeavesNothingBehind)
{
    bankfile::BankContent good;
    good.jobText = "<TestName>good</TestName>";
    ASSERT_TRUE(write(good).ok);
    const std::string before = filebytes::read(bankPath).value();

    bankfile::BankContent failing;
    failing.media = {{media.write("open.gif", banktest::mediumBytes(100, 1)), false},
                     {media.write("locked.gif", banktest::mediumBytes(600000, 2)), false}};
    chmod(media.path().c_str(), 0755);
    chmod(media.path("open.gif").c_str(), 0644);
    chmod(media.path("locked.gif").c_str(), 0000);
    chmod(banks.path().c_str(), 0777);
    chmod(bankPath.c_str(), 0666);
    const int failed = testenv::runUnprivileged([&] {
        const bankfile::WriteResult result = write(failing);
        return !result.ok && result.error.find("locked.gif") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(filebytes::read(bankPath), before);
    EXPECT_EQ(banks.entries(), std::vector<std::string>{"test.ovb"});
}

TEST_F(BankWriter, BankInAMissingFolderIsAnError)
{
    const bankfile::WriteResult result = bankfile::writeBank(banks.path("no-such-folder/test.ovb"), {});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

// The progress bar's maximum is 2 x (media + 1) + 5 and the position never passes it.
TEST_F(BankWriter, ProgressStaysWithinItsMaximum)
{
    bankfile::BankContent content;
    for (int i = 0; i < 4; ++i)
        content.media.push_back({media.write("p" + std::to_string(i) + ".gif", "GIF"), false});
    std::vector<std::pair<int, int>> reports;
    ASSERT_TRUE(bankfile::writeBank(bankPath, content, [&](int position, int maximum) {
                    reports.emplace_back(position, maximum);
                }).ok);
    ASSERT_FALSE(reports.empty());
    for (const auto& [position, maximum] : reports) {
        EXPECT_EQ(maximum, 15);
        EXPECT_GE(position, 0);
        EXPECT_LE(position, maximum);
    }
    EXPECT_GT(reports.back().first, reports.front().first);
}

} // namespace
