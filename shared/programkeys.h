#pragma once
// The registry keys of the suite under HKEY_CURRENT_USER that every windowed program creates at
// start, each with its default value: "Software\Orvandel", "...\All" and the program's own key.

#include "registry.h"

#include <string_view>

namespace programkeys {

inline constexpr const char* suite = "Software\\Orvandel";
inline constexpr const char* common = "Software\\Orvandel\\All";

// Creates each of the suite's key, the common key and programKey that does not exist yet, in this
// order, with its default value (programDefault for the program's key); an existing key is left
// as it is.
void ensureKeys(platform::Registry& registry, std::string_view programKey, std::string_view programDefault);

} // namespace programkeys
