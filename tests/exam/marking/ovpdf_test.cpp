// The results report as a PDF: the bytes of each page as the report's layout rules give them,
// measured with fixed-width letters so that the wrap points do not depend on installed fonts.
#include "fixedmeasurer.h"
#include "ovpdf.h"

#include <gtest/gtest.h>

namespace {

const FixedMeasurer fixedWidth;

std::string reportOf(const std::vector<std::string>& lines)
{
    ovPDF report(ovpdf::letterWidth, ovpdf::letterHeight, fixedWidth);
    report.AddLines(lines);
    return report.document();
}

// The content stream of object n.
std::string streamOf(const std::string& document, int n)
{
    const std::size_t object = document.find("\r\n" + std::to_string(n) + " 0 obj\r\n");
    const std::size_t start = document.find("stream\r\n", object) + 8;
    return document.substr(start, document.find("endstream", start) - start);
}

std::vector<std::string> repeated(const std::string& line, std::size_t count)
{
    return std::vector<std::string>(count, line);
}

TEST(PdfReport, OneBoldLineGivesTheWholeDocument)
{
    const std::string expected =
        "%PDF-1.4\r\n1 0 obj\r\n<< /Type /Catalog\r\n/Pages 2 0 R\r\n>>\r\nendobj\r\n"
        "2 0 obj\r\n<< /Type /Pages\r\n/Kids [ 7 0 R\r\n]\r\n/Count 1\r\n>>\r\nendobj\r\n"
        "3 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F1\r\n/BaseFont /Helvetica\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n"
        "4 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F2\r\n/BaseFont /Helvetica-Bold\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n"
        "5 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F3\r\n/BaseFont /Helvetica-Oblique\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n"
        "6 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F4\r\n/BaseFont /Helvetica-BoldOblique\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n"
        "7 0 obj\r\n<< /Type /Page\r\n/Parent 2 0 R\r\n/Resources << /Font << /F1 3 0 R\r\n/F2 4 0 R\r\n/F3 5 0 R\r\n/F4 6 0 R\r\n>>\r\n"
        "/ProcSet [/PDF /Text]\r\n>>\r\n/MediaBox [0 0 612 792]\r\n/Contents 8 0 R\r\n >>\r\nendobj\r\n"
        "8 0 obj\r\n<< /Length 47 >>\r\nstream\r\nBT\r\n/F2 12 Tf\r\n20 762 Td\r\n<53636F7265> Tj\r\nET\r\nendstream\r\nendobj\r\n";
    const std::string document = reportOf({"<line>Score</line><ovBold><size>12</size>"});
    ASSERT_EQ(document.substr(0, expected.size()), expected);

    // The cross-reference table follows, then the trailer with one more than the highest object.
    const std::string rest = document.substr(expected.size());
    ASSERT_TRUE(rest.starts_with("xref\r\n0 9\r\n0000000000 65535 f\r\n")) << rest;
    EXPECT_NE(rest.find("0000000010 00000 n\r\n"), std::string::npos) << "object 1 follows the 10 bytes of the header line";
    EXPECT_TRUE(rest.ends_with("trailer\r\n<< /Size 9\r\n/Root 1 0 R\r\n>>\r\nstartxref\r\n" + std::to_string(expected.size())
                               + "\r\n%%EOF\r\n"))
        << rest;
}

TEST(PdfReport, PagesEndWhereTheirLinesRunOut)
{
    EXPECT_EQ(streamOf(reportOf({}), 8), "BT\r\nET\r\n");
    EXPECT_NE(reportOf({}).find("/Length 8 >>"), std::string::npos);

    // 52 single lines fill a page; a page follows with nothing on it.
    const std::string full = reportOf(repeated("<line>x</line>", 52));
    EXPECT_NE(full.find("/Count 2\r\n"), std::string::npos);
    EXPECT_NE(streamOf(full, 8).find("0 -14 Td\r\n<78> Tj\r\nET"), std::string::npos);
    EXPECT_EQ(streamOf(full, 10), "BT\r\nET\r\n");

    // The 53rd line starts the second page, absolute at the top again.
    const std::string more = reportOf(repeated("<line>x</line>", 53));
    EXPECT_EQ(streamOf(more, 10), "BT\r\n/F1 8 Tf\r\n20 762 Td\r\n<78> Tj\r\nET\r\n");

    // Lines of two rows, 26 a page, so that 101 pages fit within the 5000 lines of the table.
    const std::string longest = reportOf(repeated("<line>a\r\nb</line>", 26 * 101));
    EXPECT_NE(longest.find("/Count 100\r\n"), std::string::npos);
    EXPECT_NE(longest.find("<< /Size 207\r\n"), std::string::npos);
}

TEST(PdfReport, LinePartsFontsAndColumns)
{
    const struct {
        const char* line;
        const char* stream;
    } cases[] = {
        {"<line>Name\tValue</line>", "/F1 8 Tf\r\n20 762 Td\r\n<4E616D65> Tj\r\n220 0 Td\r\n<56616C7565> Tj\r\n"},
        {"<line>a\r\nb</line>", "/F1 8 Tf\r\n20 762 Td\r\n<61> Tj\r\n0 -14 Td\r\n<62> Tj\r\n"},
        {" ", "/F1 8 Tf\r\n20 762 Td\r\n<> Tj\r\n"},
        {"<size>4</size>", "/F1 4 Tf\r\n20 762 Td\r\n<> Tj\r\n"},
        {"<size>big</size><line>caf\xE9</line>", "/F1 8 Tf\r\n20 762 Td\r\n<636166E9> Tj\r\n"},
        {"<ovItalic><line>i</line>", "/F3 8 Tf\r\n20 762 Td\r\n<69> Tj\r\n"},
        {"<ovItalic><ovBold><line>i</line>", "/F4 8 Tf\r\n20 762 Td\r\n<69> Tj\r\n"},
        {"<ovIndent><line>i</line>", "/F1 8 Tf\r\n40 762 Td\r\n<69> Tj\r\n"},
        {"<ovIndent2><ovIndent><line>i</line>", "/F1 8 Tf\r\n60 762 Td\r\n<69> Tj\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(streamOf(reportOf({c.line}), 8), std::string("BT\r\n") + c.stream + "ET\r\n") << c.line;
}

TEST(PdfReport, LaterLinesMoveRelativeToTheColumnBefore)
{
    const std::string stream = streamOf(
        reportOf({"<line>a\tb</line>", "<line>c</line>", "<ovIndent2><line>d</line>", "<ovIndent><line>e</line>"}), 8);
    EXPECT_NE(stream.find("<62> Tj\r\n/F1 8 Tf\r\n-220 -14 Td\r\n<63>"), std::string::npos) << stream;
    EXPECT_NE(stream.find("40 -14 Td\r\n<64>"), std::string::npos) << stream;
    EXPECT_NE(stream.find("-20 -14 Td\r\n<65>"), std::string::npos) << stream;

    // A line of two rows takes 28 points: 26 of them fill a page.
    EXPECT_NE(reportOf(repeated("<line>a\r\nb</line>", 26)).find("/Count 2\r\n"), std::string::npos);
    EXPECT_NE(reportOf(repeated("<line>a\r\nb</line>", 25)).find("/Count 1\r\n"), std::string::npos);
}

TEST(PdfReport, LongLinesWrapAtBlanksOnly)
{
    // At size 8 a letter is 4 wide; the limit of an unindented line is 572, so 143 letters.
    const std::string word(30, 'w');
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += (i ? " " : "") + word + std::to_string(i);
    const std::string stream = streamOf(reportOf({"<line>" + text + "</line>"}), 8);
    // Words of 32 letters with their blank: the fifth word passes 143 and stays in the first chunk.
    std::string first;
    for (int i = 0; i < 5; ++i)
        first += word + std::to_string(i) + " ";
    EXPECT_NE(stream.find(ovPDF::HexTextOp(first) + "0 -14 Td\r\n"), std::string::npos) << stream;
    std::string second;
    for (int i = 5; i < 10; ++i)
        second += word + std::to_string(i) + " ";
    EXPECT_NE(stream.find(ovPDF::HexTextOp(second) + "0 -14 Td\r\n"), std::string::npos) << stream;

    // Short lines and lines within the limit stay whole; a single word is never split.
    const std::string narrow(140, 'n');
    EXPECT_EQ(streamOf(reportOf({"<line>" + narrow + "</line>"}), 8),
              "BT\r\n/F1 8 Tf\r\n20 762 Td\r\n" + ovPDF::HexTextOp(narrow) + "ET\r\n");
    const std::string wide(200, 'w');
    EXPECT_NE(streamOf(reportOf({"<line>" + wide + "</line>"}), 8).find(ovPDF::HexTextOp(wide + " ") + "0 -14 Td"),
              std::string::npos);
}

} // namespace
