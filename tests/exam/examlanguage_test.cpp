// The exam program's reading of its language section: the header among the first ten lines,
// numbered texts 9 to 179, caption lines and their fields; and the shipped English (UK) file's
// exam section, which must give every text the exam program shows.
#include "examlanguage.h"

#include "languagefile.h"
#include "ovfile.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Joins the given lines into the text of a section, each ended by CR LF. The text begins with an
// empty line, and that line counts among the ten which the header scan reads.
std::string section(std::initializer_list<const char*> lines)
{
    std::string text = "\r\n";
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

TEST(ExamLanguageSection, HeaderLines)
{
    // An empty optional means that the header line was not given or was ignored; a line that is
    // there with an unusable value gives a fallback instead: 1 for the character set, 0 for the
    // direction, 8 for the font size. In the last row nine filler lines follow the empty first
    // line, so characterset stands on line eleven and is not read.
    const struct {
        const char* what;
        std::string text;
        std::optional<int> characterSet, direction, fontSize;
        std::optional<std::string> fontName;
    } rows[] = {
        {"all four, lower-cased and cut at //",
         section({"CharacterSet\t238\t// Central European", "direction\t1", "FontName\tArial Narrow\t",
                  "fontsize\t10"}),
         238, 1, 10, std::string("arial narrow")},
        {"values that are no numbers", section({"characterset\tx", "direction\t9", "fontsize\tbig"}), 1, 0, 8,
         std::nullopt},
        {"empty font values are ignored", section({"fontname\t", "fontsize\t "}), std::nullopt, std::nullopt,
         std::nullopt, std::nullopt},
        {"the scan ends after fontsize", section({"fontsize\t9", "characterset\t204"}), std::nullopt, std::nullopt, 9,
         std::nullopt},
        {"only the first ten lines", section({"a", "b", "c", "d", "e", "f", "g", "h", "i", "characterset\t161"}),
         std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        const ExamSection read = readExamSection(row.text);
        EXPECT_EQ(read.characterSet, row.characterSet) << row.what;
        EXPECT_EQ(read.direction, row.direction) << row.what;
        EXPECT_EQ(read.fontName, row.fontName) << row.what;
        EXPECT_EQ(read.fontSize, row.fontSize) << row.what;
    }
}

TEST(ExamLanguageSection, TextAndCaptionLines)
{
    // The lines sit on both sides of each limit: 9 is the lowest number taken as a text, 8 stays a
    // caption line, and 10000 lands in neither list. "12", two TABs and nothing else make four
    // characters, so that line is dropped for its length before its number matters.
    const ExamSection read = readExamSection(section({
        "9\t\tThe first text ",
        "179\t\tThe last text",
        "180\t\tA later text",
        "10000\t\tBeyond the table",
        "71\tOne tab only",
        "72\t\tTwo ovReturnlines",
        "73\t\t// not a comment in a text",
        "8\t\tBelow the texts",
        "12\t\t",
        "Owl\tHint3\tThe logo",
        "x",
    }));
    // The texts are expected in the order of their lines, not of their numbers, so 180 comes
    // before 71. Blanks at the end are trimmed, while the blank before ovReturn stays in front of
    // the line break it becomes.
    const std::vector<std::pair<int, std::string>> expected = {
        {9, "The first text"},
        {179, "The last text"},
        {180, "A later text"},
        {71, "1\tOne tab only"}, // without two adjacent TABs only the first character goes
        {72, "Two \r\nlines"},
        {73, "// not a comment in a text"},
    };
    EXPECT_EQ(read.texts, expected);
    EXPECT_EQ(read.captionLines, (std::vector<std::string>{"8\t\tBelow the texts", "Owl\tHint3\tThe logo"}))
        << "lines of 5 characters or fewer and numbered texts are no caption lines";
}

TEST(ExamLanguageSection, CaptionLineFields)
{
    // hintNumber is set only for a Hint property: the digits leave the name, so Hint4 gives "Hint"
    // and 4, and a tail that is no number gives 0. A line with no value field still has fields,
    // with an empty value; a comment line has none at all.
    const struct {
        const char* line;
        std::optional<CaptionLine> fields;
    } rows[] = {
        {"FileExitItem\tCaption\t E&xit ", CaptionLine{"FileExitItem", "Caption", "E&xit", std::nullopt}},
        {"PsePly\tCaption\tPause ovSlash Play // the menu item",
         CaptionLine{"PsePly", "Caption", "Pause / Play", std::nullopt}},
        {"OpenBankButton\tHint4\tOpen a test", CaptionLine{"OpenBankButton", "Hint", "Open a test", 4}},
        {"HelpButton\tHintx\tHelp", CaptionLine{"HelpButton", "Hint", "Help", 0}},
        {"Owl\tCaption", CaptionLine{"Owl", "Caption", "", std::nullopt}},
        {"// a comment", std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<CaptionLine> fields = captionLine(row.line);
        // An ASSERT, because the reads below need both optionals filled; once they agree, testing
        // one of them is enough.
        ASSERT_EQ(fields.has_value(), row.fields.has_value()) << row.line;
        if (!fields)
            continue;
        EXPECT_EQ(fields->component, row.fields->component) << row.line;
        EXPECT_EQ(fields->property, row.fields->property) << row.line;
        EXPECT_EQ(fields->value, row.fields->value) << row.line;
        EXPECT_EQ(fields->hintNumber, row.fields->hintNumber) << row.line;
    }
}

// Every exam text that the program and its later parts show by number is in the shipped file,
// each with a wording of its own.
TEST(ExamLanguageSection, TheShippedFileGivesEveryExamText)
{
    const std::string file = ovOpen(testenv::programFolder() + "Languages/English (UK).txt");
    const ExamSection read = readExamSection(languagefile::section(file, "exam"));
    EXPECT_EQ(read.characterSet, 0);
    // The numbers are compared as a whole set, so a text added to the file fails the test just as
    // a missing one does until its number stands here as well.
    const std::set<int> used = {
        10,  11,  14,  15,  16,  17,  18,  19,  20,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,
        34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,
        55,  57,  59,  60,  61,  62,  64,  68,  70,  71,  72,  73,  74,  75,  77,  79,  82,  83,  85,  86,  87,
        89,  90,  91,  92,  93,  95,  96,  97,  98,  99,  100, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
        113, 114, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130,
        136, 137, 157, 158, 159, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181,
        182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198};
    std::set<int> given;
    for (const auto& [n, text] : read.texts) {
        // The Help menu's web items: pages of the project's site, as paths below its address.
        if (n >= 131 && n <= 134) {
            // The text of 131 is expected to be empty, so these four leave the loop before the
            // check for empty texts and are not part of the used set. The range tested above
            // matches the keys, so at() finds each of them.
            const std::map<int, std::string> linkPaths = {{131, ""}, {132, "support/"}, {133, "examples/"}, {134, "downloads/"}};
            EXPECT_EQ(text, linkPaths.at(n)) << n;
            continue;
        }
        EXPECT_FALSE(text.empty()) << n;
        given.insert(n);
    }
    EXPECT_EQ(given, used);
    // The video note is written under the tag named by text 85 and marking reads it as "error".
    const std::pair<int, std::string> videoNote{85, "error"};
    // Searching for the pair ties the wording to its number: "error" under another number would
    // not do.
    EXPECT_NE(std::find(read.texts.begin(), read.texts.end(), videoNote), read.texts.end());
}

} // namespace
