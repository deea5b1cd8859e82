/*
 * Builds the RTF text front to back in one string, which each helper only appends to: the header
 * with its two fonts, then the paragraphs, their runs and the runs' characters. Text is taken byte
 * by byte as already being in the code page; nothing is converted here.
 */
#include "rtfwriter.h"

#include "codepage.h"

namespace {

// The font table's character set number for the code page (0, Western, when none maps to it).
int rtfWriterCharacterSet(int codePage)
{
    // The lowest number that maps to the code page wins.
    for (int characterSet = 0; characterSet < 256; ++characterSet)
        if (codepage::fromCharacterSet(characterSet) == codePage)
            return characterSet;
    return 0;
}

void rtfWriterHex(std::string& out, unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[byte >> 4];
    out += digits[byte & 0x0f];
}

void rtfWriterText(std::string& out, const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            // The space ends the control word and is not shown by a reader.
            out += "\\tab ";
        } else if (byte >= 0x80 || byte < 0x20 || c == '<' || c == '>') {
            rtfWriterHex(out, byte);
        } else {
            out += c;
        }
    }
}

void rtfWriterRun(std::string& out, const richtext::Run& run)
{
    // \plain drops the formatting of the run before, so bold and italic are only ever switched on
    // here, never off.
    out += "\\plain\\f0\\fs" + std::to_string(run.halfPoints);
    if (run.bold)
        out += "\\b";
    if (run.italic)
        out += "\\i";
    // Without this space, text starting with a digit would run into the control word: size 20 and
    // text "5" would read as \fs205.
    out += ' ';
    rtfWriterText(out, run.text);
}

void rtfWriterParagraph(std::string& out, const richtext::Paragraph& paragraph)
{
    out += "\\pard";
    if (paragraph.bullet)
        out += "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}";
    for (const int stop : paragraph.tabStops)
        out += "\\tx" + std::to_string(stop);
    out += "\\li" + std::to_string(paragraph.leftIndent) + "\\fi" + std::to_string(paragraph.firstIndent) + ' ';
    if (paragraph.bullet)
        out += "{\\pntext\\f1\\'b7\\tab}";
    for (const richtext::Run& run : paragraph.runs)
        rtfWriterRun(out, run);
}

} // namespace

namespace rtf {

std::string write(const richtext::Document& document, int codePage)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg" + std::to_string(codePage) + "\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset"
                      + std::to_string(rtfWriterCharacterSet(codePage))
                      + " Verdana;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n\\viewkind4\\uc1";
    for (std::size_t k = 0; k < document.paragraphs.size(); ++k) {
        // Breaks go between paragraphs, so the last one is not followed by an empty one.
        if (k > 0)
            out += "\\par\r\n";
        rtfWriterParagraph(out, document.paragraphs[k]);
    }
    out += "\r\n}\r\n";
    return out;
}

} // namespace rtf
