// The results report as rich text: what the writer makes reads back through our reader into the
// same paragraphs and formats, an outside converter (unrtf) finds the same text in it, documents
// of other writers show their text, and broken or hostile documents never bring the reader down.
// A fault here loses a candidate's report when a results file is saved or opened.
#include "resultsdocument.h"
#include "rtfreader.h"
#include "rtfwriter.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <random>

namespace {

constexpr int westernCodePage = 1252;

std::string textOf(const richtext::Paragraph& paragraph)
{
    std::string joined;
    for (const richtext::Run& run : paragraph.runs)
        joined += run.text;
    return joined;
}

// The paragraphs' texts joined by "\n".
std::string plainText(const richtext::Document& document)
{
    std::string joined;
    for (const richtext::Paragraph& paragraph : document.paragraphs) {
        if (&paragraph != &document.paragraphs.front())
            joined += '\n';
        joined += textOf(paragraph);
    }
    return joined;
}

// Lines in every format the report uses, with characters that rich text escapes.
const std::vector<std::string> reportLines = {
    "<line>Results of Rivers</line><size>12</size><ovBold>",
    "<line>Name:\tJo <Smith> {braces} back\\slash</line><ovIndent>",
    "<line>Caf\xe9 cr\xe8me 5</line><ovItalic><ovIndent2>",
    "<line>first</line><ovBullet>",
    "<line>second</line><ovBullet><ovBold>",
    "<line>Mark for this question:\t2.00 out of 3.00\r\nnext part</line><size>10</size>",
    "no markers: an empty paragraph",
};

TEST(RichText, WrittenReportsReadBackAsTheSameDocument)
{
    const richtext::Document report = resultsDocument(reportLines);
    ASSERT_EQ(report.paragraphs.size(), 9u);
    const std::string written = rtf::write(report, westernCodePage);
    EXPECT_EQ(written.find_first_of("<>"), std::string::npos) << "no tag marker inside a results file's element";
    EXPECT_NE(written.find("Verdana"), std::string::npos);
    EXPECT_EQ(rtf::read(written, westernCodePage), report);

    const richtext::Paragraph& bullet = report.paragraphs[5];
    EXPECT_TRUE(bullet.bullet);
    EXPECT_EQ(bullet.tabStops, (std::vector<int>{4800, 4820}));
    EXPECT_EQ(report.paragraphs[3].leftIndent, 60 * 20);
    EXPECT_EQ(report.paragraphs[1].runs[0].halfPoints, 24);
}

// unrtf, a converter of its own, sees the same text: the document is rich text other programs
// read, not only ours.
TEST(RichText, AnOutsideConverterReadsTheSameText)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/report.rtf";
    const richtext::Document report = resultsDocument(reportLines);
    std::ofstream(path, std::ios::binary) << rtf::write(report, westernCodePage);
    const ToolRun unrtf = runTool("unrtf", {"--text", "--nopict", QString::fromStdString(path)});
    ASSERT_EQ(unrtf.exitCode, 0) << "unrtf is installed by scripts/install-deps.sh";
    // unrtf writes the document's code page bytes as they stand.
    const std::string& text = unrtf.output;
    std::size_t from = 0;
    for (const richtext::Paragraph& paragraph : report.paragraphs) {
        const std::string line = textOf(paragraph);
        for (const std::string& part : {line.substr(0, line.find('\t')), line.substr(line.find('\t') + 1)}) {
            const std::size_t found = text.find(part, from);
            ASSERT_NE(found, std::string::npos) << part << " after " << from << " in\n" << text;
            from = found;
        }
    }
}

// Documents of other writers (a word processor's, with tables, pictures and Unicode): what the
// reader does not know it skips, and the text still shows.
TEST(RichText, ForeignDocumentsShowTheirText)
{
    struct Case {
        const char* name;
        std::string rtf;
        std::string text;
    } const cases[] = {
        {"tables and hidden destinations",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator Writer;}"
         "{\\info{\\title T}}\\pard Hello {\\*\\unknown skipped}world\\par Next}",
         "Hello world\nNext"},
        {"unknown control words keep their text", "{\\rtf1 \\zork12 {\\strange plain} text}", "plain text"},
        {"Unicode with its fallback", "{\\rtf1\\uc1 Caf\\u233?\\u8364? \\u-4064?}", "Caf\xe9\x80 ?"},
        {"a picture's binary data", "{\\rtf1 A{\\pict\\bin4 }{}\\}B}", "AB"},
        {"escapes", "{\\rtf1 a\\'e9\\{\\}\\\\\\~b\\tab c}", "a\xe9{}\\\xa0" "b\tc"},
        {"a bullet's text is not text", "{\\rtf1\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt}item\\par}", "item"},
        {"no rich text at all", "plain words", "plain words"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainText(rtf::read(c.rtf, westernCodePage)), c.text) << c.name;
    EXPECT_TRUE(rtf::read(cases[5].rtf, westernCodePage).paragraphs[0].bullet);
}

// Broken documents: cut anywhere, bytes changed at random, groups nested 30,000 deep, closed
// more often than opened, numbers too large. Under the sanitizers any overrun or deep recursion
// shows here.
TEST(RichText, BrokenDocumentsNeverBringTheReaderDown)
{
    const std::string written = rtf::write(resultsDocument(reportLines), westernCodePage);
    for (std::size_t length = 0; length < written.size(); length += 7)
        rtf::read(written.substr(0, length), westernCodePage);
    std::mt19937 random(47);
    for (int round = 0; round < 200; ++round) {
        std::string mutated = written;
        for (int k = 0; k < 8; ++k)
            mutated[random() % mutated.size()] = static_cast<char>(random() % 256);
        rtf::read(mutated, westernCodePage);
    }
    const std::string nested = std::string(30000, '{') + "deep" + std::string(30000, '}');
    EXPECT_EQ(plainText(rtf::read(nested, westernCodePage)), "deep");
    EXPECT_EQ(plainText(rtf::read("}}}{\\b bold}}}", westernCodePage)), "bold");
    const richtext::Document huge = rtf::read("{\\rtf1\\fs99999999999999999\\li-99999999999999 x\\bin99999999}", westernCodePage);
    ASSERT_EQ(huge.paragraphs.size(), 1u);
    EXPECT_GT(huge.paragraphs[0].runs[0].halfPoints, 0);
    for (const char* ending : {"\\", "\\'", "\\'4", "\\u", "\\u-", "{\\*"})
        rtf::read(std::string("{\\rtf1 x") + ending, westernCodePage);
}

} // namespace
