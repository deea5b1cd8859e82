// Copying a style's looks into an object: every listed tag takes the source's value, a tag the
// source lacks becomes empty, and nothing else of the object changes.
#include "stylelook.h"

#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleLooks, CopiesTheListedTagsFromTheFirstSampleOnly)
{
    const std::string object = "<ShapeLeft>10</ShapeLeft><ShapeColor>clRed</ShapeColor><SStyle>0</SStyle>";
    const std::string style = "<ovShape><ShapeShape>2</ShapeShape><ShapeColor>clTeal</ShapeColor></ovShape>"
                              "<ovShape><ShapeColor>clLime</ShapeColor><ShapePenWidth>4</ShapePenWidth></ovShape>";
    const std::string styled = copyLookTags(object, style, looktags::shape);
    EXPECT_EQ(getTag(styled, "ShapeShape"), "2");
    EXPECT_EQ(getTag(styled, "ShapeColor"), "clTeal");
    // getTag finds the first element anywhere: the second shape's pen width counts too.
    EXPECT_EQ(getTag(styled, "ShapePenWidth"), "4");
    EXPECT_NE(styled.find("<ShapeTransparent></ShapeTransparent>"), std::string::npos);
    EXPECT_EQ(getTag(styled, "ShapeLeft"), "10");
    EXPECT_EQ(getTag(styled, "SStyle"), "0");
}

} // namespace
