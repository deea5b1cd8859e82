#include "wholeelements.h"

#include "markerwalk.h"
#include "textoperations.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t none = std::string_view::npos;

struct Element {
    std::string_view name;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool whole = true;
};

// A marker inside an element's value, by the element's place in the run.
struct InnerMarker {
    std::size_t element;
    std::string_view name;
    bool close;
};

struct Run {
    std::vector<Element> elements;
    std::vector<InnerMarker> inner;
    int strayMarkers = 0;
};

Run elementsOf(std::string_view text)
{
    Run run;
    std::size_t open = none;
    std::string_view name;
    markerwalk::forEachMarker(text, [&](std::size_t place, std::string_view body) {
        const bool close = !body.empty() && body.front() == '/';
        if (open == none) {
            if (close) {
                ++run.strayMarkers;
                return;
            }
            open = place;
            name = body;
        } else if (close && body.substr(1) == name) {
            run.elements.push_back({name, open, place + body.size() + 2});
            open = none;
        } else {
            run.inner.push_back({run.elements.size(), close ? body.substr(1) : body, close});
        }
    });
    // An element without its close marker runs to the end: nothing of it can be read.
    if (open != none)
        ++run.strayMarkers;
    return run;
}

// Marks the elements that are not whole: a name a second time, or a value holding an open marker
// of a name the run holds at that element or after it, where a look-up of that name would stop
// inside the value. Returns how many. A value may hold any other marker (a folder named
// "Quiz <7B>", a lone "</b>" or a cut list): a look-up of a name finds its open marker first and
// its close marker after that, and an element added later goes in front of the rest. The names
// are sorted, not hashed: an object's few dozen elements are read for every object of a page.
int markBroken(Run& run)
{
    std::vector<std::pair<std::string_view, std::size_t>> names;
    names.reserve(run.elements.size());
    for (std::size_t k = 0; k < run.elements.size(); ++k)
        names.emplace_back(run.elements[k].name, k);
    std::sort(names.begin(), names.end());
    int broken = 0;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i].first == names[i - 1].first) {
            run.elements[names[i].second].whole = false;
            ++broken;
        }
    }
    // The element a look-up of name finds: the first of that name; none when the run lacks it.
    const auto foundAt = [&names](std::string_view name) {
        const auto found = std::lower_bound(names.begin(), names.end(), name,
                                            [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
        return found != names.end() && found->first == name ? found->second : none;
    };
    for (const InnerMarker& marker : run.inner) {
        if (marker.close)
            continue;
        const std::size_t k = marker.element;
        const std::size_t found = foundAt(marker.name);
        if (found != none && found >= k && k < run.elements.size() && run.elements[k].whole) {
            run.elements[k].whole = false;
            ++broken;
        }
    }
    return broken;
}

bool holdsAngles(std::string_view text)
{
    return text.find_first_of("<>") != std::string_view::npos;
}

} // namespace

std::string wholeElements(std::string_view text, int& dropped)
{
    Run run = elementsOf(text);
    const int broken = markBroken(run);
    if (broken == 0 && run.strayMarkers == 0)
        return std::string(text);
    dropped += broken + run.strayMarkers;
    std::string kept;
    std::size_t at = 0;
    for (const Element& element : run.elements) {
        if (!element.whole)
            continue;
        const std::string_view between = text.substr(at, element.begin - at);
        if (!holdsAngles(between))
            kept.append(between);
        kept.append(text.substr(element.begin, element.end - element.begin));
        at = element.end;
    }
    if (const std::string_view rest = text.substr(at); !holdsAngles(rest))
        kept.append(rest);
    return kept;
}
