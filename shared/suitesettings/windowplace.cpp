/*
 * Turns a window's place into stored text and back. Reading takes three steps: the text is split
 * into numbers, with defaults for unusable pieces; the rule corrects or rejects the left and top;
 * and the result must be reachable on the available screen, where it is moved and shrunk to fit.
 * Either of the last two steps can leave the place unset. A separate test decides whether a stored
 * place can be kept unchanged beside the main window's bars.
 */
#include "windowplace.h"

#include "integertext.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace windowplace {
namespace {

int count(Layout layout)
{
    return layout == Layout::LeftTopWidthHeight || layout == Layout::LeftTopHeightWidth ? 4 : 2;
}

// The numbers of stored, each falling back to its default.
std::vector<int> numbers(std::string_view stored, Layout layout, const std::vector<int>& defaults)
{
    std::vector<int> result;
    std::string_view rest = stored;
    const int n = count(layout);
    for (int i = 0; i < n; ++i) {
        // The last number of these layouts is the whole rest; the colour window's ends at its "x".
        const bool wholeRest = i == n - 1 && layout != Layout::LeftTopX;
        // Without its "x" a piece is empty and nothing is taken from the rest.
        const auto x = rest.find('x');
        // "10x20" read as LeftTop gives 10 and 20. Read as LeftTopX it gives 10 and the default
        // top, since the 20 has no "x" after it.
        const std::string_view piece = wholeRest ? rest : x == std::string_view::npos ? std::string_view() : rest.substr(0, x);
        // Lets only digits and minus signs through to readInt32. A piece such as "1-2" passes
        // here, and the default steps in if no value comes back.
        const auto isNumber = !piece.empty() && piece.find_first_not_of("-0123456789") == std::string_view::npos;
        const std::optional<int> value = isNumber ? readInt32(piece) : std::nullopt;
        result.push_back(value.value_or(defaults[i]));
        if (!wholeRest && x != std::string_view::npos)
            rest = rest.substr(x + 1);
    }
    return result;
}

// The rule of the layout and the window: the place it gives, or nothing where it ignores the text.
std::optional<Rect> ruled(Rect place, Rule rule, const Screen& screen)
{
    if (rule == Rule::Inside) {
        // Both ends are excluded, so a text with left 0 or top 0 gives no place under this rule.
        const bool inside = place.left > 0 && place.left < screen.width && place.top > 0 && place.top < screen.height;
        return inside ? std::optional(place) : std::nullopt;
    }
    if (rule == Rule::Positive)
        return place.left > 0 && place.top > 0 ? std::optional(place) : std::nullopt;
    if (place.left < 0)
        place.left = 0;
    if (place.top < 0)
        place.top = 0;
    if (place.left > screen.width)
        place.left = screen.width - 20;
    if (place.top > screen.height)
        place.top = screen.height - 20;
    return place;
}

// The place where a window can be reached, moved into the available area; nothing where it cannot.
// Stored numbers may be as large as an int holds: sums are taken in 64 bits.
std::optional<Rect> reachable(Rect place, const Rect& area)
{
    if (place.width <= 0 || place.height <= 0)
        return std::nullopt;
    const std::int64_t left = place.left, top = place.top, width = place.width;
    const std::int64_t right = std::int64_t{area.left} + area.width, bottom = std::int64_t{area.top} + area.height;
    // A window narrower than shownWidth must lie wholly across the area, as shown is then its own
    // width.
    const std::int64_t shown = std::min<std::int64_t>(width, shownWidth);
    // In an area from 0 to 1080 this admits tops from 20 to 1060. It also means the area is at
    // least 40 high, so the height limited below stays above 0.
    const bool titleOnScreen = top - titleRoom >= area.top && top + titleRoom <= bottom;
    const bool shownAcross = left + width >= area.left + shown && left + shown <= right;
    if (!titleOnScreen || !shownAcross)
        return std::nullopt;
    // Sizes shrink before the place is moved, otherwise std::clamp could get a lower bound above
    // its upper one. In an area 1920 wide from 0, a window 400 wide at left 1800 moves to 1520.
    place.width = std::min(place.width, area.width);
    place.height = std::min(place.height, area.height - titleRoom);
    place.left = std::clamp(place.left, area.left, area.left + area.width - place.width);
    place.top = std::clamp(place.top, area.top + titleRoom, area.top + area.height - place.height);
    return place;
}

} // namespace

std::string text(const Rect& place, Layout layout)
{
    const std::string l = std::to_string(place.left), t = std::to_string(place.top);
    switch (layout) {
    case Layout::LeftTopWidthHeight:
        return l + "x" + t + "x" + std::to_string(place.width) + "x" + std::to_string(place.height);
    case Layout::LeftTopHeightWidth:
        return l + "x" + t + "x" + std::to_string(place.height) + "x" + std::to_string(place.width);
    case Layout::LeftTopX:
        return l + "x" + t + "x";
    case Layout::LeftTop:
        return l + "x" + t;
    }
    return {};
}

std::optional<Rect> apply(std::string_view stored, Layout layout, Rule rule, const Rect& defaults, const Rect& current,
                          const Screen& screen)
{
    if (stored.size() < 2)
        return std::nullopt;
    const bool heightFirst = layout == Layout::LeftTopHeightWidth;
    // The defaults are put in the order of the stored numbers, since each piece falls back by its
    // position.
    const std::vector<int> got = numbers(stored, layout,
                                         {defaults.left, defaults.top, heightFirst ? defaults.height : defaults.width,
                                          heightFirst ? defaults.width : defaults.height});
    Rect place = current;
    place.left = got[0];
    place.top = got[1];
    if (count(layout) == 4) {
        place.width = heightFirst ? got[3] : got[2];
        place.height = heightFirst ? got[2] : got[3];
    }
    const std::optional<Rect> ruledPlace = ruled(place, rule, screen);
    return ruledPlace ? usable(*ruledPlace, screen) : std::nullopt;
}

std::optional<Rect> usable(Rect place, const Screen& screen)
{
    const bool wholeScreen = screen.available.width <= 0 || screen.available.height <= 0;
    return reachable(place, wholeScreen ? Rect{0, 0, screen.width, screen.height} : screen.available);
}

bool keptAsStored(const Rect& place, const Rect& available, const Rect& bars)
{
    const int right = place.left + place.width, bottom = place.top + place.height, titleTop = place.top - titleRoom;
    const bool titleBarShown = place.width > 0 && titleTop >= available.top && place.left >= available.left
                               && right <= available.left + available.width
                               && place.top <= available.top + available.height;
    // Strict comparisons let edges touch: with bars 60 high from 0, a window below them is kept at
    // top 80, where its title bar starts at 60, and refused at 79. Empty bars meet nothing.
    const bool meetsBars = place.width > 0 && bars.width > 0 && bars.height > 0 && place.left < bars.left + bars.width
                           && bars.left < right && titleTop < bars.top + bars.height && bars.top < bottom;
    return titleBarShown && !meetsBars;
}

} // namespace windowplace
