#pragma once
// A results report as formatted text, without widgets: paragraphs with their indents, tab stops
// and bullet, each made of runs of characters in one size, weight and slant. Texts are bytes in
// the language's code page. The results views show it, and results files store it as rich text
// (rtfwriter.h, rtfreader.h).

#include <string>
#include <vector>

namespace richtext {

struct Run {
    std::string text; // code page bytes; a TAB is a tab character
    int halfPoints = 16;
    bool bold = false;
    bool italic = false;

    bool operator==(const Run&) const = default;
};

struct Paragraph {
    std::vector<Run> runs;
    int leftIndent = 0;  // twips (1/20 point)
    int firstIndent = 0; // twips, from the left indent
    bool bullet = false;
    std::vector<int> tabStops; // twips

    bool operator==(const Paragraph&) const = default;
};

struct Document {
    std::vector<Paragraph> paragraphs;

    bool operator==(const Document&) const = default;
};

inline constexpr int twipsPerPoint = 20;

} // namespace richtext
