// Texts are stored as code-page bytes and shown through Qt: the conversion must be lossless for
// every byte of a single-byte code page, and lower-casing must follow the code page.
#include "codepage.h"

#include <gtest/gtest.h>

namespace {

class CodePage : public testing::Test {
protected:
    void TearDown() override { codepage::setCurrent(1252); }
};

TEST_F(CodePage, CharacterSetNumbersMapToCodePages)
{
    const std::pair<int, int> cases[] = {{0, 1252}, {1, 1252}, {238, 1250}, {204, 1251}, {161, 1253},
                                         {162, 1254}, {177, 1255}, {178, 1256}, {186, 1257},
                                         {163, 1258}, {222, 874}, {128, 932}, {134, 936},
                                         {129, 949}, {136, 950}};
    for (auto [set, page] : cases)
        EXPECT_EQ(codepage::fromCharacterSet(set), page) << set;
}

TEST_F(CodePage, EveryByteOf1252SurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(codepage::fromUtf8(codepage::toUtf8(all)), all);
    EXPECT_EQ(codepage::toUtf8("\x80"), "\xE2\x82\xAC"); // euro sign
}

TEST_F(CodePage, UnrepresentableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(codepage::fromUtf8("a\xD0\x96z"), "a?z"); // Cyrillic Zhe is not in 1252
    codepage::setCurrent(1251);
    EXPECT_EQ(codepage::fromUtf8("a\xD0\x96z"), "a\xC6z");
    EXPECT_EQ(codepage::fromUtf8("a\xD0\x96z", 1252), "a?z") << "a given code page, whatever the current one";
    EXPECT_EQ(codepage::fromQString(QString::fromUtf8("\xC3\x89"), 1252), "\xC9");
}

// Windows-1258 writes a letter's tone as a mark after it, so its converter holds each letter back
// until it sees whether a mark follows: the text's last letter, and one before a character the code
// page lacks, must come out all the same.
TEST_F(CodePage, NoLetterIsHeldBackAtTheEnd)
{
    EXPECT_EQ(codepage::fromUtf8("Words.ovl", 1258), "Words.ovl");
    EXPECT_EQ(codepage::fromUtf8("\xC4\x90\xC3\xA0", 1258), "\xD0\xE0");
    EXPECT_EQ(codepage::fromUtf8("ab\xE6\x9D\xB1z", 1258), "ab?z");
    EXPECT_EQ(codepage::toUtf8("\xD0\xE0", 1258), "\xC4\x90\xC3\xA0");
}

TEST_F(CodePage, CaseFollowsTheCodePage)
{
    EXPECT_EQ(codepage::lowerCase("ABC \xC9\xC0"), "abc \xE9\xE0");
    codepage::setCurrent(1251);
    EXPECT_EQ(codepage::lowerCase("\xC6"), "\xE6");
}

TEST_F(CodePage, PlainTextLowersAsThroughTheCodePage)
{
    // Text of ASCII alone is lowered without the conversion; one letter of the code page added
    // sends the same characters through it, and both must agree.
    std::string ascii;
    for (int c = 1; c < 0x80; ++c)
        ascii += static_cast<char>(c);
    for (const int page : {1252, 1251, 932}) {
        codepage::setCurrent(page);
        const std::string through = codepage::lowerCase(ascii + "\xC0");
        EXPECT_EQ(codepage::lowerCase(ascii), through.substr(0, ascii.size())) << "code page " << page;
    }
}

// Sorting by bytes would put every capital before "a" and the 1252 letters of 0x80-0x9F (such
// as S caron) before the plain ones.
TEST_F(CodePage, ComparingIgnoresCaseAndFollowsTheCharacters)
{
    EXPECT_EQ(codepage::compareIgnoringCase("Apple", "apple"), 0);
    EXPECT_LT(codepage::compareIgnoringCase("apple", "Banana"), 0);
    EXPECT_LT(codepage::compareIgnoringCase("1", "10"), 0);
    EXPECT_LT(codepage::compareIgnoringCase("10", "2"), 0);
    EXPECT_LT(codepage::compareIgnoringCase("Zebra", "\x8Aum"), 0); // S caron comes after z
    codepage::setCurrent(1251);
    EXPECT_EQ(codepage::compareIgnoringCase("\xC6", "\xE6"), 0);
}

} // namespace

namespace {

// All-or-nothing conversions: a character without a place fails the whole text rather than
// turning into "?", and an unknown character set fails too.
TEST_F(CodePage, ExactConversionsFailRatherThanGuess)
{
    EXPECT_EQ(codepage::fromUtf8Exactly("caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(codepage::fromUtf8Exactly("a\xD0\x96z"), std::nullopt);
    EXPECT_EQ(codepage::recode("caf\xC3\xA9", "UTF-8", "ISO8859-1"), "caf\xE9");
    EXPECT_EQ(codepage::recode("caf\xE9", "ISO8859-1", "UTF-8"), "caf\xC3\xA9");
    EXPECT_EQ(codepage::recode("caf\xE9", "UTF-8", "ISO8859-1"), std::nullopt) << "not UTF-8";
    EXPECT_EQ(codepage::recode("a", "UTF-8", "NO-SUCH-SET"), std::nullopt);
}

} // namespace
