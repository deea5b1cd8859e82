#pragma once
// The registry keys and values the engine reads and writes (HKEY_CURRENT_USER unless said).

#include "enginejobs.h"
#include "registry.h"
#include "registrykeys.h"

namespace enginekeys {

using registrykeys::common;
using registrykeys::suite;
inline constexpr const char* engine = enginejobs::engineKey;
inline constexpr const char* engineVersion = "Software\\Orvandel\\All\\Engine Version";
inline constexpr const char* examVersion = "Software\\Orvandel\\All\\Exam Version";

// Creates each of "Software\Orvandel", "...\All" and "...\Engine" that does not exist yet, with
// its default value.
void ensureKeys(platform::Registry& registry);

} // namespace enginekeys
