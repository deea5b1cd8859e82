/*
 * Parses a remembered dialog position and accepts it only strictly inside the screen. Unreadable
 * numbers become 0, which the range check then rejects.
 */
#include "enginesettings.h"

#include "integertext.h"

namespace enginesettings {
namespace {

int numberOr0(std::string_view text)
{
    return readInt32(text).value_or(0);
}

} // namespace

std::optional<ScreenPlace> scormPlace(std::string_view text, int screenWidth, int screenHeight)
{
    if (text.size() <= 1)
        return std::nullopt;
    const auto x = text.find('x');
    // "120x80" gives left 120 and top 80; "120" alone gives top 0 and is refused.
    const ScreenPlace place{numberOr0(text.substr(0, x)),
                            x == std::string_view::npos ? 0 : numberOr0(text.substr(x + 1))};
    if (place.left <= 0 || place.top <= 0 || place.left >= screenWidth || place.top >= screenHeight)
        return std::nullopt;
    return place;
}

} // namespace enginesettings
