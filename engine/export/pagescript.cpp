/*
 * Builds a one-line script that passes a page's name and text to ovPageArrived. Both go from the
 * code page to UTF-8, then are decoded one code point at a time, printable ASCII being copied and
 * the rest escaped.
 */
#include "pagescript.h"

#include "codepage.h"

#include <cstdint>

namespace pagescript {
namespace {

void appendEscape(std::string& out, std::uint32_t unit)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u";
    // Exactly four digits, highest first; bits above the low 16 would be lost, so callers split
    // larger code points.
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xf];
}

// The code point of the UTF-8 sequence at text[i]; i moves past it. iconv's output is valid.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&text](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[at])); };
    const std::uint32_t first = byte(i);
    const int more = first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : first >= 0xc0 ? 1 : 0;
    // The mask strips the length bits: e2 82 ac has more = 2, e2 & 0x0f gives 2, and the loop
    // reaches 0x20ac.
    std::uint32_t point = more == 0 ? first : first & (0x3f >> more);
    for (int n = 1; n <= more && i + n < text.size(); ++n)
        point = (point << 6) | (byte(i + n) & 0x3f);
    i += more + 1;
    return point;
}

// A JavaScript string literal in single quotes of UTF-8 text, in ASCII.
std::string literal(std::string_view utf8)
{
    std::string out = "'";
    out.reserve(utf8.size() + utf8.size() / 8 + 2);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t point = nextCodePoint(utf8, i);
        // Must precede the printable range, which would copy a quote raw and end the literal
        // early.
        if (point == '\'' || point == '\\')
            out += {'\\', static_cast<char>(point)};
        else if (point == '\r')
            out += "\\r";
        else if (point == '\n')
            out += "\\n";
        else if (point >= 0x20 && point < 0x7f)
            out += static_cast<char>(point);
        else if (point < 0x10000)
            appendEscape(out, point);
        else {
            appendEscape(out, 0xd800 + ((point - 0x10000) >> 10));
            appendEscape(out, 0xdc00 + ((point - 0x10000) & 0x3ff));
        }
    }
    return out + "'";
}

} // namespace

std::string fileName(std::string_view page)
{
    return std::string(page) + ".js";
}

std::string form(std::string_view page, std::string_view html)
{
    return "ovPageArrived(" + literal(codepage::toUtf8(page)) + ", " + literal(codepage::toUtf8(html)) + ");\n";
}

} // namespace pagescript
