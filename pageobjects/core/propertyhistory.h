#pragma once
// An object's place in its page's undo history: the step at which it came into being, the step
// at which it was deleted, and the property texts it had at earlier steps, in 50 slots.
//
// The page numbers its steps from 1. Before a change the object stores its text under the page's
// current number (pushHistoryState) and the change opens the next number; stepping the page to
// a number swaps in the text stored for it. The object exists at step n exactly when
// createdAt <= n < deletedAt.

#include <array>
#include <cstdint>
#include <string>

class PropertyHistory {
public:
    static constexpr int slotCount = 50;
    static constexpr std::int32_t notDeleted = 32000;
    // A deleted object can be brought back by undo for this many steps; then the page frees it.
    static constexpr std::int32_t reachableSteps = 51;

    PropertyHistory();

    bool exists = true;
    std::int32_t createdAt = -1;
    std::int32_t deletedAt = notDeleted;
    // The page's current step number as last given to the object.
    std::int32_t historyPos = 0;
    // historyPos + 1 after a snapshot: the number of the step the change opens; 0 while the action
    // under way stored nothing.
    std::int32_t nextHistoryPos = 0;
    std::array<std::string, slotCount> historyTexts;
    std::array<std::int32_t, slotCount> historyPositions; // -1: free

    bool existsAt(std::int32_t n) const { return createdAt <= n && n < deletedAt; }

    // Stores props under historyPos, in the slot already holding that number, else the free or
    // oldest slot; opens nextHistoryPos.
    void pushHistoryState(const std::string& props);

    // True while the object's own snapshot is the one for the step being opened.
    bool tookSnapshotForNextStep() const { return nextHistoryPos == historyPos + 1; }
    // True when the object stored its text before step n, which its change opened, in the action
    // under way.
    bool storedFor(std::int32_t n) const { return nextHistoryPos == n && historyPos + 1 == n; }
    // An action starts at the page's step current: nothing is stored for the step it opens yet.
    void startAction(std::int32_t current)
    {
        historyPos = current;
        nextHistoryPos = 0;
    }

    // Drops what a new step makes unreachable: entries after historyPos, and the entry at
    // historyPos unless keepCurrent (the object is being changed in the new step). A deletion
    // that was undone can no longer be redone.
    void truncateHistory(bool keepCurrent);

    // Swaps in the text stored for step n, keeping the current one under historyPos. False when
    // nothing is stored for n (the object did not change there).
    bool takeTextOf(std::int32_t n, std::string& props);
    // True when a text is stored for step n.
    bool holdsTextOf(std::int32_t n) const { return slotFor(n) >= 0; }

    // True when the page, opening a step from number openedFrom with newest reachable number
    // newest, should free the object: deleted too long ago to come back, or created only in a
    // branch of undone steps that the new step discards.
    bool outlivedHistory(std::int32_t openedFrom, std::int32_t newest) const;

private:
    int slotFor(std::int32_t position) const;
};
