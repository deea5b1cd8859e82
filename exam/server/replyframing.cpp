/*
 * Finds markers in bytes that arrive in pieces and reads two header fields that tell how a body is
 * sent. The field readers share one line-by-line lookup, in which the first line with the name
 * wins.
 */
#include "replyframing.h"

#include "textoperations.h"

#include <algorithm>
#include <limits>
#include <string>

namespace replyframing {

namespace {

// The value of the header line of that name (the name in any case), trimmed; nothing without one.
std::optional<std::string_view> headerValue(std::string_view headers, std::string_view name)
{
    while (!headers.empty()) {
        const std::size_t lineEnd = headers.find('\n');
        const std::string_view line = headers.substr(0, lineEnd);
        headers.remove_prefix(lineEnd == std::string_view::npos ? headers.size() : lineEnd + 1);
        const std::size_t colon = line.find(':');
        // Only the line's name is lowered, so name has to be passed in lower case. A status line
        // without a colon is passed over.
        if (colon != std::string_view::npos && lowerAscii(trimText(line.substr(0, colon))) == name)
            return trimText(line.substr(colon + 1));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> markerEnd(std::string_view marker, std::string_view before, std::string_view bytes)
{
    before = lastBytesBefore(marker, before);
    // The seam holds too few bytes of either side for a whole marker, so a match here crosses the
    // cut and ends before one found in bytes alone. For marker "abcd", before "xab" and bytes
    // "cdy", the match at 1 gives 1 + 4 - 3 = 2.
    const std::string seam = std::string(before).append(bytes.substr(0, std::min(bytes.size(), marker.size() - 1)));
    if (const std::size_t at = seam.find(marker); at != std::string::npos)
        return at + marker.size() - before.size();
    if (const std::size_t at = bytes.find(marker); at != std::string_view::npos)
        return at + marker.size();
    return std::nullopt;
}

std::string_view lastBytesBefore(std::string_view marker, std::string_view text)
{
    return text.substr(text.size() - std::min(text.size(), marker.size() - 1));
}

std::int64_t contentLength(std::string_view text)
{
    const std::optional<std::string_view> value = headerValue(text, "content-length");
    if (!value || value->empty())
        return 0;
    std::int64_t number = 0;
    for (const char c : *value) {
        // Checked before multiplying, so that ten times the number plus a 9 still fits. A sign, a
        // letter or too large a number gives 0, the same as no header.
        if (!isAsciiDigit(c) || number > (std::numeric_limits<std::int64_t>::max() - 9) / 10)
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool announcesChunks(std::string_view headers)
{
    const std::optional<std::string_view> value = headerValue(headers, "transfer-encoding");
    return value && lowerAscii(*value).find("chunked") != std::string::npos;
}

} // namespace replyframing
