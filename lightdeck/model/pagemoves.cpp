// Page references moved within a set and copied into another: the order of a set's pages is the
// order of its references.
#include "mainformmodel.h"

#include "questionlist.h"

#include <algorithm>

int MainFormModel::movePageRef(int from, int to)
{
    const int slot = currentSet;
    if (slot < 0)
        return -1;
    std::vector<std::string>& references = pageRefs[slot];
    const int firstEmpty = questionlist::firstEmpty(references);
    const int count = firstEmpty < 0 ? pageLimit : firstEmpty;
    // A reference moved behind an entry outside the list would drop out of the set.
    if (from < 0 || from >= count || to < -1 || to >= count || from == to)
        return -1;
    std::vector<int> order; // the old entries in their new order
    if (to == -1)
        order.push_back(from);
    for (int entry = 0; entry < count; ++entry) {
        if (entry != from)
            order.push_back(entry);
        if (entry == to)
            order.push_back(from);
    }
    std::vector<std::string> movedReferences(pageLimit);
    std::vector<int> movedChanges(pageLimit, 0);
    for (std::size_t place = 0; place < order.size(); ++place) {
        movedReferences[place] = std::move(references[order[place]]);
        movedChanges[place] = pageModified[slot][order[place]];
    }
    references = std::move(movedReferences);
    pageModified[slot] = std::move(movedChanges);
    const auto newPlace = [&order](int entry) {
        return static_cast<int>(std::find(order.begin(), order.end(), entry) - order.begin());
    };
    // The page being edited keeps its file and its changes under its new place.
    if (pageSet == slot && currentQuestion >= 0 && currentQuestion < count)
        currentQuestion = newPlace(currentQuestion);
    ++setModified[slot];
    return newPlace(from);
}

int MainFormModel::addPageRef(int slot, const std::string& reference)
{
    if (!holdsSet(slot))
        return -1;
    const int entry = questionlist::firstEmpty(pageRefs[slot]);
    if (entry >= 0)
        pageRefs[slot][entry] = reference;
    return entry;
}
