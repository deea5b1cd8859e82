// Outside text in tag texts: what the escape pair writes and reads back decides whether a
// candidate's answer can change the structure of a results or page text.
#include "tagescape.h"

#include "compacttags.h"
#include "tagtext.h"

#include <gtest/gtest.h>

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

} // namespace
