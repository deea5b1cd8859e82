// Settings of the engine's first showing: the SCORM dialog's place and the built-in test settings.
#include "enginesettings.h"

#include "defaulttestsettings.h"
#include "tagtext.h"


#include <gtest/gtest.h>

namespace {

// Both screen sizes are exclusive bounds: on a 1024 by 768 screen 1023x767 is taken, while a left
// of 1024 or a top of 768 is refused. A left of 0 is refused too, and so is text that lacks either
// number.
TEST(ScormPlace, OnlyAPlaceInsideTheScreenMovesTheDialog)
{
    struct Row {
        const char* text;
        bool placed;
    };
    const Row rows[] = {{"300x200", true}, {"0x300", false},  {"300x", false},    {"x300", false},
                        {"1", false},      {"", false},        {"1024x200", false}, {"300x768", false},
                        {"1023x767", true}, {"-5x100", false}, {"abcxdef", false}};
    for (const Row& row : rows) {
        const auto place = enginesettings::scormPlace(row.text, 1024, 768);
        EXPECT_EQ(place.has_value(), row.placed) << row.text;
    }
    const auto place = enginesettings::scormPlace("300x200", 1024, 768);
    EXPECT_EQ(place->left, 300);
    EXPECT_EQ(place->top, 200);
}

TEST(DefaultTestSettings, TheBuiltInTextInItsOrder)
{
    const std::string text = defaultTestSettings();
    // With position 0, rfind tries the start of the text alone, so 0 means the text begins with
    // these tags.
    EXPECT_EQ(text.rfind("<creator>ed3</creator> <version>1</version><bankstatus1>1</bankstatus1>", 0), 0u);
    EXPECT_NE(text.find("<questionFiles> </questionFiles><ResultsSummaryPriority>"), std::string::npos);
    EXPECT_NE(text.find("<ovCategories></ovCategories>"), std::string::npos);
    // 31 is the length of the expected closing pair, 15 characters for the opening tag and 16 for
    // the closing one.
    EXPECT_EQ(text.substr(text.size() - 31), "<usrLstFileRel></usrLstFileRel>");
    EXPECT_EQ(getTag(text, "CreateChoice"), "1");
    EXPECT_EQ(getTag(text, "sliderStatus"), "3");
    EXPECT_EQ(getTag(text, "TestStyle"), "0");
    std::size_t elements = 0;
    // Counts elements by their closing tags, so an element added to or dropped from the built-in
    // text changes the 57 below.
    for (std::size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 1))
        ++elements;
    EXPECT_EQ(elements, 57u);
    EXPECT_EQ(text.find("  "), std::string::npos);
}

} // namespace
