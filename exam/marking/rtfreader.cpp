/*
 * Reads rich text into paragraphs and runs in a single forward pass. Braces save and restore the
 * character state, control words change that state or the current paragraph, and text reaches the
 * paragraph through one function that drops hidden and fallback characters. Paragraph format lies
 * outside the saved state, so closing a group does not undo it. Unknown control words are ignored,
 * and damaged input ends in whatever was read up to then instead of an error.
 */
#include "rtfreader.h"

#include "codepage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// Destinations whose text is not document text.
constexpr std::array<std::string_view, 30> hiddenDestinations = {
    "fonttbl",   "colortbl",  "stylesheet", "info",       "pict",      "object",       "header",  "headerl",
    "headerr",   "headerf",   "footer",     "footerl",    "footerr",   "footerf",      "footnote", "fldinst",
    "themedata", "listtable", "listoverridetable", "latentstyles", "datastore", "xmlnstbl", "rsidtbl", "generator",
    "pntext",    "pntxtb",    "pntxta",     "bkmkstart",  "bkmkend",   "colorschememapping",
};

// 12 points, the size RTF assumes when no "\fs" is given.
constexpr int defaultHalfPoints = 24;
constexpr long largestNumber = 1'000'000;

// What a group inherits on "{" and gives back on "}". Hiding is part of it, so a hidden
// destination ends with its own group, nested groups included.
struct CharacterState {
    int halfPoints = defaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool hidden = false;
    int unicodeSkip = 1;
};

class RtfParser {
public:
    RtfParser(std::string_view bytes, int codePage) : in(bytes), codePage(codePage) {}

    richtext::Document parse()
    {
        while (at < in.size()) {
            const char c = in[at++];
            if (c == '{') {
                stack.push_back(state);
            } else if (c == '}') {
                // A surplus closing brace is ignored and the current state stays.
                if (!stack.empty()) {
                    state = stack.back();
                    stack.pop_back();
                }
            } else if (c == '\\') {
                // Line breaks in the RTF source are only layout; paragraphs come from control
                // words or an escaped line break.
                control();
            } else if (c != '\r' && c != '\n') {
                character(c);
            }
        }
        // Keeps text that no "\par" closes. After a final "\par" nothing is open, so no empty
        // paragraph is added.
        if (paragraphOpen || !paragraph.runs.empty())
            document.paragraphs.push_back(std::move(paragraph));
        return std::move(document);
    }

private:
    // Entered with the position just behind the backslash. A letter starts a control word; any
    // other character is a complete control symbol.
    void control()
    {
        if (at >= in.size())
            return;
        const char c = in[at];
        if (isLetter(c)) {
            word();
            return;
        }
        ++at;
        switch (c) {
        case '\'':
            hexCharacter();
            break;
        case '\\':
        case '{':
        case '}':
            character(c);
            break;
        case '~':
            character('\xa0');
            break;
        case '_':
            character('-');
            break;
        case '*':
            // Hides the rest of the group whatever destination follows, even a known one.
            state.hidden = true;
            break;
        case '\r':
        case '\n':
            endParagraph();
            break;
        default:
            break;
        }
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // For "\fs24 Text" the name is "fs", the parameter 24, and reading goes on at "T". A minus
    // sign counts only directly before a digit; otherwise it is left as text.
    void word()
    {
        const std::size_t start = at;
        while (at < in.size() && isLetter(in[at]))
            ++at;
        const std::string_view name = in.substr(start, at - start);
        std::optional<long> parameter;
        bool negative = false;
        if (at < in.size() && in[at] == '-' && at + 1 < in.size() && isDigit(in[at + 1])) {
            negative = true;
            ++at;
        }
        if (at < in.size() && isDigit(in[at])) {
            long value = 0;
            while (at < in.size() && isDigit(in[at])) {
                // Capped at each digit, so the product never exceeds about ten million and a long
                // row of digits cannot overflow.
                value = std::min(largestNumber, value * 10 + (in[at] - '0'));
                ++at;
            }
            parameter = negative ? -value : value;
        }
        // One space belongs to the control word as its delimiter; a second one is text.
        if (at < in.size() && in[at] == ' ')
            ++at;
        apply(name, parameter);
    }

    static int clamped(long value, long low, long high) { return static_cast<int>(std::clamp(value, low, high)); }

    // The order of the tests matters. Bullets and binary data come before the check for hidden
    // text, because binary bytes may contain braces that would upset the group stack; their length
    // is cut to what is left of the input. Everything after that check acts on visible text only.
    // "\plain" resets the character format but keeps the fallback count, which is not formatting.
    void apply(std::string_view name, std::optional<long> parameter)
    {
        // A missing parameter counts as 1, so "\b" switches bold on and "\b0" switches it off.
        const long value = parameter.value_or(1);
        // The bullet is declared inside a hidden destination; binary data is skipped anywhere.
        if (name == "pnlvlblt")
            paragraph.bullet = true;
        else if (name == "bin")
            at += std::min(static_cast<std::size_t>(std::max(0L, value)), in.size() - at);
        else if (state.hidden)
            return;
        else if (std::find(hiddenDestinations.begin(), hiddenDestinations.end(), name) != hiddenDestinations.end())
            state.hidden = true;
        else if (name == "par" || name == "line")
            endParagraph();
        else if (name == "pard")
            resetParagraph();
        else if (name == "plain")
            state = CharacterState{defaultHalfPoints, false, false, false, state.unicodeSkip};
        else if (name == "b")
            state.bold = value != 0;
        else if (name == "i")
            state.italic = value != 0;
        else if (name == "fs" && parameter)
            state.halfPoints = clamped(value, 2, 3276);
        else if (name == "li")
            paragraph.leftIndent = clamped(value, -largestNumber, largestNumber);
        else if (name == "fi")
            paragraph.firstIndent = clamped(value, -largestNumber, largestNumber);
        else if (name == "tx" && paragraph.tabStops.size() < maxTabStops)
            paragraph.tabStops.push_back(clamped(value, -largestNumber, largestNumber));
        else if (name == "tab")
            character('\t');
        else if (name == "uc")
            state.unicodeSkip = clamped(value, 0, 8);
        else if (name == "u")
            unicodeCharacter(value);
    }

    // "\'e9" gives 14 * 16 + 9 = 233. A character that is no hex digit ends the number and stays
    // in the input.
    void hexCharacter()
    {
        int byte = 0;
        for (int k = 0; k < 2 && at < in.size(); ++k) {
            const char c = in[at];
            const int digit = isDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (digit < 0)
                break;
            byte = byte * 16 + digit;
            ++at;
        }
        character(static_cast<char>(byte));
    }

    // A Unicode character, in the code page when it has it, followed by the fallback characters
    // that readers without Unicode show instead, skipped here.
    void unicodeCharacter(long value)
    {
        // RTF writes the parameter as a signed 16-bit number, so codes above 32767 arrive
        // negative: -3913 means 61623. Surrogate halves and values outside 16 bits become "?".
        const auto code = static_cast<char32_t>(value < 0 ? value + 65536 : value);
        std::string utf8;
        if (code > 0xffff || (code >= 0xd800 && code <= 0xdfff)) {
            utf8 = "?";
        } else if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xc0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            // Code 8364 (0x20ac), the euro sign, becomes the bytes e2 82 ac.
            utf8 += static_cast<char>(0xe0 | ((code >> 12) & 0x0f));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            utf8 += static_cast<char>(0x80 | (code & 0x3f));
        }
        const std::string converted = codepage::fromUtf8(utf8, codePage);
        for (const char c : converted.empty() ? std::string("?") : converted)
            character(c);
        fallbackLeft = state.unicodeSkip;
    }

    // Plain, escaped, hex and Unicode characters and tabs all end up here. Hidden characters
    // return first and do not use up the fallback count.
    void character(char c)
    {
        if (state.hidden)
            return;
        if (fallbackLeft > 0) {
            --fallbackLeft;
            return;
        }
        paragraphOpen = true;
        std::vector<richtext::Run>& runs = paragraph.runs;
        // A new run starts only when the format differs from the last run's, so switching bold on
        // and off with no text between does not split a run.
        const bool sameFormat = !runs.empty() && runs.back().halfPoints == state.halfPoints
                                && runs.back().bold == state.bold && runs.back().italic == state.italic;
        if (!sameFormat)
            runs.push_back({"", state.halfPoints, state.bold, state.italic});
        runs.back().text += c;
    }

    void endParagraph()
    {
        if (state.hidden)
            return;
        // The next paragraph inherits indents, tab stops and bullet, as RTF keeps them until
        // "\pard". The copy must be made before the paragraph is moved away.
        richtext::Paragraph next = paragraph;
        next.runs.clear();
        document.paragraphs.push_back(std::move(paragraph));
        paragraph = std::move(next);
        paragraphOpen = false;
        fallbackLeft = 0;
    }

    // Drops indents, tab stops and bullet but keeps the text already collected, as "\pard" may
    // come in mid-paragraph. The paragraph then counts as open and is kept at the end of the input
    // even when it has no text.
    void resetParagraph()
    {
        richtext::Paragraph next;
        next.runs = std::move(paragraph.runs);
        paragraph = std::move(next);
        paragraphOpen = true;
    }

    // Further stops are ignored. As stops are copied into each following paragraph, an unlimited
    // list would multiply.
    static constexpr std::size_t maxTabStops = 32;

    // A view, so the bytes must outlive the parser; read() below finishes within one call.
    std::string_view in;
    std::size_t at = 0;
    int codePage;
    CharacterState state;
    // Open groups are kept here and not on the call stack, so deep nesting costs memory but no
    // recursion.
    std::vector<CharacterState> stack;
    richtext::Document document;
    richtext::Paragraph paragraph;
    bool paragraphOpen = false;
    int fallbackLeft = 0;
};

} // namespace

namespace rtf {

richtext::Document read(std::string_view bytes, int codePage)
{
    return RtfParser(bytes, codePage).parse();
}

} // namespace rtf
