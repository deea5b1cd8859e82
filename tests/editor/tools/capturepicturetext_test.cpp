// The property text of a capture picture: the template filled at every placeholder, the
// animation steps written as the page objects' player reads them, and the first frame's
// background.
#include "animationsteps.h"
#include "capturepicturetext.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

// Supplies one sample picture that the tests turn into property text. They compare the filled
// template, the step elements and the background elements with exact strings, then read some of
// the results back through the tag and animation readers. Its values contain no square bracket,
// and its top is negative to cover positions above the origin.
capture::CapturePicture framePicture()
{
    capture::CapturePicture picture;
    picture.name = "Frame 2";
    picture.layer = 8;
    picture.left = 109;
    picture.top = -19;
    picture.width = 2;
    picture.height = 3;
    picture.file = "/pages/Quiz_animation/Animation1.bmp";
    picture.id = "Pabc";
    return picture;
}

TEST(CapturePictureText, TheFilledTemplateHoldsThePictureAndNoPlaceholder)
{
    const std::string text = capture::fillTemplate(capture::pictureTemplate(), framePicture());
    // No sample value holds a bracket, so one found here could only come from an unfilled
    // placeholder.
    EXPECT_EQ(text.find('['), std::string::npos) << text;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this string.
    EXPECT_EQ(text.rfind("<PictureName>Frame 2</PictureName><PictureLayer>8</PictureLayer><PictureLeft>109</PictureLeft>"
                         "<PictureTop>-19</PictureTop><PictureWidth>2</PictureWidth><PictureHeight>3</PictureHeight>"
                         "<picFilePathAbs>/pages/Quiz_animation/Animation1.bmp</picFilePathAbs><picFilePathRel></picFilePathRel>"
                         "<picPosition>1</picPosition>",
                         0),
              0u)
        << text;
    EXPECT_TRUE(text.ends_with("<PictureLink>-empty45646-</PictureLink><id>Pabc</id><feedback>0</feedback>")) << text;
    EXPECT_EQ(getTag(text, "picOverFilePathAbs"), "0");
}

TEST(CapturePictureText, EveryOccurrenceIsFilledAndValuesAreNotFilledAgain)
{
    capture::CapturePicture picture = framePicture();
    // The path itself looks like placeholders. Replacing one placeholder after another over the
    // whole text would turn its [id] into Pabc; the expected result keeps it literally.
    picture.file = "/pages/[id] [left]_animation/Animation0.bmp";
    EXPECT_EQ(capture::fillTemplate("[left]-[id]-[left]|[fpath]", picture),
              "109-Pabc-109|/pages/[id] [left]_animation/Animation0.bmp");
}

TEST(CapturePictureText, StepsAreNumberedElementsThePlayerReadsBack)
{
    EXPECT_EQ(capture::stepsText({{20, 123}}), "<ovA0><act>20</act><csec>123</csec></ovA0>");
    // The flag in the second step makes it carry a position; steps without it get no aLeft or
    // aTop. Elements are numbered from 0 in list order.
    const std::string steps = capture::stepsText({{11, 200}, {0, 5, true, -3, 40}, {21, 1000}});
    EXPECT_EQ(steps, "<ovA0><act>11</act><csec>200</csec></ovA0>"
                     "<ovA1><act>0</act><csec>5</csec><aLeft>-3</aLeft><aTop>40</aTop></ovA1>"
                     "<ovA2><act>21</act><csec>1000</csec></ovA2>");
    // The steps go after the filled template, as one property text, and the reader must find all
    // three there. Step indexes count from 0, so index 1 is the move to -3, 40.
    const std::string props = capture::fillTemplate(capture::pictureTemplate(), framePicture()) + steps;
    ASSERT_EQ(animation::stepCount(props), 3);
    EXPECT_EQ(getTagInt(animation::stepText(props, 1), "aLeft", 0), -3);
    EXPECT_EQ(animation::actOf(animation::stepText(props, 2)), animation::showAct);
    EXPECT_EQ(capture::stepsText({}), "");
}

TEST(CapturePictureText, TheBackgroundIsLeftOutForLimeOnly)
{
    EXPECT_EQ(capture::backgroundElements(capture::noBackground), "");
    // The colour's low byte is red, so 0x0000FF is clRed. A value without a colour name is written
    // as $ and eight hexadecimal digits.
    EXPECT_EQ(capture::backgroundElements(0x0000FF), "<picturebg>2</picturebg><picturebgColour>clRed</picturebgColour>");
    EXPECT_EQ(capture::backgroundElements(0x123456), "<picturebg>2</picturebg><picturebgColour>$00123456</picturebgColour>");
}

} // namespace
