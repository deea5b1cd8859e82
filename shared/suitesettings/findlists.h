#pragma once
// The find and replacement histories that the editor and the simple set editor share
// ("FindStrings" and "ReplaceStrings" of "Software\Orvandel\All"): "<s>" entry "</s>" per entry,
// in list order.

#include <string>
#include <vector>

namespace findlists {

inline constexpr std::size_t capacity = 20;

// Up to 20 "s" elements from the front of a history, stopping at the first empty one; nothing
// from a text shorter than 2 characters.
std::vector<std::string> entries(const std::string& elements);

// A history: "<s>" entry "</s>" per entry; "" for none.
std::string text(const std::vector<std::string>& entries);

} // namespace findlists
