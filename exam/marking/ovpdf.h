#pragma once
// The results report of a finished test as a PDF file of US Letter pages: the results lines
// (tag text with `line`, `size` and the markers <ovBold>, <ovItalic>, <ovIndent>, <ovIndent2>)
// set in the four Helvetica faces, one text line after another, wrapped where a line is too
// wide. Every text is written as a hexadecimal string, so no candidate's answer can reach the
// file's own syntax. Built in memory and written in one piece.
//
// Use: construct, AddLines once, then SaveToFile (or document()) once.

#include "filebytes.h"

#include <string>
#include <string_view>
#include <vector>

namespace ovpdf {

// How wide a text is at a point size, to decide where long lines wrap.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int width(std::string_view text, int pointSize) const = 0;
};

inline constexpr int letterWidth = 612;
inline constexpr int letterHeight = 792;
inline constexpr int maxPages = 100;

} // namespace ovpdf

class ovPDF {
public:
    ovPDF(int mediaWidth, int mediaHeight, const ovpdf::TextMeasurer& measurer);

    // Lays out the report: lines up to the first empty one, at most 5000 and 100 pages.
    void AddLines(const std::vector<std::string>& lines);

    // The finished file's bytes: the pages object in its place, the cross-reference table and
    // the trailer.
    std::string document() const;

    // Writes the finished file as its own bytes, whatever the name's extension; an existing
    // file of that name is replaced only when the new one is complete.
    filebytes::WriteResult SaveToFile(const std::string& fileName) const;

    // One show operator: the text's bytes in upper-case hexadecimal.
    static std::string HexTextOp(std::string_view text);

private:
    void AddPage(const std::vector<std::string>& lines, int& nextLine, int& currentIndent);
    std::string showLine(const std::string& text, int size, int& lineY, int& currentIndent);
    std::string WrapText(const std::string& text, int size, int& lineY, int indent) const;

    int mediaWidth;
    int mediaHeight;
    const ovpdf::TextMeasurer& measurer;
    int objectCount = 6;
    int pageCount = 0;
    std::string body;
    std::string kidsList;
};
