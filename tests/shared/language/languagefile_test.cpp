// The language file is read by every program of the suite: its header, its placeholders, its
// comments and its two kinds of line must come out exactly as the format says.
#include "languagefile.h"

#include <gtest/gtest.h>

namespace {

using languagefile::readEditorSection;

std::string textOf(const languagefile::EditorSection& section, int n)
{
    std::string found = "(none)";
    for (const auto& [number, text] : section.texts)
        if (number == n)
            found = text;
    return found;
}

TEST(LanguageFileTest, EachProgramReadsTheFirstElementOfItsName)
{
    const std::string file = "intro<editor>E1</editor><exam>X</exam><editor>E2</editor><output></output>";
    EXPECT_EQ(languagefile::section(file, "editor"), "E1");
    EXPECT_EQ(languagefile::section(file, "exam"), "X");
    EXPECT_EQ(languagefile::section(file, "lightdeck"), "");
}

TEST(LanguageFileTest, TheHeaderEndsAtTheHtmlLanguageTagAndWithinTenLines)
{
    const auto section = readEditorSection("characterset\t204\t// Cyrillic\r\n"
                                           "DIRECTION\t1\r\n"
                                           "htmllanguagetag\twindows-1251 // kept\r\n"
                                           "fontname\tArial\r\n");
    EXPECT_EQ(section.header.characterSet, 204);
    EXPECT_EQ(section.header.direction, 1);
    EXPECT_EQ(section.header.htmlLanguageTag, "windows-1251 // kept"); // taken as written
    EXPECT_FALSE(section.header.fontName.has_value());                // after the tag: no header line

    std::string late;
    for (int i = 0; i < 10; ++i)
        late += "// filler\n";
    EXPECT_FALSE(readEditorSection(late + "fontsize\t12\n").header.fontSize.has_value());
    const auto values = readEditorSection("fontname\t Verdana \nfontsize\tbig\ndirection\t7\ncharacterset\tx\n");
    EXPECT_EQ(values.header.fontName, "Verdana");
    EXPECT_EQ(values.header.fontSize, 8);
    EXPECT_EQ(values.header.direction, 0);
    EXPECT_EQ(values.header.characterSet, 1);
    EXPECT_FALSE(values.header.htmlLanguageTag.has_value());
}

struct TextCase {
    const char* shows;
    const char* line;
    int number;
    const char* expected; // "(none)" when the line gives no text
};

TEST(LanguageFileTest, TextLines)
{
    const std::string pastTable = std::to_string(languagefile::editorTextCount) + "\t\tout";
    const TextCase cases[] = {
        {"number, two TABs, text", "12\t\tSave changes?", 12, "Save changes?"},
        {"one TAB is no text line", "12\tSave", 12, "(none)"},
        {"ovReturn swallows one blank", "20\t\ta ovReturn b", 20, "a \r\nb"},
        {"a trailing ovReturn is cut", "21\t\tend ovReturn", 21, "end"},
        {"ovSlash is two slashes", "22\t\thttpovSlashexample", 22, "http//example"},
        {"a comment is cut first", "23\t\tvisible // hidden", 23, "visible"},
        {"numbers past the editor's table are ignored", pastTable.c_str(), languagefile::editorTextCount, "(none)"},
        {"lines under 4 characters are skipped", "7\t\t", 7, "(none)"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(textOf(readEditorSection(c.line), c.number), c.expected) << c.shows;
}

TEST(LanguageFileTest, ComponentAndHintLines)
{
    const auto section = readEditorSection("SaveButton\tCaption\tSave  \n"
                                           "ShowGrid\tHint5\tShow the grid\n"
                                           "Wide\tHint400\tOut of range\n"
                                           "NoTabs\n"
                                           "Combo\tItem1\n");
    ASSERT_EQ(section.components.size(), 5u);
    EXPECT_EQ(section.components[0].component, "SaveButton");
    EXPECT_EQ(section.components[0].property, "Caption");
    EXPECT_EQ(section.components[0].text, "Save");
    // A hint line stores the hint text and gives the control the hint's number.
    EXPECT_EQ(section.components[1].property, "Hint");
    EXPECT_EQ(section.components[1].text, "5");
    ASSERT_EQ(section.hints.size(), 1u);
    EXPECT_EQ(section.hints[0], std::make_pair(5, std::string("Show the grid")));
    EXPECT_EQ(section.components[2].text, "400");
    // A field whose closing TAB is missing is empty, so a stray word changes nothing.
    EXPECT_EQ(section.components[3].component, "");
    EXPECT_EQ(section.components[3].text, "NoTabs");
    EXPECT_EQ(section.components[4].property, "");
}

} // namespace
