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

// Whether a marker's name could be an element's: prose keeps its angle brackets ("if a<b and
// c>d"), and what stands between them there holds a blank.
bool isElementName(std::string_view name)
{
    return !name.empty() && std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// The elements whose value holds a marker of an element name that pairs with none inside it: a
// close marker without its open, or an open one never closed. A value may hold a list of whole
// elements; a lone marker is a cut remnant, and once the reader or a save adds an element of its
// name in front ("id", "userAnswer"), the value would hold a marker of a name the run holds and be
// left out at the next read.
std::vector<std::size_t> withUnpairedInnerMarkers(const std::vector<InnerMarker>& inner)
{
    std::vector<std::size_t> unpaired;
    std::vector<std::string_view> open;
    bool strayClose = false;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const InnerMarker& marker = inner[i];
        if (isElementName(marker.name)) {
            if (!marker.close)
                open.push_back(marker.name);
            else if (!open.empty() && open.back() == marker.name)
                open.pop_back();
            else
                strayClose = true;
        }
        if (i + 1 == inner.size() || inner[i + 1].element != marker.element) {
            if (strayClose || !open.empty())
                unpaired.push_back(marker.element);
            open.clear();
            strayClose = false;
        }
    }
    return unpaired;
}

// Marks the elements that are not whole: a name a second time, or a value holding a marker of a
// name the run holds. Returns how many. The names are sorted, not hashed: an object's few dozen
// elements are read for every object of a page.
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
    const auto held = [&names](std::string_view name) {
        const auto found = std::lower_bound(names.begin(), names.end(), name,
                                            [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
        return found != names.end() && found->first == name;
    };
    const auto breakElement = [&run, &broken](std::size_t k) {
        if (k < run.elements.size() && run.elements[k].whole) {
            run.elements[k].whole = false;
            ++broken;
        }
    };
    for (const InnerMarker& marker : run.inner)
        if (held(marker.name))
            breakElement(marker.element);
    for (const std::size_t k : withUnpairedInnerMarkers(run.inner))
        breakElement(k);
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
