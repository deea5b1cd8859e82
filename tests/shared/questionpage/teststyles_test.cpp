// The test styles of a Styles folder, as both editors list them at start: which files count as
// styles, how many, in what order, and what text each style gets.
#include "teststyles.h"

#include "ovfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Two digits make name order and number order agree: 9 gives "Style09", which sorts before
// "Style10", while an unpadded "Style9" would sort after it.
std::string numbered(int n)
{
    char name[16];
    std::snprintf(name, sizeof name, "Style%02d", n);
    return name;
}

class TestStylesTest : public testing::Test {
protected:
    // Ends in a slash because file names, and the "Gone/" folder below, are appended to it
    // directly.
    std::string folder() const { return styles.path().toStdString() + "/"; }
    void write(const std::string& name, const std::string& text) { ASSERT_TRUE(saveOvFile(text, folder() + name)); }

    QTemporaryDir styles;
};

// Written in reverse so that the listing's order cannot come from the order of writing.
TEST_F(TestStylesTest, SixtyStylePagesGiveTheFirstFiftyByNameEachPageThenItsTextFile)
{
    for (int n = 59; n >= 0; --n) {
        write(numbered(n) + ".ovq", "<page" + std::to_string(n) + "/>");
        // Style03 gets no text file. Its number lies among the fifty that are listed, so the
        // missing words can be checked at index 3.
        if (n != 3)
            write(numbered(n) + ".txt", "words " + std::to_string(n));
    }
    // "Notes" sorts before "Style00": if it counted as a style, it would take index 0 and shift
    // every name checked below.
    write("Notes.txt", "a text file alone is no style");

    const teststyles::Listing listing = teststyles::list(folder());
    // The sizes are asserted, not just expected, because the loop below indexes the names up to
    // 49.
    ASSERT_EQ(listing.names.size(), teststyles::limit);
    ASSERT_EQ(listing.texts.size(), teststyles::limit);
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(listing.names[n], numbered(n));
    EXPECT_EQ(listing.texts[0], "<page0/>words 0");
    EXPECT_EQ(listing.texts[3], "<page3/>") << "a style without its .txt file has the page's text alone";
    EXPECT_EQ(listing.texts[49], "<page49/>words 49");
}

TEST_F(TestStylesTest, AnyCaseOfTheExtensionCountsAndAMissingFolderHasNoStyles)
{
    write("Bold.OVQ", "<b/>");
    write("x.ovq", "<x/>");
    const teststyles::Listing listing = teststyles::list(folder());
    // The extension is cut from the name whatever its case, while the name keeps its own case.
    EXPECT_EQ(listing.names, (std::vector<std::string>{"Bold", "x"}));
    EXPECT_TRUE(teststyles::list(folder() + "Gone/").names.empty());
}

TEST(TestStyleText, TheMasterStyleIsFoundByItsWholeNameOfTwoCharactersOrMore)
{
    // Names and texts are matched by index. The empty name at index 2 ends the search, so "Exam"
    // at index 3 is not reached although it has a text.
    const std::vector<std::string> names{"x", "Comic", "", "Exam"};
    const std::vector<std::string> texts{"<x/>", "<comic/>", "", "<exam/>"};
    struct Case {
        const char* shows;
        const char* name;
        const char* text;
    } const cases[] = {
        {"a name of two characters or more", "Comic", "<comic/>"},
        {"a one-character name finds nothing, though a style has it", "x", ""},
        {"a name that is no style", "Comics", ""},
        {"the search ends at the first empty name", "Exam", ""},
        {"names compare with their case", "comic", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(teststyles::textOf(names, texts, c.name), c.text) << c.shows;
}

} // namespace
