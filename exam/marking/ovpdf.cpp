#include "ovpdf.h"

#include "resultslines.h"
#include "tagtext.h"

#include <cstdio>

namespace {

const std::string pdfLineEnd = "\r\n";
constexpr std::size_t tableSize = 5000;
constexpr int lineHeight = 14;
constexpr int lowestLine = 44;
constexpr int tabColumn = 220;
constexpr std::size_t shortestWrapped = 81;
constexpr int maxChunks = 500;
constexpr int maxWordsPerChunk = 500;
constexpr const char* streamSizeMark = "[ov654streamsize]";
constexpr const char* pagesMark = "[ovpages]";

std::string lines(std::initializer_list<std::string> parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += part + pdfLineEnd;
    return text;
}

std::string fontObject(int number, const char* name, const char* baseFont)
{
    return lines({std::to_string(number) + " 0 obj", "<< /Type /Font", "/Subtype /Type1", std::string("/Name ") + name,
                  std::string("/BaseFont /") + baseFont, "/Encoding /WinAnsiEncoding", ">>", "endobj"});
}

bool holds(const std::string& line, const char* marker)
{
    return line.find(marker) != std::string::npos;
}

const char* fontResource(const std::string& line)
{
    const bool bold = holds(line, "<ovBold>"), italic = holds(line, "<ovItalic>");
    return bold ? (italic ? "F4" : "F2") : (italic ? "F3" : "F1");
}

int columnOf(const std::string& line)
{
    return holds(line, "<ovIndent2>") ? 40 : holds(line, "<ovIndent>") ? 20 : 0;
}

void replaceEvery(std::string& text, const std::string& mark, const std::string& value)
{
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

// The cross-reference table of objects 1 to count, which each start on a line of their own.
std::string crossReferences(const std::string& text, int count)
{
    std::string table = lines({"xref", "0 " + std::to_string(count + 1), "0000000000 65535 f"});
    for (int n = 1; n <= count; ++n) {
        const std::size_t at = text.find(pdfLineEnd + std::to_string(n) + " 0 obj" + pdfLineEnd) + pdfLineEnd.size();
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", at);
        table += entry;
    }
    return table;
}

} // namespace

ovPDF::ovPDF(int mediaWidth, int mediaHeight, const ovpdf::TextMeasurer& measurer)
    : mediaWidth(mediaWidth), mediaHeight(mediaHeight), measurer(measurer)
{
    body = lines({"%PDF-1.4", "1 0 obj", "<< /Type /Catalog", "/Pages 2 0 R", ">>", "endobj", pagesMark})
        + fontObject(3, "/F1", "Helvetica") + fontObject(4, "/F2", "Helvetica-Bold")
        + fontObject(5, "/F3", "Helvetica-Oblique") + fontObject(6, "/F4", "Helvetica-BoldOblique");
}

void ovPDF::AddLines(const std::vector<std::string>& lines)
{
    int nextLine = 0;
    int currentIndent = 20;
    for (int page = 0; nextLine >= 0 && page < ovpdf::maxPages; ++page)
        AddPage(lines, nextLine, currentIndent);
}

void ovPDF::AddPage(const std::vector<std::string>& lines, int& nextLine, int& currentIndent)
{
    ++pageCount;
    const std::string page = std::to_string(++objectCount);
    kidsList += " " + page + " 0 R" + pdfLineEnd;
    const std::string contents = std::to_string(++objectCount);
    body += ::lines({page + " 0 obj", "<< /Type /Page", "/Parent 2 0 R", "/Resources << /Font << /F1 3 0 R", "/F2 4 0 R",
                     "/F3 5 0 R", "/F4 6 0 R", ">>", "/ProcSet [/PDF /Text]", ">>",
                     "/MediaBox [0 0 " + std::to_string(mediaWidth) + " " + std::to_string(mediaHeight) + "]",
                     "/Contents " + contents + " 0 R", " >>", "endobj", contents + " 0 obj",
                     std::string("<< /Length ") + streamSizeMark + " >>", "stream"});

    std::string stream = "BT" + pdfLineEnd;
    int lineY = mediaHeight - 30;
    for (std::size_t i = static_cast<std::size_t>(nextLine);; ++i) {
        const std::string line = i < lines.size() ? lines[i] : std::string();
        if (i >= tableSize || line.empty()) {
            nextLine = -1;
            break;
        }
        const int size = getTagInt(line, "size", 8);
        stream += "/" + std::string(fontResource(line)) + " " + std::to_string(size) + " Tf" + pdfLineEnd;
        const int column = columnOf(line);
        const int dx = column - currentIndent;
        currentIndent = column;
        if (i == static_cast<std::size_t>(nextLine))
            stream += std::to_string(currentIndent + 20) + " " + std::to_string(lineY) + " Td" + pdfLineEnd;
        else
            stream += std::to_string(dx) + " -14 Td" + pdfLineEnd;
        stream += showLine(resultslines::formatOf(line).text, size, lineY, currentIndent);
        lineY -= lineHeight;
        if (lineY < lowestLine) {
            nextLine = static_cast<int>(i + 1);
            break;
        }
    }
    stream += "ET" + pdfLineEnd;
    replaceEvery(body, streamSizeMark, std::to_string(stream.size()));
    body += stream + ::lines({"endstream", "endobj"});
}

std::string ovPDF::showLine(const std::string& text, int size, int& lineY, int& currentIndent)
{
    if (const std::vector<std::string_view> paragraphs = resultslines::paragraphsOf(text); paragraphs.size() > 1) {
        std::string shown;
        for (std::size_t k = 0; k < paragraphs.size(); ++k) {
            if (k > 0) {
                shown += "0 -14 Td" + pdfLineEnd;
                lineY -= lineHeight;
            }
            shown += WrapText(std::string(paragraphs[k]), size, lineY, currentIndent);
        }
        return shown;
    }
    if (const auto tab = text.find('\t'); tab != std::string::npos) {
        std::string second = text.substr(tab);
        std::erase(second, '\t');
        std::string shown = WrapText(text.substr(0, tab), size, lineY, currentIndent);
        shown += std::to_string(tabColumn - currentIndent) + " 0 Td" + pdfLineEnd;
        currentIndent = tabColumn;
        return shown + WrapText(second, size, lineY, tabColumn);
    }
    return WrapText(text, size, lineY, currentIndent);
}

std::string ovPDF::WrapText(const std::string& text, int size, int& lineY, int indent) const
{
    const int limit = mediaWidth - indent - 40;
    if (text.size() < shortestWrapped || measurer.width(text, size) <= limit)
        return HexTextOp(text);
    // Whole words, each with the blank after it; the word that passes the limit stays in its chunk.
    const std::string words = text + " ";
    std::string shown;
    std::size_t at = 0;
    for (int chunks = 0; chunks < maxChunks && at < words.size(); ++chunks) {
        std::string chunk;
        for (int taken = 0; taken < maxWordsPerChunk && at < words.size(); ++taken) {
            const std::size_t blank = words.find(' ', at);
            chunk += words.substr(at, blank - at + 1);
            at = blank + 1;
            if (measurer.width(chunk, size) > limit)
                break;
        }
        shown += HexTextOp(chunk) + "0 -14 Td" + pdfLineEnd;
        lineY -= lineHeight;
    }
    return shown;
}

std::string ovPDF::HexTextOp(std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string op = "<";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        op += digits[byte >> 4];
        op += digits[byte & 15];
    }
    return op + "> Tj" + pdfLineEnd;
}

std::string ovPDF::document() const
{
    std::string text = body;
    replaceEvery(text, pagesMark,
                 ::lines({"2 0 obj", "<< /Type /Pages", "/Kids [" + kidsList + "]", "/Count " + std::to_string(pageCount),
                          ">>"})
                     + "endobj");
    const std::size_t crossReferenceAt = text.size();
    text += crossReferences(text, objectCount);
    return text
        + ::lines({"trailer", "<< /Size " + std::to_string(objectCount + 1), "/Root 1 0 R", ">>", "startxref",
                   std::to_string(crossReferenceAt), "%%EOF"});
}

filebytes::WriteResult ovPDF::SaveToFile(const std::string& fileName) const
{
    return filebytes::write(fileName, document());
}
