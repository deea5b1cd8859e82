#include "propertyhistory.h"

PropertyHistory::PropertyHistory()
{
    historyPositions.fill(-1);
}

int PropertyHistory::slotFor(std::int32_t position) const
{
    for (int i = 0; i < slotCount; ++i) {
        if (historyPositions[i] == position)
            return i;
    }
    return -1;
}

void PropertyHistory::pushHistoryState(const std::string& props)
{
    nextHistoryPos = historyPos + 1;
    int slot = slotFor(historyPos);
    if (slot < 0) {
        // The free slots hold -1, so they are taken before the oldest entry.
        for (int i = 0; i < slotCount; ++i) {
            if (historyPositions[i] < historyPos && (slot < 0 || historyPositions[i] < historyPositions[slot]))
                slot = i;
        }
    }
    if (slot < 0)
        slot = slotCount - 1;
    historyTexts[slot] = props;
    historyPositions[slot] = historyPos;
}

void PropertyHistory::truncateHistory(bool keepCurrent)
{
    for (int i = 0; i < slotCount; ++i) {
        const std::int32_t position = historyPositions[i];
        if (position > historyPos || (position == historyPos && !keepCurrent)) {
            historyTexts[i].clear();
            historyPositions[i] = -1;
        }
    }
    if (exists)
        deletedAt = notDeleted;
}

bool PropertyHistory::takeTextOf(std::int32_t n, std::string& props)
{
    const int slot = slotFor(n);
    if (slot < 0)
        return false;
    std::swap(props, historyTexts[slot]);
    historyPositions[slot] = historyPos;
    return true;
}

bool PropertyHistory::outlivedHistory(std::int32_t openedFrom, std::int32_t newest) const
{
    if (deletedAt + reachableSteps < newest)
        return true;
    return !exists && createdAt > openedFrom;
}
