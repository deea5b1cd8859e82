#pragma once
// Unique names for page objects and groups: the prefix and 11 base-62 digits made from the date
// stamp and a random number, so two names made in the same second differ unless the random
// numbers agree. Time and randomness come from platform::clock() and platform::randomSource().

#include <string>
#include <string_view>

std::string uniqueName(std::string_view prefix);
