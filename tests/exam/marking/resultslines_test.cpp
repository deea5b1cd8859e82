// Results lines: the capped lists, the custom results text and what each line's marks mean. A
// fault here loses or garbles the lines of a candidate's report.
#include "resultslines.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultsLines, AListKeepsAtMost5000Lines)
{
    std::vector<std::string> lines(4999, " ");
    resultslines::addResultsLine(lines, "5000th");
    resultslines::addResultsLine(lines, "5001st");
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines.back(), "5000th");
}

struct CustomCase {
    const char* name;
    std::string value;
    std::vector<std::string> lines;
};

TEST(ResultsLines, CustomResultsText)
{
    std::string many;
    for (int n = 0; n < 55; ++n)
        many += "L" + std::to_string(n) + "\r\n";
    const CustomCase cases[] = {
        {"empty", "", {}},
        {"one line without a break", "Thank you", {"<line>Thank you</line><size>10</size>"}},
        {"the text after the last break is a line too", "A\r\n\r\nB",
         {"<line>A</line><size>10</size>", "<line></line><size>10</size>", "<line>B</line><size>10</size>"}},
        {"a closing break adds no empty line", "A\r\n", {"<line>A</line><size>10</size>"}},
    };
    for (const CustomCase& c : cases) {
        std::vector<std::string> lines;
        resultslines::appendCustomResultsText(lines, "<customresultstext2>" + c.value + "</customresultstext2>",
                                              "customresultstext2");
        EXPECT_EQ(lines, c.lines) << c.name;
    }
    std::vector<std::string> lines{"before"};
    resultslines::appendCustomResultsText(lines, "<customresultstext1>" + many + "</customresultstext1>", "customresultstext1");
    ASSERT_EQ(lines.size(), 51u) << "at most 50 lines";
    EXPECT_EQ(lines.back(), "<line>L49</line><size>10</size>");
}

struct FormatCase {
    const char* name;
    std::string line;
    resultslines::Format format;
};

TEST(ResultsLines, WhatTheMarksOfALineMean)
{
    const FormatCase cases[] = {
        {"plain", "<line>Text</line>", {"Text", 8, false, false, false, 0}},
        {"size and bold", "<line>Big</line><size>12</size><ovBold>", {"Big", 12, true, false, false, 0}},
        {"a mark in lower case does nothing", "<line>x</line><ovbold><OVITALIC>", {"x", 8, false, false, false, 0}},
        {"both indents: 60 points", "<line>x</line><ovIndent><ovIndent2>", {"x", 8, false, false, false, 60}},
        {"indent", "<line>x</line><ovIndent><ovItalic><ovBullet>", {"x", 8, false, true, true, 30}},
        {"no line markers", "<size>4</size>", {"", 4, false, false, false, 0}},
        {"a size that is no whole number", "<line>x</line><size>1.5</size>", {"x", 8, false, false, false, 0}},
        {"a size no report can show", "<line>x</line><size>900000</size>", {"x", 8, false, false, false, 0}},
        {"a blank line", " ", {"", 8, false, false, false, 0}},
    };
    for (const FormatCase& c : cases) {
        const resultslines::Format format = resultslines::formatOf(c.line);
        EXPECT_EQ(format.text, c.format.text) << c.name;
        EXPECT_EQ(format.size, c.format.size) << c.name;
        EXPECT_EQ(format.bold, c.format.bold) << c.name;
        EXPECT_EQ(format.italic, c.format.italic) << c.name;
        EXPECT_EQ(format.bullet, c.format.bullet) << c.name;
        EXPECT_EQ(format.indent, c.format.indent) << c.name;
    }
}

// A candidate's answer reaches a line: "</line>" used to end the visible text there, a typed
// format mark changed the line's look, and a lone CR or LF made paragraphs the saved report did
// not have. The text comes back as given, its marks stay the line's own, and every line break
// (CR LF, CR, LF) parts it.
TEST(ResultsLines, AnyTextComesBackWhole)
{
    struct Row {
        const char* text;
        std::vector<std::string_view> paragraphs;
    };
    const Row rows[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"\n\r\n\r", {"", "", "", ""}},
        {"one</line>two", {"one</line>two"}},
        {"<ovBold><size>40</size><ovBullet>", {"<ovBold><size>40</size><ovBullet>"}},
        {"x < y & z > w &amp; &lt;", {"x < y & z > w &amp; &lt;"}},
    };
    for (const Row& row : rows) {
        const std::string line = resultslines::line({"Answer given: ", row.text}, "<ovItalic>");
        const resultslines::Format format = resultslines::formatOf(line);
        EXPECT_EQ(format.text, std::string("Answer given: ") + row.text) << row.text;
        EXPECT_TRUE(format.italic && !format.bold && !format.bullet && format.size == 8) << row.text;
        EXPECT_EQ(resultslines::paragraphsOf(row.text), row.paragraphs) << row.text;
    }
}

} // namespace
