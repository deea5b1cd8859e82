#pragma once
// The order in which answer buttons (or drag items) were chosen in a page's preview, the newest
// first, that keeps the page's limit on how many may be chosen at once: choosing one more than
// the limit lets the oldest fall out, and the caller resets that one.

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename Object>
class SelectionOrder {
public:
    // capacity: the most places the order has (200 for buttons, 100 for drag items).
    explicit SelectionOrder(std::size_t capacity)
        : places(capacity, nullptr)
    {
    }

    // object chosen under the page's limit (below 1: no limit, nothing recorded; above the
    // capacity: the capacity). It moves to the front; the others of the first limit places keep
    // their order and close up; the object that no longer fits is returned for the caller to
    // reset, nullptr when none falls out.
    Object* choose(Object* object, int limit)
    {
        if (limit < 1)
            return nullptr;
        const std::size_t n = std::min(places.size(), static_cast<std::size_t>(limit));
        std::vector<Object*> kept;
        for (std::size_t i = 0; i < n; ++i) {
            if (places[i] && places[i] != object)
                kept.push_back(places[i]);
        }
        Object* fallsOut = kept.size() == n ? kept.back() : nullptr;
        if (fallsOut)
            kept.pop_back();
        std::fill(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(n), nullptr);
        places[0] = object;
        std::copy(kept.begin(), kept.end(), places.begin() + 1);
        return fallsOut;
    }

    // Every place holding object is emptied; the gaps close at the next choice.
    void forget(Object* object) { std::replace(places.begin(), places.end(), object, static_cast<Object*>(nullptr)); }

    void clear() { std::fill(places.begin(), places.end(), nullptr); }

    const std::vector<Object*>& order() const { return places; }

private:
    std::vector<Object*> places;
};
