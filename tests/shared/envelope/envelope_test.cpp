// Every file of the suite goes through saveOvFile and ovOpen. These cases check that each type
// is stored in its form and reads back exactly, that older and line-split forms still open,
// that a failed save never costs the old file, and that a damaged file reads as "" with a
// message instead of junk.
#include "envelope.h"
#include "ovfile.h"

#include "base64.h"
#include "compacttags.h"
#include "filebytes.h"
#include "scramblerconstants.h"
#include "typescrambler.h"

#include "fixedrandom.h"
#include "reportlog.h"
#include "testenvironment.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sys/stat.h>

namespace {

// A page text with nested objects, names in and outside the tag-name table, line breaks,
// 8-bit characters and a plain "<" in a value.
const std::string pageText =
    "<ovQuestion><ovBackground><version>3</version> <bgColour>clWhite</bgColour> </ovBackground>\r\n"
    "<ovText><id>T0a1B2c3D4e5F</id> <textLeft>10</textLeft> <ovString>caf\xE9 a < b &amp; c</ovString> "
    "<ovA0><act>10</act><csec>50</csec></ovA0> </ovText>\r\n"
    "<ovField><fAnswers><fa0>1</fa0><ft0>[CS]Paris</ft0></fAnswers> <FieldName>q1</FieldName></ovField> "
    "</ovQuestion>";

class Envelope : public testing::Test {
protected:
    std::string path(std::string_view name) const { return folder.path().toStdString() + "/" + std::string(name); }

    std::string bytesOf(const std::string& file) const { return filebytes::read(file).value_or("<missing>"); }

    QTemporaryDir folder;
    testenv::ReportLog log;
};

TEST(EnvelopeFileType, ComesFromTheLowerCasedExtension)
{
    const std::pair<const char*, int> cases[] = {
        {"a.ovq", 0},         {"a.ovl", 1},          {"a.ovs", 2},      {"a.ovb", 3},
        {"a.ovr", 4},         {"a.ovc", 5},          {"a.OVQ", 0},      {"a.Ovq", 0},
        {"page.ovq.bak", -1}, {"noextension", -1},   {"a.txt", -1},     {"C:\\tests\\list.ovl", 1},
        {"dir.ovq/file", -1}, {"dir.ovq\\file", -1}, {"a.ovqx", -1},    {".ovc", 5},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(envelope::fileTypeOf(name), type) << name;
}

TEST_F(Envelope, EnvelopedTypesStartWithOv2AndReadBackIdentical)
{
    for (const char* name : {"page.ovq", "list.ovl", "set.ovs", "results.ovr", "settings.ovc"}) {
        ASSERT_TRUE(saveOvFile(pageText, path(name))) << name;
        const std::string stored = bytesOf(path(name));
        EXPECT_TRUE(stored.starts_with("ov2")) << name;
        EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos) << name << ": no line breaks";
        EXPECT_EQ(stored.find("ovQuestion"), std::string::npos) << name << ": nothing in the clear";
        EXPECT_EQ(ovOpen(path(name)), pageText) << name;
    }
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(Envelope, SavingTwiceGivesTwoDifferentFilesThatBothReadBack)
{
    ASSERT_TRUE(saveOvFile(pageText, path("one.ovq")));
    ASSERT_TRUE(saveOvFile(pageText, path("two.ovq")));
    EXPECT_NE(bytesOf(path("one.ovq")), bytesOf(path("two.ovq")));
    EXPECT_EQ(ovOpen(path("one.ovq")), pageText);
    EXPECT_EQ(ovOpen(path("two.ovq")), pageText);
}

TEST_F(Envelope, SavingReplacesTheOldFile)
{
    ASSERT_TRUE(saveOvFile("<version>1</version>", path("page.ovq")));
    ASSERT_TRUE(saveOvFile("<version>2</version>", path("page.ovq")));
    EXPECT_EQ(ovOpen(path("page.ovq")), "<version>2</version>");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("")), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(Envelope, BanksAndOtherFilesAreWrittenByteForByte)
{
    for (const char* name : {"bank.ovb", "notes.txt", "page.htm", "noextension", "page.ovq.bak"}) {
        ASSERT_TRUE(saveOvFile(pageText, path(name))) << name;
        EXPECT_EQ(bytesOf(path(name)), pageText) << name;
    }
    EXPECT_EQ(ovOpen(path("notes.txt")), pageText);
    EXPECT_EQ(ovOpen(path("noextension")), pageText);
}

TEST_F(Envelope, PlainFilesComeBackAsStoredCompactTagsIncluded)
{
    ASSERT_TRUE(filebytes::write(path("language.txt"), "<t5>x</t5> ov2abc").ok);
    EXPECT_EQ(ovOpen(path("language.txt")), "<t5>x</t5> ov2abc");
}

// The older form: "ovv2", then each byte of the scrambled body plus the fixed amount, as two
// hexadecimal digits.
std::string olderForm(std::string_view text, int type)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "ovv2";
    for (char c : encryptByType(compactTags(text), type)) {
        const auto byte = static_cast<unsigned char>(c + scramblerconstants::olderFormSubtrahend);
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return out;
}

TEST_F(Envelope, OlderOvv2FilesReadBack)
{
    ASSERT_TRUE(filebytes::write(path("old.ovl"), olderForm(pageText, 1)).ok);
    EXPECT_EQ(ovOpen(path("old.ovl")), pageText);
    EXPECT_TRUE(log.messages.empty());
}

TEST(DecodeV2Body, ReadsHexadecimalPairsAfterThePrefix)
{
    const auto minus = [](int value) { return static_cast<char>((value - scramblerconstants::olderFormSubtrahend) & 0xFF); };
    EXPECT_EQ(decodeV2Body("ovv2"), "");
    EXPECT_EQ(decodeV2Body("ovv2A"), "") << "fewer than six characters";
    EXPECT_EQ(decodeV2Body("ovv2Ff"), std::string(1, minus(0xFF)));
    EXPECT_EQ(decodeV2Body("ovv20a1"), std::string(1, minus(0x0A))) << "a last odd character is ignored";
    EXPECT_EQ(decodeV2Body("ovv2zz10"), std::string({minus(0), minus(0x10)})) << "a pair that is no number counts 0";
}

TEST_F(Envelope, ABodySplitIntoLinesByCrLfReadsTheSame)
{
    std::string stored = envelope::wrap(pageText, 0);
    for (std::size_t at = 3 + 76; at < stored.size(); at += 78)
        stored.insert(at, "\r\n");
    stored += "\r\n";
    ASSERT_TRUE(filebytes::write(path("split.ovq"), stored).ok);
    EXPECT_EQ(ovOpen(path("split.ovq")), pageText);
}

// A text far larger than the pieces a save and an open work in: markers everywhere, so that
// pieces end at every kind of place; a stretch longer than a piece without any "<"; a "<" that
// starts no marker; a "<" at the very end.
std::string largeText()
{
    std::string text;
    for (int i = 0; text.size() < 600 * 1024; ++i)
        text += pageText + "<lastPage>" + std::to_string(i) + "</lastPage>";
    return text + std::string(100 * 1024, 'x') + " a < b " + pageText + "<";
}

TEST_F(Envelope, ALargeTextReadsBackIdentical)
{
    const std::string text = largeText();
    ASSERT_TRUE(saveOvFile(text, path("large.ovs")));
    EXPECT_EQ(ovOpen(path("large.ovs")), text);
    std::string split = bytesOf(path("large.ovs"));
    for (std::size_t at = 3 + 76; at < split.size(); at += 78)
        split.insert(at, "\r\n");
    EXPECT_EQ(envelope::unwrap(split, 2).text, text);
    EXPECT_TRUE(log.messages.empty());
}

// Gives the bytes to an unwrapper in pieces of random sizes.
envelope::Read unwrappedInPieces(std::string_view bytes, int type, std::mt19937& random, std::size_t largest)
{
    envelope::Unwrapper unwrapper(type, bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t size = std::min<std::size_t>(random() % largest, bytes.size() - at);
        unwrapper.add(bytes.substr(at, size));
        at += size;
    }
    return unwrapper.finish();
}

TEST_F(Envelope, BytesGivenInPiecesUnwrapAsWhole)
{
    // Pieces that cut compact tags, CR LF pairs and base64 groups anywhere; every form, whole and
    // damaged.
    std::mt19937 random(3);
    const std::string stored = envelope::wrap(pageText, 0);
    std::string split = stored;
    for (std::size_t at = 3 + 7; at < split.size(); at += 9)
        split.insert(at, "\r\n");
    const std::pair<const char*, std::string> forms[] = {
        {"whole", stored},
        {"split by CR LF", split},
        {"a lone CR", split.substr(0, 40) + "\r" + split.substr(40)},
        {"a CR at the end", stored + "\r"},
        {"cut inside the base64", stored.substr(0, stored.size() - 1)},
        {"cut inside the salt", "ov2" + base64::encode(encryptByType("", 0).substr(0, 200))},
        {"another type's envelope", envelope::wrap(pageText, 1)},
        {"broken base64", "ov2@@@@"},
        {"only the prefix", "ov2"},
        {"short", "ov"},
        {"empty", ""},
        {"older form", "ovv2" + std::string(6, '0')},
        {"bare body", encryptByType(compactTags(pageText), 0)},
    };
    for (const auto& [what, bytes] : forms) {
        const envelope::Read whole = envelope::unwrap(bytes, 0);
        for (const std::size_t largest : {2, 5, 70}) {
            const envelope::Read read = unwrappedInPieces(bytes, 0, random, largest);
            EXPECT_EQ(read.status, whole.status) << what;
            EXPECT_EQ(read.message, whole.message) << what;
            EXPECT_EQ(read.text, whole.text) << what;
        }
    }
    EXPECT_EQ(unwrappedInPieces(stored, 0, random, 3).text, pageText);
    EXPECT_EQ(unwrappedInPieces(split, 0, random, 3).text, pageText);
    const std::string large = envelope::wrap(largeText(), 0);
    EXPECT_EQ(unwrappedInPieces(large, 0, random, 100000).text, largeText());
}

TEST_F(Envelope, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    const std::string page = path("page.ovq");
    ASSERT_TRUE(saveOvFile("<version>old</version>", page));
    const std::string oldBytes = bytesOf(page);
    chmod(page.c_str(), 0644);
    chmod(path("").c_str(), 0555);
    const int saved = testenv::runUnprivileged([&] { return saveOvFile("<version>new</version>", page) ? 1 : 0; });
    chmod(path("").c_str(), 0700);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(bytesOf(page), oldBytes);
    EXPECT_EQ(ovOpen(page), "<version>old</version>");
}

TEST_F(Envelope, SaveIntoAMissingFolderFails)
{
    EXPECT_FALSE(saveOvFile(pageText, path("no such folder/page.ovq")));
}

TEST_F(Envelope, AMissingFileReadsAsEmptyWithoutAMessage)
{
    EXPECT_EQ(ovOpen(path("missing.ovq")), "");
    EXPECT_EQ(envelope::openFile(path("missing.ovq")).status, envelope::Status::Missing);
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(Envelope, DamagedFilesOfKnownTypesReadAsEmptyWithAMessage)
{
    const std::string whole = envelope::wrap(pageText, 0);
    const std::pair<const char*, std::string> damaged[] = {
        {"empty file", ""},
        {"plain tag text", pageText},
        {"junk after ov2", "ov2SGVsbG8sIHdvcmxkIQ=="},
        {"broken base64", "ov2@@@@"},
        {"cut inside the base64", whole.substr(0, whole.size() - 1)},
        {"cut inside the salt", "ov2" + base64::encode(encryptByType("", 0).substr(0, 200))},
        {"another type's envelope", envelope::wrap(pageText, 1)},
        {"older form of junk", "ovv2A1B2C3D4E5F6"},
    };
    for (const auto& [what, bytes] : damaged) {
        ASSERT_TRUE(filebytes::write(path("damaged.ovq"), bytes).ok);
        log.messages.clear();
        EXPECT_EQ(ovOpen(path("damaged.ovq")), "") << what;
        EXPECT_EQ(log.messages, std::vector<std::string>{"ovDm Error in ovOpen. File: " + path("damaged.ovq")}) << what;
        const envelope::Read read = envelope::openFile(path("damaged.ovq"));
        EXPECT_EQ(read.status, envelope::Status::Damaged) << what;
        EXPECT_FALSE(read.message.empty()) << what;
    }
}

TEST_F(Envelope, ABankIsNotReadBackThroughTheEnvelope)
{
    ASSERT_TRUE(saveOvFile(pageText, path("bank.ovb")));
    EXPECT_EQ(ovOpen(path("bank.ovb")), "");
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST_F(Envelope, AFileThatCannotBeReadIsReported)
{
    std::filesystem::create_directory(path("folder.ovq"));
    EXPECT_EQ(ovOpen(path("folder.ovq")), "");
    EXPECT_EQ(log.messages, std::vector<std::string>{"ovDm Error in ovOpen. File: " + path("folder.ovq")});
    EXPECT_EQ(envelope::openFile(path("folder.ovq")).status, envelope::Status::Unreadable);
}

// A page saved when the envelope's tables were made. If this stops opening, the tables, the
// tag-name table or the encoding changed, and every stored file with them.
TEST(EnvelopeFormat, AFileFromTheFirstReleaseStillOpens)
{
    const std::string fixture = testenv::testsFolder() + "shared/envelope/fixtures/first-release.ovq";
    ASSERT_TRUE(std::filesystem::exists(fixture));
    EXPECT_EQ(ovOpen(fixture), pageText);
}

} // namespace
