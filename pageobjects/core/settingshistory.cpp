/*
 * Keeps settings texts in a fixed set of entries, where the label, not the position, tells which
 * step a text belongs to. Storing fills an entry, restoring exchanges its text with the caller's,
 * and dropping frees it for reuse.
 */
#include "settingshistory.h"

#include <algorithm>
#include <utility>

SettingsHistory::SettingsHistory()
{
    labels.fill(-1);
}

void SettingsHistory::store(std::int32_t k, const std::string& settings)
{
    int entry = -1;
    for (int i = 0; i < entryCount && entry < 0; ++i)
        if (labels[i] == k)
            entry = i;
    if (entry < 0) {
        // A free entry's -1 is below any step from 0 up, so free entries go first. With labels 3
        // to 52 filling the table, step 53 replaces 3.
        for (int i = 0; i < entryCount; ++i)
            if (labels[i] < k && (entry < 0 || labels[i] < labels[entry]))
                entry = i;
    }
    if (entry < 0)
        entry = entryCount - 1;
    texts[entry] = settings;
    labels[entry] = k;
}

bool SettingsHistory::holds(std::int32_t k) const
{
    return std::ranges::find(labels, k) != labels.end();
}

bool SettingsHistory::restore(std::int32_t current, std::int32_t left, std::string& settings)
{
    for (int i = 0; i < entryCount; ++i) {
        if (labels[i] == current) {
            std::swap(settings, texts[i]);
            // The entry now holds the text of the step just left, so the way back finds it: going
            // from 7 to 4 relabels entry 4 as 7.
            labels[i] = left;
            return true;
        }
    }
    return false;
}

void SettingsHistory::dropAfter(std::int32_t openedFrom)
{
    for (int i = 0; i < entryCount; ++i) {
        if (labels[i] > openedFrom) {
            texts[i].clear();
            labels[i] = -1;
        }
    }
}
