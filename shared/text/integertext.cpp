/*
 * Reads whole numbers strictly: readInt32 takes off blanks, sign and hexadecimal prefix in that
 * order, readDigits must then accept the entire rest, and the base decides how the magnitude is
 * fitted into 32 bits.
 */
#include "integertext.h"

#include <algorithm>

namespace {

std::optional<std::uint64_t> readDigits(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + d;
        // Testing after each digit keeps value far below the 64-bit limit, however long the text
        // is.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> readInt32(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    auto magnitude = readDigits(text, base);
    if (!magnitude)
        return std::nullopt;
    if (base == 16) {
        // Negating in unsigned arithmetic wraps without overflow: "-$1" becomes 0xFFFFFFFF, which
        // is -1.
        auto bits = static_cast<std::uint32_t>(*magnitude);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    // The magnitude can reach 4294967295, so the sign is applied in 64 bits. This lets
    // "-2147483648" through while "2147483648" is refused.
    std::int64_t value = negative ? -static_cast<std::int64_t>(*magnitude)
                                  : static_cast<std::int64_t>(*magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t clampToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
