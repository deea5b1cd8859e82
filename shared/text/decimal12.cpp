/*
 * Scales decimal text to counts of 10^-12 by moving digits inside a string, so no floating-point
 * rounding enters; parseNumberRange finds the separator and leaves each side to parseDecimal12.
 */
#include "decimal12.h"

#include "textoperations.h"

#include <charconv>
#include <string>

namespace {

constexpr std::size_t maxKeptCharacters = 18;
constexpr std::size_t decimals = 12;
constexpr int maxLeadingZerosRemoved = 19;

// Leading "0"s removed, at most 19 of them, never leaving less than "0".
void removeLeadingZeros(std::string& text)
{
    std::size_t count = 0;
    while (count < maxLeadingZerosRemoved && count < text.size() && text[count] == '0'
           && text.size() - count > 1)
        ++count;
    text.erase(0, count);
}

} // namespace

std::int64_t parseDecimal12(std::string_view text)
{
    if (text.empty())
        return decimal12None;
    std::string source(text);
    // Zero padding goes first so that it does not use up the 18 characters allowed below, which
    // include the sign and the point.
    removeLeadingZeros(source);

    std::string kept;
    for (char c : source) {
        if (isAsciiDigit(c) || (c == '-' && kept.empty()) || (c == '.' && kept.find('.') == std::string::npos))
            kept.push_back(c);
        if (kept.size() > maxKeptCharacters)
            return decimal12None;
    }

    auto point = kept.find('.');
    if (point == std::string::npos) {
        point = kept.size();
        kept.push_back('.');
    }
    // Resizing pads or cuts to twelve decimals, and erasing the point then scales the number:
    // "1.5" becomes "1.500000000000", then "1500000000000".
    kept.resize(point + 1 + decimals, '0');
    kept.erase(point, 1);
    removeLeadingZeros(kept);

    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    // Eighteen whole digits grow to thirty here, so a number that passed the length test can still
    // exceed 64 bits.
    if (error != std::errc() || end != kept.data() + kept.size())
        return decimal12None;
    return value;
}

bool parseNumberRange(std::string_view text, std::int64_t& low, std::int64_t& high)
{
    low = decimal12None;
    high = decimal12None;
    std::string compact;
    for (char c : text) {
        if (c != ' ')
            compact.push_back(c);
    }
    // Starting after a leading "-" keeps it as a sign: "-5-10" splits into -5 and 10, and "5--3"
    // into 5 and -3.
    const auto separator = compact.find('-', compact.starts_with('-') ? 1 : 0);
    if (separator == std::string::npos) {
        low = parseDecimal12(text);
        return false;
    }
    low = parseDecimal12(std::string_view(compact).substr(0, separator));
    high = parseDecimal12(std::string_view(compact).substr(separator + 1));
    return low != decimal12None && high != decimal12None;
}
