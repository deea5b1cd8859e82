#include "hundredths.h"

#include "integertext.h"
#include "textoperations.h"

#include <algorithm>

namespace {

// A whole mark as most pages store it ("2", "-1"): its hundredths without building a text. False
// for anything else, which the general reading below takes.
bool readWholeMark(std::string_view text, std::int32_t& hundredths)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Seven digits times a hundred still fit in 32 bits.
    if (digits.empty() || digits.size() > 7 || !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
        return false;
    std::int32_t whole = 0;
    for (const char c : digits)
        whole = whole * 10 + (c - '0');
    hundredths = (negative ? -whole : whole) * 100;
    return true;
}

} // namespace

std::int32_t hundredthsOf(std::string_view text)
{
    // Most answer slots hold no mark: a marked page reads hundreds of empty ones.
    if (text.empty())
        return 0;
    std::int32_t whole = 0;
    if (readWholeMark(text, whole))
        return whole;
    std::string kept;
    for (char c : text) {
        if (isAsciiDigit(c) || c == '.' || (c == '-' && kept.empty()))
            kept.push_back(c);
    }
    auto point = kept.find('.');
    if (point == std::string::npos) {
        point = kept.size();
        kept.push_back('.');
    }
    kept.resize(point + 3, '0');
    kept.erase(point, 1);
    return readInt32(kept).value_or(0);
}

std::string hundredthsText(std::int32_t count)
{
    const bool negative = count < 0;
    const std::int64_t magnitude = negative ? -static_cast<std::int64_t>(count) : count;
    std::string text = std::to_string(magnitude);
    if (text.size() < 2)
        text.insert(0, "0");
    text.insert(text.size() - 2, ".");
    if (text.front() == '.')
        text.insert(0, "0");
    if (negative)
        text.insert(0, "-");
    return text;
}

std::string hundredthsText64(std::int64_t count)
{
    const std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    const std::uint64_t cents = magnitude % 100;
    return (count < 0 ? "-" : "") + std::to_string(magnitude / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

std::string hundredthsShortText(std::int32_t count, int k)
{
    std::string text = hundredthsText(count);
    for (int i = 0; i < k && !text.empty() && text.back() == '0'; ++i)
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text.empty() ? "0" : text;
}
