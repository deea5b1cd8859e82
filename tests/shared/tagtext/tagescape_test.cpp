// Outside text in tag texts: what the escape pair writes and reads back decides whether a
// candidate's answer can change the structure of a results or page text.
#include "tagescape.h"

#include "compacttags.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TagEscape, EscapesTheThreeCharactersAndReadsThemBack)
{
    const struct {
        const char* plain;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"a < b > c", "a &lt; b &gt; c"},
        {"</fAnswers>", "&lt;/fAnswers&gt;"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"&lt;", "&amp;lt;"},
        {"\xE9t\xE9", "\xE9t\xE9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeTagText(c.plain), c.escaped) << c.plain;
        EXPECT_EQ(unescapeTagText(c.escaped), c.plain) << c.escaped;
    }
    EXPECT_EQ(unescapeTagText("a &quot; &amp b"), "a &quot; &amp b") << "other sequences stay";
}

TEST(TagEscape, AnEscapedAnswerCannotReplaceATag)
{
    const std::string answer = "</userAnswer><FieldLeft>999</FieldLeft>";
    const std::string props = setTag("<FieldLeft>5</FieldLeft>", "userAnswer", escapeTagText(answer));
    EXPECT_EQ(getTag(props, "FieldLeft"), "5");
    EXPECT_EQ(unescapeTagText(getTag(props, "userAnswer")), answer);
}

// An answer list is split at its commas and a field's entry is read between its quotes: an entry
// in the list form holds neither, and reads back as typed.
TEST(TagEscape, ListEntriesSplitBackAtTheirCommas)
{
    const std::vector<std::string> answers = {"a, b's", "", "x</userAnswer>", "&#44;", "'quoted'", "caf\xE9"};
    std::string list;
    for (const std::string& answer : answers)
        list += (list.empty() ? "'" : ",'") + escapeListEntry(answer) + "'";
    std::vector<std::string> read;
    std::size_t start = 0;
    for (std::size_t comma = list.find(','); start <= list.size(); comma = list.find(',', start)) {
        const std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        ASSERT_GE(entry.size(), 2u);
        EXPECT_EQ(entry.find('\'', 1), entry.size() - 1) << entry;
        read.push_back(unescapeListEntry(entry.substr(1, entry.size() - 2)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    EXPECT_EQ(read, answers);
    EXPECT_EQ(escapeListEntry("a, b's <c>"), "a&#44; b&#39;s &lt;c&gt;");
    EXPECT_EQ(unescapeListEntry("&#45; &amp"), "&#45; &amp") << "other sequences stay";
}

TEST(TagEscape, TagMarkersAreFound)
{
    for (const char* value : {"<b>", "</ovString>", "a<textLeft>999</textLeft>", "<t12>", "</t5>", "<>", "</>",
                              "x <ovA0> y", "<Approvaljohn.doe>", "<<b>>", "a <-> b", "< <b>",
                              "<t0000000000000000000000000000012", "</t5 without its end"}) {
        EXPECT_TRUE(holdsTagMarker(value)) << value;
    }
}

TEST(TagEscape, ProseWithAngleBracketsHoldsNoMarker)
{
    for (const char* value : {"", "plain text", "a < b", "x > 3", "if a<b and c>d", "<- back", "forward ->", "<3",
                              "<<", ">>", "< b>", "<b >", "<a\r\nb>", "1 <= 2 >= 0", "<ovString"}) {
        EXPECT_FALSE(holdsTagMarker(value)) << value;
    }
}

// A value without markers must leave every other element of a property text readable as before,
// also after the file envelope's tag compaction and expansion.
TEST(TagEscape, AValueWithoutMarkersCannotDisturbTheElementsAroundIt)
{
    const std::string props = "<textLeft>10</textLeft><ovString>old</ovString><textTop>20</textTop><ovBold>0</ovBold>";
    for (const char* value : {"a < b", "if a<b and c>d", "< textLeft>999</ textLeft>", "<ovString", "ovString>",
                              "1 <= 2 >= 0", "<- textTop ->"}) {
        ASSERT_FALSE(holdsTagMarker(value)) << value;
        const std::string stored = expandTags(compactTags(setTag(props, "ovString", value)));
        EXPECT_EQ(getTag(stored, "ovString"), value);
        EXPECT_EQ(getTag(stored, "textLeft"), "10") << value;
        EXPECT_EQ(getTag(stored, "textTop"), "20") << value;
        EXPECT_EQ(getTag(stored, "ovBold"), "0") << value;
    }
}

// Outside values are stored with their markers' brackets dropped; a bracket that was prose stays,
// and brackets that dropping brings together must not form a new marker.
TEST(TagEscape, DroppingMarkersKeepsTheRestOfTheText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Bold</b> x < 5", "bBold/b x < 5"},
        {"a < b and c > d", "a < b and c > d"},
        {"</ovString><textLeft>999", "/ovStringtextLeft999"},
        {"<<b>>", "b"},
        {"<>", ""},
        {"</t5 left open", "/t5 left open"},
        {"<t12>", "t12"},
        {"<- back", "<- back"},
        {"plain", "plain"},
    };
    for (const auto& [value, dropped] : cases) {
        EXPECT_EQ(dropTagMarkers(value), dropped) << value;
        EXPECT_FALSE(holdsTagMarker(dropTagMarkers(value))) << value;
    }
}

} // namespace
