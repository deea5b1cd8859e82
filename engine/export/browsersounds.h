#pragma once
// Sounds that web browsers cannot play. The exam program plays every sound kind a page may name,
// but Chromium and Firefox refuse some of them (media error 4: MPEG layer II, AIFF, ...), and a
// candidate taking the test in a browser would hear nothing, with no sign. The engine names them
// when it makes a web output; the author decides.

#include <string_view>

namespace browsersounds {

// Whether the file is a sound that Chromium and Firefox do not play: judged by what it holds
// where its first bytes say (a WAV file holding MPEG layer II is refused whatever its name),
// else by its kind.
bool isUnplayable(std::string_view path);

} // namespace browsersounds
