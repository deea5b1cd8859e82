// Outside text in tag texts: what the escape pair writes and reads back decides whether a
// candidate's answer can change the structure of a results or page text.
#include "tagescape.h"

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

TEST(TagEscape, TagMarkers)
{
    EXPECT_TRUE(holdsTagMarker("a<b"));
    EXPECT_TRUE(holdsTagMarker("x>"));
    EXPECT_FALSE(holdsTagMarker("a & b \"quoted\""));
}

} // namespace
