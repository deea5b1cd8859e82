// Tag text is the storage format of every file: these cases pin the byte-exact behaviour that
// stored pages and lists depend on.
#include "tagtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

struct GetTagCase {
    const char* what;
    std::string text;
    std::string name;
    std::string expected;
};

TEST(TagText, GetTagFindsFirstOpenAndFirstCloseMarker)
{
    const GetTagCase cases[] = {
        {"empty text", "", "a", ""},
        {"only the open marker", "<a>x", "a", ""},
        {"only the close marker", "x</a>", "a", ""},
        {"empty value", "<a></a>", "a", ""},
        {"value is not trimmed", "<a> x </a>", "a", " x "},
        {"first close marker ends the value", "<a><a>x</a>y</a>", "a", "<a>x"},
        {"close marker before the open marker", "</a><a>x</a>", "a", ""},
        {"name is not matched inside a longer name", "<ab>1</ab><b>2</b>", "b", "2"},
        {"first of several elements", "<a>1</a> <a>2</a>", "a", "1"},
        {"nested element found from outside", "<o><in>5</in></o>", "in", "5"},
        {"names are case-sensitive", "<A>1</A>", "a", ""},
        {"markers among angle brackets", "<<a>>x<</a>>", "a", ">x<"},
        {"a close marker cut short", "<a>x</a", "a", ""},
        {"a close marker of a longer name", "<a>x</ab></a>", "a", "x</ab>"},
        {"the open marker at the very end", "x<a>", "a", ""},
        // A name holding angle brackets can make its close marker overlap its open marker.
        {"a close marker inside the open marker", "<>a</>a</>a</>", ">a</", ""},
        {"a close marker inside the open marker of a long name", "<>questionFile12</>questionFile12</>questionFile12</>",
         ">questionFile12</", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getTag(c.text, c.name), c.expected) << c.what;
}

// getTag as the text's searches define it: the first open marker, then the first close marker
// anywhere, which must stand after the open one.
std::string_view plainGetTag(std::string_view text, const std::string& name)
{
    const std::string open = "<" + name + ">";
    const std::size_t openAt = text.find(open);
    const std::size_t closeAt = text.find("</" + name + ">");
    if (openAt == std::string_view::npos || closeAt == std::string_view::npos || closeAt < openAt + open.size())
        return {};
    return text.substr(openAt + open.size(), closeAt - openAt - open.size());
}

TEST(TagText, LongTextsAnswerAsThePlainSearches)
{
    // Texts of up to a few hundred characters, searched many places at a time: markers of long
    // and short names, near misses (a longer name ending in the same letters, a marker cut
    // short), stray close markers and names with a slash at every distance from both ends.
    static constexpr std::string_view pieces[] = {
        "<", ">", "/", "a", "Q", "QQQQQQQQQQQQQQQQQQQQ", "<a>", "</a>", "<//a>", "</a", "<questionFile12>",
        "</questionFile12>", "<xquestionFile12>", "</xquestionFile12>", "questionFile12>", "<ab>", "</ab>", "<b>"};
    const std::string names[] = {"a", "b", "ab", "/a", "questionFile12", "xquestionFile12", "Q", "", "a>", "<a"};
    std::mt19937 random(1215);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const std::size_t length = static_cast<std::size_t>(n % 400);
        while (text.size() < length)
            text += pieces[pick(random)];
        for (const std::string& name : names) {
            ASSERT_EQ(getTagView(text, name), plainGetTag(text, name)) << "text " << text << ", name " << name;
            for (const std::string& marker : {"<" + name + ">", "</" + name + ">"})
                for (std::size_t from : {std::size_t(0), std::size_t(1), std::size_t(63), text.size() / 3})
                    ASSERT_EQ(findMarker(text, marker, from), std::string_view(text).find(marker, from))
                        << "text " << text << ", marker " << marker << ", from " << from;
        }
    }
}

TEST(TagText, FindMarkerFindsAMarkerAtEveryPlaceAmongNearMisses)
{
    // The search compares blocks of places and then whole markers a word at a time; the last
    // block of a text overlaps the one before it. Texts of every length hold copies of the marker
    // with one character changed (a miss in every word of the comparison in turn), and the marker
    // itself at every place, so a place searched twice, a place skipped, a word compared wrongly
    // or a read past the end would show.
    const std::string markers[] = {"<a>", "</a>", "<abcd>", "</abcde>", "<abcdefg>", "</questionFile12>",
                                   "<" + std::string(70, 'n') + ">"};
    for (const std::string& marker : markers) {
        for (std::size_t length = 0; length < 150; ++length) {
            std::string nearMiss = marker;
            nearMiss[length % marker.size()] = 'x';
            std::string filler;
            while (filler.size() < length)
                filler += nearMiss;
            filler.resize(length);
            for (std::size_t place = 0; place <= length; ++place) {
                std::string text = filler;
                if (place + marker.size() <= length)
                    text.replace(place, marker.size(), marker);
                // A buffer of the text's exact size: a read past its end stops the sanitized run.
                const auto exact = std::make_unique<char[]>(text.size());
                std::copy(text.begin(), text.end(), exact.get());
                const std::string_view view(exact.get(), text.size());
                for (std::size_t from : {std::size_t(0), place + 1})
                    ASSERT_EQ(findMarker(view, marker, from), view.find(marker, from))
                        << "text " << text << ", marker " << marker << ", from " << from;
            }
        }
    }
}

TEST(TagText, GetTagByPrefixReturnsValueAndFullName)
{
    std::string prefix = "item";
    EXPECT_EQ(getTagByPrefix("<x>0</x><item7>v</item7>", prefix), "v");
    EXPECT_EQ(prefix, "item7");

    prefix = "none";
    EXPECT_EQ(getTagByPrefix("<x>0</x><item7>v</item7>", prefix), "");
    EXPECT_EQ(prefix, "<x");

    prefix = "none";
    EXPECT_EQ(getTagByPrefix("no markers at all", prefix), "");
    EXPECT_EQ(prefix, "");

    prefix = "none";
    EXPECT_EQ(getTagByPrefix(">starts with a close", prefix), "");
    EXPECT_EQ(prefix, "");
}

TEST(TagText, WalkingNumberedElementsByPrefix)
{
    std::string text = "<Approval1>a</Approval1> <Approval2>b</Approval2> <other>c</other>";
    std::string seen;
    for (;;) {
        std::string name = "Approval";
        const std::string value = getTagByPrefix(text, name);
        if (value.empty())
            break;
        seen += name + "=" + value + ";";
        text = removeTag(text, name);
    }
    EXPECT_EQ(seen, "Approval1=a;Approval2=b;");
    EXPECT_EQ(text, "<other>c</other>");
}

struct RemoveTagCase {
    const char* what;
    std::string text;
    std::string name;
    std::string expected;
};

TEST(TagText, RemoveTagTrimsAndJoinsWithoutSeparator)
{
    const RemoveTagCase cases[] = {
        {"middle element", "<a>1</a> <b>2</b> <c>3</c> ", "b", "<a>1</a><c>3</c>"},
        {"absent name keeps the text untrimmed", "  <a>1</a>  ", "x", "  <a>1</a>  "},
        {"only the open marker keeps the text", " <a>1 ", "a", " <a>1 "},
        {"only the close marker keeps the text", " 1</a> ", "a", " 1</a> "},
        {"first element and its blank", "<a>1</a> <b>2</b> ", "a", "<b>2</b>"},
        {"control characters are trimmed", "\r\n<a>1</a>\r\n<b>2</b>\r\n", "a", "<b>2</b>"},
        {"only the first of two", "<a>1</a> <a>2</a> ", "a", "<a>2</a>"},
        {"close only before open loses nothing", "</a> <a>x", "a", "</a> <a>x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(removeTag(c.text, c.name), c.expected) << c.what;
}

TEST(TagText, RemoveTagGivesTheRemovedValueAsAViewIntoTheText)
{
    const std::string text = "<a>1</a> <b>two</b> <b>3</b>";
    std::string_view value = "stale";
    EXPECT_EQ(removeTag(text, "b", value), "<a>1</a><b>3</b>");
    EXPECT_EQ(value, "two");
    EXPECT_TRUE(value.data() >= text.data() && value.data() < text.data() + text.size());
    EXPECT_EQ(removeTag(text, "x", value), text);
    EXPECT_TRUE(value.empty());
}

TEST(TagText, CutTagReturnsValueAndRemovesElement)
{
    std::string text = "<a>1</a> <b>2</b> ";
    EXPECT_EQ(cutTag(text, "a"), "1");
    EXPECT_EQ(text, "<b>2</b>");

    std::string unclosed = "<a>1 <b>2</b>";
    EXPECT_EQ(cutTag(unclosed, "a"), "");
    EXPECT_EQ(unclosed, "<a>1 <b>2</b>");
}

TEST(TagText, GetTagIntReadsWholeNumbersOnly)
{
    const struct {
        const char* value;
        std::int32_t expected;
    } cases[] = {
        {"", -1},          {"12 ", -1},        {"1.5", -1},        {"abc", -1},
        {" 12", 12},       {"+12", 12},        {"-12", -12},       {"$1F", 31},
        {"0x1F", 31},      {"2147483647", 2147483647},             {"2147483648", -1},
        {"-2147483648", INT32_MIN},            {"$FF00000F", static_cast<std::int32_t>(0xFF00000F)},
        {"0x00A09E5F", 0x00A09E5F},            {"$", -1},          {"0x", -1},
        {"$1FFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getTagInt(std::string("<n>") + c.value + "</n>", "n", -1), c.expected)
            << "value '" << c.value << "'";
    EXPECT_EQ(getTagInt("<m>5</m>", "n", 7), 7);
}

TEST(TagText, SetTagPutsElementInFrontWithOneBlank)
{
    EXPECT_EQ(setTag("", "a", "1"), "<a>1</a> ");
    EXPECT_EQ(setTag("<a>1</a> <b>2</b> ", "b", "3"), "<b>3</b> <a>1</a>");
    EXPECT_EQ(setTag("", "a", ""), "<a></a> ");
    EXPECT_EQ(getTag(setTag("", "a", ""), "a"), "");

    std::string text;
    text = setTag(text, "a", "1");
    text = setTag(text, "b", "2");
    text = setTag(text, "c", "3");
    EXPECT_EQ(text, "<c>3</c> <b>2</b> <a>1</a> ");
}

// Conversions run on every load: setting an element to what it holds moved it to the front and
// changed the page's bytes on every save. Only a new value or a missing element is set.
TEST(TagText, SetTagIfChangedLeavesAnElementThatHoldsTheValue)
{
    struct Row {
        const char* text;
        const char* value;
        const char* result;
    };
    const Row rows[] = {
        {"<b>2</b> <a></a><c>3</c>", "", "<b>2</b> <a></a><c>3</c>"},
        {"<b>2</b> <a>1</a>", "1", "<b>2</b> <a>1</a>"},
        {"<b>2</b> <a>1</a>", "9", "<a>9</a> <b>2</b>"},
        {"<b>2</b>", "", "<a></a> <b>2</b>"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(setTagIfChanged(row.text, "a", row.value), row.result) << row.text << " " << row.value;
}

} // namespace
