#include "wholeelements.h"

#include "markerwalk.h"
#include "textoperations.h"

#include <cstdint>
#include <cstring>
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

// A page's every object is read through here: its run is kept from one text to the next, so that
// the lists grow once on a thread, not for each object.
Run& emptyRun()
{
    thread_local Run run;
    run.elements.clear();
    run.inner.clear();
    run.strayMarkers = 0;
    return run;
}

Run& elementsOf(std::string_view text)
{
    Run& run = emptyRun();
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

// The first element of each name in a run, in a table open-addressed by the name's hash, kept
// from one run to the next on a thread: an object's few dozen elements are read for every object
// of a page.
class FirstOfName {
public:
    explicit FirstOfName(const std::vector<Element>& elements) : elements(elements), table(tableOfThread())
    {
        std::size_t size = 64;
        while (size < 2 * elements.size())
            size *= 2;
        table.assign(size, none);
    }

    // The slot holding the first element of name, or the empty one where it belongs.
    std::size_t& slotOf(std::string_view name)
    {
        const std::size_t mask = table.size() - 1;
        for (std::size_t at = hashOf(name) & mask;; at = (at + 1) & mask) {
            if (table[at] == none || elements[table[at]].name == name)
                return table[at];
        }
    }

private:
    static std::vector<std::size_t>& tableOfThread()
    {
        thread_local std::vector<std::size_t> table;
        return table;
    }

    // A long name by its first and last eight characters and its length: hashing every character
    // would cost more than the rest of a look-up.
    static std::size_t hashOf(std::string_view name)
    {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (name.size() >= 8) {
            std::memcpy(&head, name.data(), sizeof head);
            std::memcpy(&tail, name.data() + name.size() - sizeof tail, sizeof tail);
        } else {
            for (const char c : name)
                head = head << 8 | static_cast<unsigned char>(c);
        }
        return static_cast<std::size_t>(((head * 0x9E3779B97F4A7C15ull) ^ tail ^ name.size()) * 0xC2B2AE3D27D4EB4Full >> 32);
    }

    const std::vector<Element>& elements;
    std::vector<std::size_t>& table;
};

// Marks the elements that are not whole: a name a second time, or a value holding an open marker
// of a name the run holds at that element or after it, where a look-up of that name would stop
// inside the value. Returns how many. A value may hold any other marker (a folder named
// "Quiz <7B>", a lone "</b>" or a cut list): a look-up of a name finds its open marker first and
// its close marker after that, and an element added later goes in front of the rest.
int markBroken(Run& run)
{
    FirstOfName first(run.elements);
    int broken = 0;
    for (std::size_t k = 0; k < run.elements.size(); ++k) {
        std::size_t& slot = first.slotOf(run.elements[k].name);
        if (slot == none) {
            slot = k;
        } else {
            run.elements[k].whole = false;
            ++broken;
        }
    }
    for (const InnerMarker& marker : run.inner) {
        if (marker.close)
            continue;
        const std::size_t k = marker.element;
        // The element a look-up of the name finds: the first of that name; none when the run lacks it.
        const std::size_t found = first.slotOf(marker.name);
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
    Run& run = elementsOf(text);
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
