#pragma once
// The master style: the test style that lists and pages asking for the default style ("0") take.
// The suite keeps it as "MasterStyleName" under "Software\Orvandel\All"; a user who never picked
// one has the default style, in every program alike, so a bank made on a fresh machine is the bank
// made after picking that style.

#include "registry.h"

#include <string>

namespace masterstyle {

inline constexpr const char* defaultName = "Comic";
inline constexpr const char* valueName = "MasterStyleName";

// The master style's name from the open key "Software\Orvandel\All": the stored name (an empty
// one too: the user chose a style without text, so there is none), else defaultName when no name
// is stored as a string.
std::string readName(platform::Registry& registry);

} // namespace masterstyle
