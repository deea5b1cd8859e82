// The check of what the author types: prose with "<" and ">" passes and is stored without
// harm; anything that could open, close or stand in for an element is refused.
#include "authorinput.h"

#include "compacttags.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

TEST(AuthorInput, TagMarkersAreRefused)
{
    for (const char* value : {"<b>", "</ovString>", "a<textLeft>999</textLeft>", "<t12>", "</t5>", "<>", "</>",
                              "x <ovA0> y", "<Approvaljohn.doe>", "<<b>>", "a <-> b", "< <b>"}) {
        EXPECT_TRUE(holdsTagMarker(value)) << value;
    }
}

TEST(AuthorInput, ProseWithAngleBracketsPasses)
{
    for (const char* value : {"", "plain text", "a < b", "x > 3", "if a<b and c>d", "<- back", "forward ->", "<3",
                              "<<", ">>", "< b>", "<b >", "<a\r\nb>", "1 <= 2 >= 0", "<ovString"}) {
        EXPECT_FALSE(holdsTagMarker(value)) << value;
    }
}

// What passes must leave every other element of a property text readable as before, also after
// the file envelope's tag compaction and expansion.
TEST(AuthorInput, APassingValueCannotDisturbTheElementsAroundIt)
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
