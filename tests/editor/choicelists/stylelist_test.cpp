// The style lists of the test list window and the inspector: which entry a stored style value
// selects decides which style every page of a test is built with.
#include "stylelist.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleList, TheTwoFixedEntriesComeBeforeTheStylesInTheirOrder)
{
    EXPECT_EQ(stylelist::entries("Master style", "None", {"Zinc", "Amber"}),
              (std::vector<std::string>{"Master style", "None", "Zinc", "Amber"}));
}

TEST(StyleList, AStoredValueSelectsByNumberOrByName)
{
    const std::vector<std::string> styles{"Amber", "Zinc", "", "Hidden"};
    struct Case {
        const char* value;
        int whenNotFound;
        int entry;
    };
    const Case cases[] = {
        {"0", 0, 0},       {"1", 0, 1},        {"3", 0, 3},      // numbers select their entry
        {"$2", 0, 2},      {"Amber", 0, 2},    {"Zinc", 0, 3},   // a name: its place + 2
        {"amber", 0, 0},   {"amber", 1, 1},                      // letter case counts; the caller's fallback
        {"Hidden", 0, 0},                                        // the search stops at an empty name
        {"", 0, 0},        {"-1", 1, 1},       {"99999999999", 0, 0}, // no number, no name
    };
    for (const Case& c : cases)
        EXPECT_EQ(stylelist::entryOf(c.value, styles, c.whenNotFound), c.entry) << c.value;
}

TEST(StyleList, TheFixedEntriesStoreTheirNumberAndAStyleItsName)
{
    EXPECT_EQ(stylelist::valueOf(0, "Master style"), "0");
    EXPECT_EQ(stylelist::valueOf(1, "None"), "1");
    EXPECT_EQ(stylelist::valueOf(2, "Zinc"), "Zinc");
    // A stored name reads back as its entry.
    EXPECT_EQ(stylelist::entryOf(stylelist::valueOf(3, "Amber"), {"Zinc", "Amber"}, 0), 3);
}

TEST(StyleList, OnlyTheFirstFiftyStylesAreLookedUpByName)
{
    std::vector<std::string> styles;
    for (int i = 0; i < 60; ++i)
        styles.push_back("Style" + std::to_string(i));
    EXPECT_EQ(stylelist::entryOf("Style49", styles, 0), 51);
    EXPECT_EQ(stylelist::entryOf("Style50", styles, 0), 0);
}

} // namespace
