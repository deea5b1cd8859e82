// The inspector's tables that need no window: the page size file, the folder lists and the key
// filters.
#include "folderlists.h"
#include "keyfilter.h"
#include "screensizes.h"

#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string sizeLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(200 + i) + "\t" + std::to_string(300 + i) + "\tsize " + std::to_string(i) + "\r\n";
    return text;
}

} // namespace

TEST(ScreenSizesTest, SixtyValidLinesGiveFifty)
{
    const auto sizes = screensizes::read(sizeLines(60));
    ASSERT_EQ(sizes.size(), 50U);
    EXPECT_EQ(sizes.front().width, 200);
    EXPECT_EQ(sizes.back().height, 349);
    EXPECT_EQ(sizes.back().label, "size 49");
}

TEST(ScreenSizesTest, LinesOutsideTheRangesOrWithoutBothTabsAreSkipped)
{
    struct Case {
        const char* line;
        bool taken;
    };
    // The ends of the ranges count as inside: 100 to 3000 for the width, 100 to 2000 for the
    // height. The label may be empty, but the tab before it must be there, and a number with a
    // leading $ is taken.
    const Case cases[] = {
        {"800\t600", false},          {"800\t600\tSVGA", true},   {"99\t600\tx", false},
        {"3001\t600\tx", false},      {"3000\t2000\tx", true},    {"100\t100\tx", true},
        {"800\t99\tx", false},        {"800\t2001\tx", false},    {"abc\t600\tx", false},
        {"800 600 SVGA", false},      {"\t600\tx", false},        {"99999999999\t600\tx", false},
        {"800\t600\t", true},         {"$320\t240\thex", true},   {"-800\t600\tx", false},
    };
    for (const Case& c : cases) {
        // The case lines carry no line break, so a last line that ends with the file has to be
        // read too.
        const auto sizes = screensizes::read(c.line);
        EXPECT_EQ(sizes.size(), c.taken ? 1U : 0U) << c.line;
    }
    const auto svga = screensizes::read("800\t600\tSVGA\n");
    ASSERT_EQ(svga.size(), 1U);
    EXPECT_EQ(svga[0].width, 800);
    EXPECT_EQ(svga[0].height, 600);
    EXPECT_EQ(svga[0].label, "SVGA");
}

// Truncated and mutated files must never crash the reader (run under the sanitizers), and every
// size it takes lies in range.
TEST(ScreenSizesTest, BrokenFilesAreReadWithoutHarm)
{
    const std::string good = sizeLines(20) + "4294967296\t600\tbig\n800\t-4294967297\tx\n";
    // The fixed seed and the plain remainders give the same mutations on each run, so a failure
    // can be repeated.
    std::mt19937 random(2024);
    std::vector<std::string> variants;
    for (std::size_t cut = 0; cut <= good.size(); cut += 7)
        variants.push_back(good.substr(0, cut));
    for (int round = 0; round < 200; ++round) {
        // Each round damages a fresh copy in at most eight places; the damage does not add up from
        // round to round.
        std::string mutated = good;
        for (int change = 0; change < 8; ++change)
            mutated[random() % mutated.size()] = static_cast<char>(random() % 256);
        variants.push_back(mutated);
    }
    // The length is given because the text starts with a null byte: built from the pointer alone,
    // the string would be empty.
    variants.push_back(std::string("\0\0\t\0\t\0", 6));
    variants.push_back(std::string(1000, '\t'));
    variants.push_back(std::string(1000, '9'));
    for (const std::string& file : variants) {
        for (const screensizes::Size& size : screensizes::read(file)) {
            EXPECT_GE(size.width, 100);
            EXPECT_LE(size.width, 3000);
            EXPECT_GE(size.height, 100);
            EXPECT_LE(size.height, 2000);
        }
    }
}

TEST(FolderListsTest, ButtonStylesNeedMoreThanThreeLettersAndStopAtAHundred)
{
    EXPECT_EQ(folderlists::buttonStyleNames({"abc", "abcd", "..", "x"}), std::vector<std::string>{"abcd"});
    std::vector<std::string> many;
    for (int i = 100; i < 250; ++i)
        many.push_back("style" + std::to_string(i));
    const auto names = folderlists::buttonStyleNames(many);
    // The first hundred names are kept in the order given, so the last one is 100 + 99, style199.
    ASSERT_EQ(names.size(), 100U);
    EXPECT_EQ(names.back(), "style199");
}

TEST(FolderListsTest, StylePicturesByTheirExactExtension)
{
    // Extensions compare with case, so a.JPG and logo.Png are left out. The extension is cut off
    // the name, which leaves an empty entry for .png.
    EXPECT_EQ(folderlists::stylePictureNames({"a.JPG", "b.jpeg", "c.png", "d.gif", "e.bmp", "f.jpg", "g.txt", "h",
                                              ".png", "logo.Png"}),
              (std::vector<std::string>{"b", "c", "d", "e", "f", ""}));
    std::vector<std::string> many;
    for (int i = 100; i < 250; ++i)
        many.push_back("p" + std::to_string(i) + ".gif");
    EXPECT_EQ(folderlists::stylePictureNames(many).size(), 99U);
}

TEST(KeyFilterTest, TypedCharactersByKindOfEdit)
{
    using keyfilter::Filter;
    struct Case {
        Filter filter;
        const char16_t* typed;
        const char16_t* current;
        bool accepted;
    };
    // The current text decides about the point, which Real refuses a second time; Integer takes a
    // minus even after 1-. Backspace and tab pass Integer but the carriage return does not, and a
    // digit outside ASCII such as U+0663 is refused.
    const Case cases[] = {
        {Filter::Integer, u"a", u"", false},   {Filter::Integer, u"\"", u"", false}, {Filter::Integer, u"-", u"1-", true},
        {Filter::Integer, u"7", u"", true},    {Filter::Integer, u".", u"", false},  {Filter::Integer, u"\r", u"", false},
        {Filter::Integer, u"\b", u"", true},   {Filter::Integer, u"\t", u"", true},  {Filter::Integer, u"\u0663", u"", false},
        {Filter::Real, u".", u"2.5", false},   {Filter::Real, u".", u"25", true},    {Filter::Real, u"-", u"", true},
        {Filter::Real, u"e", u"", false},      {Filter::Free, u"\"", u"", false},    {Filter::Free, u"\n", u"", false},
        {Filter::Free, u"\u00e9", u"", true},  {Filter::Free, u"<", u"", true},      {Filter::None, u"\r", u"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyfilter::accepts(c.filter, QStringView(c.typed), QStringView(c.current)), c.accepted)
            << static_cast<int>(c.filter) << " " << QString::fromUtf16(c.typed).toStdString();
}
