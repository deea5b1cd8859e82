/*
 * Byte-wise text helpers that use no locale: they trim, lower, strip, replace and sum, and keep no
 * state between calls.
 */
#include "textoperations.h"

std::string_view trimText(std::string_view text)
{
    // Without the unsigned cast, bytes above 127 would be negative where char is signed and would
    // be trimmed as blanks.
    const auto isBlankOrControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string stripChars(std::string_view text, std::string_view chars)
{
    // Most texts (answer slots, menu items) lose no character and are only trimmed.
    const auto stripped = [&](std::size_t at) {
        const char c = text[at];
        return c == '"' || chars.find(c) != std::string_view::npos || (c == ' ' && at > 0 && text[at - 1] == ' ');
    };
    std::size_t at = 0;
    while (at < text.size() && !stripped(at))
        ++at;
    if (at == text.size())
        return std::string(trimText(text));
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c == '"' || chars.find(c) != std::string_view::npos)
            continue;
        // The comparison is with the last kept character, so blanks that meet once a character
        // between them is dropped also become one.
        if (c == ' ' && !kept.empty() && kept.back() == ' ')
            continue;
        kept.push_back(c);
    }
    return std::string(trimText(kept));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty from would be found at the same place again and again, and the loop below would not
    // end.
    if (from.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text.substr(start, found - start)).append(to);
        // The search goes on behind the match in the source, so inserted text is not searched:
        // "aaa" with "aa" replaced by "a" gives "aa".
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

std::int32_t charCodeSum(std::string_view text)
{
    std::uint32_t sum = 0;
    for (char c : text)
        sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    // Bytes count as signed, so 0xE9 adds -23; the unsigned sum makes wrapping well defined.
    return static_cast<std::int32_t>(sum);
}
