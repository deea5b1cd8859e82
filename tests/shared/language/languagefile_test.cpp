// The language file is read by every program of the suite: its header, its placeholders, its
// comments and its two kinds of line must come out exactly as the format says.
#include "languagefile.h"

#include <gtest/gtest.h>

namespace {

using languagefile::readEditorSection;

// The last line with number n wins, since the loop runs on after a match. "(none)" keeps a number
// that no line gave apart from one whose text is empty.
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
    // Text outside the elements is ignored, the second editor element is never reached, and a
    // program without an element of its own gets an empty section rather than another program's.
    const std::string file = "intro<editor>E1</editor><exam>X</exam><editor>E2</editor><output></output>";
    EXPECT_EQ(languagefile::section(file, "editor"), "E1");
    EXPECT_EQ(languagefile::section(file, "exam"), "X");
    EXPECT_EQ(languagefile::section(file, "lightdeck"), "");
}

TEST(LanguageFileTest, TheHeaderEndsAtTheHtmlLanguageTagAndWithinTenLines)
{
    // Names match in any case, and the character set is still read as 204 with a comment behind
    // it. The tag line is the third, so the fontname line below it is already outside the header
    // although fewer than ten lines have passed.
    const auto section = readEditorSection("characterset\t204\t// Cyrillic\r\n"
                                           "DIRECTION\t1\r\n"
                                           "htmllanguagetag\twindows-1251 // kept\r\n"
                                           "fontname\tArial\r\n");
    EXPECT_EQ(section.header.characterSet, 204);
    EXPECT_EQ(section.header.direction, 1);
    EXPECT_EQ(section.header.htmlLanguageTag, "windows-1251 // kept"); // taken as written
    EXPECT_FALSE(section.header.fontName.has_value());                // after the tag: no header line

    // Comment lines count towards the ten: the filler uses them all up, so fontsize stands on the
    // eleventh line and is not read.
    std::string late;
    for (int i = 0; i < 10; ++i)
        late += "// filler\n";
    EXPECT_FALSE(readEditorSection(late + "fontsize\t12\n").header.fontSize.has_value());
    // Unusable values fall back to a default instead of leaving the field unset: size "big" gives
    // 8, direction 7 gives 0 and character set "x" gives 1. Only a line that is absent, such as
    // the HTML tag here, leaves its field without a value.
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
    // The number looked up in the section; for a skipped line it is the one the line starts with,
    // so a text stored by mistake would be found.
    int number;
    const char* expected; // "(none)" when the line gives no text
};

TEST(LanguageFileTest, TextLines)
{
    // The first number outside the table, as numbers count from 0. The string has to outlive the
    // cases, because its row keeps only the pointer from c_str().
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
    // These lines have no line break at their end, so the loop also shows that a last line without
    // one is read.
    for (const TextCase& c : cases)
        EXPECT_EQ(textOf(readEditorSection(c.line), c.number), c.expected) << c.shows;
}

TEST(LanguageFileTest, ComponentAndHintLines)
{
    // Hint numbers run from 0 to one below this count, so this is the first that has no place in
    // the hint table.
    const std::string pastTable = std::to_string(languagefile::editorHintCount);
    const auto section = readEditorSection("SaveButton\tCaption\tSave  \n"
                                           "ShowGrid\tHint5\tShow the grid\n"
                                           "Wide\tHint" + pastTable + "\tOut of range\n"
                                           "NoTabs\n"
                                           "Combo\tItem1\n");
    // Every line gives a component entry, even the one with the hint number out of range and the
    // two with too few TABs; the indexes below are therefore line positions.
    ASSERT_EQ(section.components.size(), 5u);
    EXPECT_EQ(section.components[0].component, "SaveButton");
    EXPECT_EQ(section.components[0].property, "Caption");
    EXPECT_EQ(section.components[0].text, "Save");
    // A hint line stores the hint text and gives the control the hint's number.
    EXPECT_EQ(section.components[1].property, "Hint");
    EXPECT_EQ(section.components[1].text, "5");
    // The out-of-range hint text is dropped, but its component line stays and still carries the
    // number as its text, as the check on entry 2 shows.
    ASSERT_EQ(section.hints.size(), 1u);
    EXPECT_EQ(section.hints[0], std::make_pair(5, std::string("Show the grid")));
    EXPECT_EQ(section.components[2].text, pastTable);
    // A field whose closing TAB is missing is empty, so a stray word changes nothing.
    EXPECT_EQ(section.components[3].component, "");
    EXPECT_EQ(section.components[3].text, "NoTabs");
    // The only TAB in "Combo\tItem1" closes the component field, so Item1 is not taken for a
    // property.
    EXPECT_EQ(section.components[4].property, "");
}

// The simple set editor reads its section in its own way; each row is one of the ways it differs
// from the editor's reader or one of its edge cases.
struct LightdeckCase {
    const char* shows;
    std::string section;
    // In file order with duplicates kept, so a comparison also checks which of two equal numbers
    // comes later.
    std::vector<std::pair<int, std::string>> texts;
    std::vector<std::string> captions; // component|property|text
};

// Flattens each caption to one string so that a whole section compares in one step and a failure
// prints readably. An empty field leaves its bars side by side: a line of text alone becomes
// "||NoTabsHere".
std::vector<std::string> captionsOf(const languagefile::LightdeckSection& section)
{
    std::vector<std::string> captions;
    for (const languagefile::ComponentLine& line : section.captions)
        captions.push_back(line.component + "|" + line.property + "|" + line.text);
    return captions;
}

TEST(LanguageFileTest, LightdeckTextAndCaptionLines)
{
    using Texts = std::vector<std::pair<int, std::string>>;
    using Captions = std::vector<std::string>;
    // The first field decides where a line goes: 8 makes a caption, 9 a text, 250 nothing, and a
    // number too large for 32 bits is again a caption. Length is measured after the comment is
    // cut, so "9\t\tab// a comment" shrinks to five characters and is dropped, while "9\t\tabc"
    // has six and is kept. In the "42\tHello" row the text starts one character into the line,
    // which leaves "2\tHello".
    const LightdeckCase cases[] = {
        {"placeholders anywhere, a blank after ovReturn kept", "23\t\tLine oneovReturnLine two ovSlash",
         Texts{{23, "Line one\r\nLine two //"}}, {}},
        {"a trailing ovReturn is trimmed away", "30\t\tEnds here ovReturn", Texts{{30, "Ends here"}}, {}},
        {"numbers from 200 are ignored", "250\t\tToo far", {}, {}},
        {"a first field below 9 is a caption line", "8\tfoo\tbar", {}, Captions{"8|foo|bar"}},
        {"so no line reaches the new set's settings in slot 1", "1\t\tSettings", {}, Captions{"1||Settings"}},
        {"with one TAB only the first character goes", "42\tHello", Texts{{42, "2\tHello"}}, {}},
        {"the comment is cut before the length counts", "9\t\tab// a comment", {}, {}},
        {"six characters make a line", "9\t\tabc", Texts{{9, "abc"}}, {}},
        {"a later line comes later", "99\t\tfirst\n99\t\tsecond", Texts{{99, "first"}, {99, "second"}}, {}},
        {"a key holding Hint is Hint", "TestName\tMyHint2\tThe name", {}, Captions{"TestName|Hint|The name"}},
        {"a number past 32 bits names a component", "99999999999\t\tHuge", {}, Captions{"99999999999||Huge"}},
        {"a line without TABs is only text", "NoTabsHere", {}, Captions{"||NoTabsHere"}},
    };
    for (const LightdeckCase& c : cases) {
        const auto section = languagefile::readLightdeckSection(c.section);
        // Both lists are checked for each row, so a line that lands in the wrong one fails twice:
        // once as missing, once as unexpected.
        EXPECT_EQ(section.texts, c.texts) << c.shows;
        EXPECT_EQ(captionsOf(section), c.captions) << c.shows;
    }
}

TEST(LanguageFileTest, LightdeckHeaderIsReadLowerCasedWithoutComments)
{
    // The blank first line does not end the header. The fontsize line follows the tag, so the text
    // pass gets it and reads it as component "fontsize" with no property and the text "12".
    const auto ended = languagefile::readLightdeckSection("\r\nCharacterSet\t161 // Greek\r\n"
                                                          "HTMLLanguageTag\tWindows-1253\r\n"
                                                          "fontsize\t12\r\n");
    EXPECT_EQ(ended.header.characterSet, 161);
    EXPECT_EQ(ended.header.htmlLanguageTag, "windows-1253");
    EXPECT_FALSE(ended.header.fontSize.has_value()) << "the pass ends at the HTML tag";
    EXPECT_EQ(captionsOf(ended), std::vector<std::string>{"fontsize||12"}) << "a caption line for no component";
    EXPECT_TRUE(ended.texts.empty());

    // Blanks and the TAB before the comment are trimmed from the font name. Size "large" falls
    // back to 8 as in the editor's reader, but direction 3 is kept as it stands, where the
    // editor's reader turns 7 into 0.
    const auto values = languagefile::readLightdeckSection("FONTNAME\t Arial \t// sans\nfontsize\tlarge\n"
                                                           "direction\t3\n");
    EXPECT_EQ(values.header.fontName, "arial");
    EXPECT_EQ(values.header.fontSize, 8);
    EXPECT_EQ(values.header.direction, 3);
    // The fontsize line is taken out too, although its value was unusable; otherwise it would turn
    // up here as a caption.
    EXPECT_TRUE(values.captions.empty()) << "header lines are taken out of the text pass";
}

} // namespace
