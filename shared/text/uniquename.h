#pragma once
// Unique names for page objects and groups: the prefix and 11 base-62 digits made from the date
// stamp and a random number. No two calls in a process give the same name: a name given before
// (the same prefix, second and random number) takes the next number not given yet. Time and
// randomness come from platform::clock() and platform::randomSource().

#include <string>
#include <string_view>

std::string uniqueName(std::string_view prefix);
