#pragma once
// The suite's registry keys under HKEY_CURRENT_USER that every program shares, and their
// creation with a default value at start.

#include "registry.h"

#include <initializer_list>

namespace registrykeys {

inline constexpr const char* suite = "Software\\Orvandel";
inline constexpr const char* common = "Software\\Orvandel\\All";

struct KeyWithDefault {
    const char* path;
    const char* defaultValue;
};

// Creates each key that does not exist yet and gives it its default value; an existing key is
// left as it is.
void ensureKeys(platform::Registry& registry, std::initializer_list<KeyWithDefault> keys);

} // namespace registrykeys
