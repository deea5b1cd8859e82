#include "browsersounds.h"

#include "codepage.h"
#include "paths.h"

#include <algorithm>
#include <array>

namespace browsersounds {

namespace {

// The sound kinds a page may bring into an output (publishablemedia.cpp) that neither browser
// plays; both play MP3, WAV (PCM), Ogg Vorbis and AAC.
constexpr std::array<std::string_view, 7> unplayableKinds{".mp2", ".aif", ".aiff", ".au", ".wma", ".mid", ".midi"};

} // namespace

bool isUnplayable(std::string_view path)
{
    return std::ranges::find(unplayableKinds, codepage::lowerCase(paths::extension(path))) != unplayableKinds.end();
}

} // namespace browsersounds
