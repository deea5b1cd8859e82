// The engine's reading of its language section: the header and where it ends, numbered texts
// and their odd forms, placeholders and comments, form lines, and the shipped English file.
#include "enginelanguage.h"

#include "languagefile.h"
#include "ovfile.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string text(const EngineLanguage& language, int n)
{
    return language.messageText[static_cast<std::size_t>(n - firstEngineText)];
}

TEST(EngineLanguageHeader, ValuesOfTheFirstLinesAndTheirDefaults)
{
    const EngineLanguage read = readEngineLanguage("CharacterSet\t238\t// Central European\r\n"
                                                   "direction\t1\r\n"
                                                   "FontName\tDejaVu Sans\r\n"
                                                   "fontsize\t9 // a remark\r\n"
                                                   "htmllanguagetag\tpl-PL\r\n");
    EXPECT_EQ(read.charSet, 238);
    EXPECT_EQ(read.direction, 1);
    EXPECT_EQ(read.fontName, "dejavu sans"); // taken from the lower-cased line
    EXPECT_EQ(read.fontSize, 9);             // the comment is cut before the value is read
    EXPECT_EQ(read.htmlLanguageTag, "pl-PL");
    EXPECT_TRUE(read.formLines.empty());

    const EngineLanguage none = readEngineLanguage("");
    EXPECT_EQ(none.charSet, 0);
    EXPECT_EQ(none.direction, 0);
    EXPECT_EQ(none.htmlLanguageTag, "");
    EXPECT_EQ(none.fontName, "");
    EXPECT_EQ(none.fontSize, 0);
}

TEST(EngineLanguageHeader, UnreadableNumbersTakeTheirFallbacks)
{
    const EngineLanguage read = readEngineLanguage("characterset\tlatin\r\ndirection\t7\r\nfontsize\tbig\r\n");
    EXPECT_EQ(read.charSet, 1);
    EXPECT_EQ(read.direction, 0);
    EXPECT_EQ(read.fontSize, 8);
}

// The language tag ends the header: a font size two lines later is no header line any more and,
// as a form line, names no component.
TEST(EngineLanguageHeader, TheLanguageTagEndsTheHeaderAndKeepsItsComment)
{
    const EngineLanguage read = readEngineLanguage("characterset\t0\r\n"
                                                   "fontname\tTahoma\r\n"
                                                   "htmllanguagetag\ten-GB // British\r\n"
                                                   "1001\t\tsomething\r\n"
                                                   "fontsize\t12\r\n");
    EXPECT_EQ(read.htmlLanguageTag, "en-GB // British");
    EXPECT_EQ(read.fontSize, 0);
    ASSERT_EQ(read.formLines.size(), 1u);
    EXPECT_EQ(read.formLines[0].component, "fontsize");
}

// Header keys are only looked for among the first ten lines.
TEST(EngineLanguageHeader, OnlyTheFirstTenLinesCount)
{
    std::string section;
    for (int i = 0; i < 10; ++i)
        section += "// comment line\r\n";
    section += "fontsize\t14\r\n";
    EXPECT_EQ(readEngineLanguage(section).fontSize, 0);
}

TEST(EngineLanguageTexts, NumberedLinesInTheirForms)
{
    struct Row {
        const char* line;
        int number;
        const char* expected;
    };
    const Row rows[] = {
        {"1148\t\tNo pages to use.", 1148, "No pages to use."},
        // Without a pair of TABs only the first character goes; the TABs stay in the text.
        {"1148\tword\ttext", 1148, "148\tword\ttext"},
        {"1149\t\tFirst lineovReturnsecond line // remark", 1149, "First line\r\nsecond line"},
        {"1150\t\tSee httpovSlashexample", 1150, "See http//example"},
        {"1151\t\t   padded   ", 1151, "padded"},
        {"1000\t\tfirst", 1000, "first"},
        {"1203\t\tlast", 1203, "last"},
    };
    for (const Row& row : rows) {
        const EngineLanguage read = readEngineLanguage(std::string(row.line) + "\r\n");
        EXPECT_EQ(text(read, row.number), row.expected) << row.line;
    }
}

TEST(EngineLanguageTexts, LinesThatGiveNoText)
{
    const EngineLanguage read = readEngineLanguage("999\t\tbelow the engine's numbers\r\n"
                                                   "1206\t\tabove them\r\n"
                                                   "1148\r\n"          // five characters: skipped
                                                   "9\t\tnumbered 9\r\n" // above 8: a text, outside the range
                                                   "// 1152\t\tcommented out\r\n");
    for (const std::string& entry : read.messageText)
        EXPECT_EQ(entry, "");
    EXPECT_TRUE(read.formLines.empty());
}

TEST(EngineLanguageForms, FormLinesKeepTheirOrder)
{
    const EngineLanguage read = readEngineLanguage("ScOK\tCaption\tAccept\r\n"
                                                   "ScLanguage\tItem1\tEnglish (en)\r\n"
                                                   "ScLanguage\tItem2\tFrench (fr)\r\n"
                                                   "ovDlg\tFormCaption\tEngineovReturnTwo\r\n");
    ASSERT_EQ(read.formLines.size(), 4u);
    EXPECT_EQ(read.formLines[0].component, "ScOK");
    EXPECT_EQ(read.formLines[0].property, "Caption");
    EXPECT_EQ(read.formLines[0].text, "Accept");
    EXPECT_EQ(read.formLines[2].property, "Item2");
    EXPECT_EQ(read.formLines[3].text, "Engine\r\nTwo");
}

// The shipped English file gives every engine text that the jobs, the exporter and the web pages
// use, and marks "no style picture" with the word the editor's picture style list offers.
TEST(ShippedLanguage, EnglishHasEveryEngineTextInUse)
{
    const std::string file = ovOpen(testenv::programFolder() + "Languages/English (UK).txt");
    const EngineLanguage english = readEngineLanguage(languagefile::section(file, "output"));
    const int unused[] = {1001, 1012, 1147, 1173};
    for (int n = 1000; n <= 1187; ++n) {
        if (std::find(std::begin(unused), std::end(unused), n) != std::end(unused))
            continue;
        EXPECT_FALSE(text(english, n).empty()) << "language text " << n;
    }
    EXPECT_EQ(english.htmlLanguageTag, "windows-1252");
    const languagefile::EditorSection editor = languagefile::readEditorSection(languagefile::section(file, "editor"));
    std::string editorNone;
    for (const auto& [n, value] : editor.texts)
        if (n == 44)
            editorNone = value;
    EXPECT_EQ(text(english, 1157), editorNone);
    EXPECT_NE(text(english, 1172).find(text(english, 1171)), std::string::npos);
}

} // namespace
