#pragma once
// Reads a run of elements of one name in order without copying the text: a contents menu or a
// content list can be long, and cutting each element off a copy would cost its whole length
// every time.

#include "tagtext.h"

#include <optional>
#include <string_view>

// The value of the next element called name from position at on, and at moved past its end;
// nothing when no whole element is left.
inline std::optional<std::string_view> nextElement(std::string_view text, std::string_view name, std::size_t& at)
{
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    const std::size_t start = findMarker(text, open, at);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t valueStart = start + open.size();
    const std::size_t end = findMarker(text, close, valueStart);
    if (end == std::string_view::npos)
        return std::nullopt;
    at = end + close.size();
    return text.substr(valueStart, end - valueStart);
}
