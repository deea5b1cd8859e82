#pragma once
// The page's order of chosen answers under its numSelections limit (drag items placed on targets,
// select buttons chosen): newest first, keeping the n most recent; the one that falls out as the
// n+1-th must be reset by the caller. With n below 1 there is no order and no limit.

#include <algorithm>
#include <vector>

// Puts item at the front of order and gives back the entry that falls out, or nullptr. limit is
// the page's numSelections, capacity the most places the order may have.
template <typename T>
T* placeInOrder(std::vector<T*>& order, T* item, int limit, int capacity)
{
    if (limit < 1)
        return nullptr;
    const auto places = static_cast<std::size_t>(std::min(limit, capacity));
    if (order.size() > places)
        order.resize(places);
    std::erase(order, item);
    T* fallen = nullptr;
    if (order.size() == places) {
        fallen = order.back();
        order.pop_back();
    }
    order.insert(order.begin(), item);
    return fallen;
}
