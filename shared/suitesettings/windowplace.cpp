#include "windowplace.h"

#include "integertext.h"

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
        const std::string_view piece = wholeRest ? rest : x == std::string_view::npos ? std::string_view() : rest.substr(0, x);
        const auto isNumber = !piece.empty() && piece.find_first_not_of("-0123456789") == std::string_view::npos;
        const std::optional<int> value = isNumber ? readInt32(piece) : std::nullopt;
        result.push_back(value.value_or(defaults[i]));
        if (!wholeRest && x != std::string_view::npos)
            rest = rest.substr(x + 1);
    }
    return result;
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

Rect apply(std::string_view stored, Layout layout, Rule rule, const Rect& defaults, const Rect& current,
           const Screen& screen)
{
    if (stored.size() < 2)
        return current;
    const bool heightFirst = layout == Layout::LeftTopHeightWidth;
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
    if (rule == Rule::Inside) {
        const bool inside = place.left > 0 && place.left < screen.width && place.top > 0 && place.top < screen.height;
        return inside ? place : current;
    }
    if (rule == Rule::Positive)
        return place.left > 0 && place.top > 0 ? place : current;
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

} // namespace windowplace
