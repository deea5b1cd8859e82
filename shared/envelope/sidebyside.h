#pragma once
// A pass over a long text in parts side by side: the text cut into a few parts, each a whole
// number of units long (a key's length, a group of base64), each taken by a thread of its own.
// A short text, where threads cost more than they save, is one part on the calling thread.

#include <cstddef>
#include <functional>

namespace sidebyside {

// From this length on a text is cut into parts, at most this many.
inline constexpr std::size_t partedFrom = std::size_t{1} << 20;
inline constexpr std::size_t mostParts = 4;

// Calls work(part, begin, end) for each part of [0, length), side by side, and returns once all
// are done; the parts are numbered from 0 in order. Returns how many parts there were.
std::size_t inParts(std::size_t length, std::size_t unit, const std::function<void(std::size_t, std::size_t, std::size_t)>& work);

} // namespace sidebyside
