// Generated reports read by real PDF readers: qpdf's strict check, and pdftotext giving the lines
// back in order. Candidates' answers reach the report as results lines, so every byte value,
// and words of the file's own syntax, must stay inside their text.
#include "filebytes.h"
#include "fixedmeasurer.h"
#include "ovpdf.h"
#include "toolrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test gets its own folder and measurer; the reports are written by the program's code and
// judged only by outside tools.
class PdfReaders : public testing::Test {
protected:
    std::string write(const std::string& name, const std::vector<std::string>& lines)
    {
        ovPDF report(ovpdf::letterWidth, ovpdf::letterHeight, measurer);
        report.AddLines(lines);
        const std::string path = folder.path().toStdString() + "/" + name;
        // A failed save is reported but the path is still returned, so the reader's complaint
        // about the file follows it.
        EXPECT_TRUE(report.SaveToFile(path).ok);
        return path;
    }

    // Three signs are needed together: the exit code, no warning in the output, and the sentence
    // that states success, without which an empty output could pass.
    static void expectStrictlyValid(const std::string& path)
    {
        const ToolRun check = runTool("qpdf", {"--check", QString::fromStdString(path)});
        EXPECT_EQ(check.exitCode, 0) << check.output;
        EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
        EXPECT_NE(check.output.find("No syntax or stream encoding errors found"), std::string::npos) << check.output;
    }

    FixedMeasurer measurer;
    // The folder and the reports in it are removed when the test ends.
    QTemporaryDir folder;
};

TEST_F(PdfReaders, ReportsOfOneTwoAndAHundredPagesPassTheStrictCheck)
{
    expectStrictlyValid(write("one.pdf", {"<line>Score</line><ovBold><size>12</size>", "<line>Name\tValue</line>"}));
    expectStrictlyValid(write("two.pdf", std::vector<std::string>(60, "<ovIndent><line>Question</line>")));
    const std::string hundred = write("hundred.pdf", std::vector<std::string>(26 * 101, "<line>a\r\nb</line>"));
    expectStrictlyValid(hundred);
    EXPECT_NE(runTool("qpdf", {"--show-npages", QString::fromStdString(hundred)}).output.find("100"), std::string::npos);
}

TEST_F(PdfReaders, EveryByteOfAnAnswerStaysText)
{
    std::string everyByte;
    // Zero is left out, as are the angle brackets, which are tag syntax here, and the two
    // line-break characters. That leaves 251 byte values on one line.
    for (int c = 1; c < 256; ++c)
        if (c != '<' && c != '>' && c != '\r' && c != '\n')
            everyByte += static_cast<char>(c);
    const std::string path = write("bytes.pdf", {"<line>First</line>", "<line>" + everyByte + "</line>",
                                                  "<line>( ) \\ %%EOF endstream endobj trailer</line>",
                                                  "<line>Last</line>"});
    expectStrictlyValid(path);
    // The final dash sends the text to standard output, where runTool can collect it.
    const ToolRun text = runTool("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    const std::size_t first = text.output.find("First");
    const std::size_t syntax = text.output.find("( ) \\ %%EOF endstream endobj trailer");
    const std::size_t last = text.output.find("Last");
    // A missing text gives npos, the largest value, so either of the first two comparisons fails
    // if its left text is missing. A missing Last would pass the second, hence the third check.
    EXPECT_LT(first, syntax) << text.output;
    EXPECT_LT(syntax, last) << text.output;
    EXPECT_NE(last, std::string::npos) << text.output;
}

TEST_F(PdfReaders, TextComesBackInItsOrderAcrossPages)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 70; ++i)
        lines.push_back("<line>Line " + std::to_string(i) + "</line>");
    const ToolRun text = runTool("pdftotext", {QString::fromStdString(write("order.pdf", lines)), "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    std::size_t at = 0;
    for (int i = 0; i < 70; ++i) {
        const std::size_t found = text.output.find("Line " + std::to_string(i) + "\n", at);
        ASSERT_NE(found, std::string::npos) << "line " << i << " in\n" << text.output;
        at = found;
    }
}

} // namespace
