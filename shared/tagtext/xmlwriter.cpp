/*
 * Turns a tag text into indented XML in two passes: readLevel parses the text recursively into a
 * tree of elements, then writeElements walks that tree and appends the lines. Names and values in
 * the tree are views into the caller's text, which must therefore outlive the tree; xmlLines keeps
 * both within one call. Escaping and name mapping happen only while writing, so the parser
 * compares names and markers exactly as they stand in the text.
 */
#include "xmlwriter.h"

#include <vector>

namespace xmlwriter {
namespace {

const std::string lineEnd = "\r\n";
constexpr int deepestLevel = 64;

bool isAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameStart(unsigned char c)
{
    return isAsciiLetter(c) || c == '_' || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool isNameCharacter(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isBlankOrControlByte(char c)
{
    // Without the cast, a signed char would make the bytes from 0x80 up negative, and accented
    // letters would be trimmed as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

void trimEnds(std::string& text)
{
    while (!text.empty() && isBlankOrControlByte(text.back()))
        text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && isBlankOrControlByte(text[first]))
        ++first;
    text.erase(0, first);
}

bool isXmlCharacterCode(unsigned long code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The length of the reference that starts at text[0] ("&amp;", "&#38;", "&#x26;"), 0 when the
// "&" there starts none that an XML reader accepts without a document type.
std::size_t referenceLength(std::string_view text)
{
    // The ";" may stand at index 12 at most, which leaves eleven characters for the body; a later
    // one belongs to ordinary text after a bare "&".
    const std::size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos || semicolon > 12)
        return 0;
    const std::string_view body = text.substr(1, semicolon - 1);
    for (std::string_view named : {"amp", "lt", "gt", "quot", "apos"})
        if (body == named)
            return semicolon + 1;
    if (body.size() < 2 || body[0] != '#')
        return 0;
    // Only a lower-case "x" marks a hexadecimal number, as in XML: "&#X26;" keeps its "X" among
    // the digits and is refused below.
    const bool hex = body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    unsigned long code = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return 0;
        // For "&#x26;" the digits "26" give 2 * 16 + 6 = 38, an allowed character, so the result
        // is 6, the whole reference with its ";".
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    return isXmlCharacterCode(code) ? semicolon + 1 : 0;
}

// An element as the tag text holds it; children only when its value holds elements.
struct XmlElement {
    std::string_view name;
    std::string_view value;
    std::vector<XmlElement> children;
    std::string loose; // the text of its value outside the children, gathered in order
};

// What readLevel found in one stretch of text. A nested level is moved into its parent XmlElement,
// the top one is written by xmlLines.
struct XmlLevel {
    std::vector<XmlElement> elements;
    std::string loose;
};

// Scans text from pos to end. A marker with a matching close marker becomes an element, and
// whatever lies between elements goes to loose. Names need not differ between levels: the first
// close marker found ends the element, so an inner element of the same name ends the outer one.
XmlLevel readLevel(std::string_view text, int depth)
{
    XmlLevel level;
    std::size_t pos = 0;
    std::size_t end = text.size();
    for (;;) {
        std::size_t open = text.find('<', pos);
        // When no "<" is left, open is npos, which is not below end, so this one test also covers
        // that case.
        const std::size_t close = open < end ? text.find('>', open) : std::string_view::npos;
        if (close == std::string_view::npos || close >= end)
            break;
        // The marker is the last "<" before that ">", as a search for "<name>" finds it.
        open = text.rfind('<', close);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const std::string closeMarker = "</" + std::string(name) + ">";
        const std::size_t closeAt = text.find(closeMarker, close + 1);
        // Without its close marker before end, the marker goes to loose with the text in front of
        // it, and the scan resumes right after its ">", so elements further on are still found.
        if (closeAt == std::string_view::npos || closeAt + closeMarker.size() > end) {
            level.loose.append(text.substr(pos, close + 1 - pos));
            pos = close + 1;
            continue;
        }
        level.loose.append(text.substr(pos, open - pos));
        // Trimming after each piece drops the blanks and line breaks that only separate elements.
        // A level without elements never gets here and keeps its text as it stands.
        trimEnds(level.loose);
        XmlElement element{name, text.substr(close + 1, closeAt - close - 1), {}, {}};
        // The depth limit bounds this recursion, and with it the recursion of writeElements over
        // the same tree.
        if (depth < deepestLevel && element.value.find('<') != std::string_view::npos) {
            XmlLevel inner = readLevel(element.value, depth + 1);
            // A "<" alone does not make a child: for the value "a < b" the inner level has no
            // elements, children stays empty and writeElements writes value whole.
            if (!inner.elements.empty()) {
                element.children = std::move(inner.elements);
                element.loose = std::move(inner.loose);
            }
        }
        level.elements.push_back(std::move(element));
        pos = closeAt + closeMarker.size();
        while (pos < end && isBlankOrControlByte(text[pos]))
            ++pos;
        // Moving end back keeps a final line break out of loose. Neither loop lets pos pass end,
        // so the length end - pos after the main loop cannot wrap.
        while (end > pos && isBlankOrControlByte(text[end - 1]))
            --end;
    }
    level.loose.append(text.substr(pos, end - pos));
    return level;
}

void writeElements(std::string& out, const std::vector<XmlElement>& elements, int depth)
{
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    for (const XmlElement& element : elements) {
        const std::string name = elementName(element.name);
        out.append(indent).append("<").append(name).append(">");
        if (element.children.empty()) {
            out.append(characterData(element.value));
        } else {
            out.append(lineEnd);
            writeElements(out, element.children, depth + 1);
            // Loose text starts on its own line after the last child, without indent; the indent
            // then goes in front of the close marker.
            out.append(characterData(element.loose)).append(indent);
        }
        out.append("</").append(name).append(">").append(lineEnd);
    }
}

} // namespace

std::string elementName(std::string_view name)
{
    std::string mapped;
    mapped.reserve(name.size() + 1);
    for (char c : name)
        mapped.push_back(isNameCharacter(static_cast<unsigned char>(c)) ? c : '_');
    // Setting bit 0x20 turns an upper-case ASCII letter into its lower-case form, so "XMLdata" is
    // caught and becomes "_XMLdata".
    const bool xmlPrefix = mapped.size() >= 3 && (mapped[0] | 0x20) == 'x' && (mapped[1] | 0x20) == 'm'
                        && (mapped[2] | 0x20) == 'l';
    // The test runs on the mapped name: "1st mark" is first mapped to "1st_mark" and then becomes
    // "_1st_mark".
    if (mapped.empty() || !isNameStart(static_cast<unsigned char>(mapped[0])) || xmlPrefix)
        mapped.insert(mapped.begin(), '_');
    return mapped;
}

std::string characterData(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            out.append("&lt;");
        } else if (c == '&') {
            const std::size_t length = referenceLength(text.substr(i));
            if (length == 0) {
                out.append("&amp;");
            } else {
                out.append(text.substr(i, length));
                // The loop adds the last step itself: for "&amp;" the length is 5 and i moves on
                // by 4 here. Copying the reference whole keeps it from being escaped twice.
                i += length - 1;
            }
        } else if (c == '>' && out.ends_with("]]")) {
            // The condition looks at the output, not the input, so a "]]" and a ">" that were
            // parted only by a dropped control character are caught too.
            out.append("&gt;");
        } else if (static_cast<unsigned char>(c) >= 32 || c == '\t' || c == '\n' || c == '\r') {
            out.push_back(c);
        }
    }
    return out;
}

std::string xmlLines(std::string_view tagText)
{
    const XmlLevel top = readLevel(tagText, 0);
    std::string out;
    writeElements(out, top.elements, 0);
    out.append(characterData(top.loose));
    return out;
}

} // namespace xmlwriter
