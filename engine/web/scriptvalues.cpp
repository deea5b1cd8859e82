/*
 * Keeps values in a list and lets the list index between two separators stand for each in the
 * script. The first value held gets 0. putBack must be called on the object that made the markers,
 * as another object's list has other values under the same numbers.
 */
#include "scriptvalues.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char separator = '\x1f';

} // namespace

std::string ScriptValues::hold(std::string value)
{
    values.push_back(std::move(value));
    return separator + std::to_string(values.size() - 1) + separator;
}

std::string ScriptValues::putBack(std::string_view script) const
{
    std::string result;
    result.reserve(script.size());
    std::size_t at = 0;
    while (at < script.size()) {
        const std::size_t start = script.find(separator, at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = script.find(separator, start + 1);
        std::size_t index = 0;
        const char* digits = script.data() + start + 1;
        const char* digitsEnd = script.data() + (end == std::string_view::npos ? script.size() : end);
        const auto [stop, error] = std::from_chars(digits, digitsEnd, index);
        if (end == std::string_view::npos || digits == digitsEnd || error != std::errc() || stop != digitsEnd
            || index >= values.size()) {
            // Not a marker: copies only up to this separator and searches on right after it, so
            // the next separator can still open a real marker.
            result.append(script.substr(at, start + 1 - at));
            at = start + 1;
            continue;
        }
        result.append(script.substr(at, start - at)).append(values[index]);
        at = end + 1;
    }
    result.append(script.substr(std::min(at, script.size())));
    return result;
}
