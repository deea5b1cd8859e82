#pragma once
// The page's side of the undo history numbers: the current step (1 for a new page), the newest
// step that redo can reach and the oldest that undo can reach (50 below the newest, at least 1).
// Whether the page has changes to save is the page's text's to say (PageDocument::modified), not
// the numbers'.

#include <algorithm>
#include <cstdint>

class HistoryNumbers {
public:
    // How far back undo reaches from the newest step.
    static constexpr std::int32_t undoReach = 50;

    std::int32_t current() const { return current_; }
    std::int32_t newest() const { return newest_; }
    std::int32_t oldest() const { return std::max<std::int32_t>(1, newest_ - undoReach); }

    // Opens step n: current becomes n when n is larger, and nothing beyond it stays reachable.
    // Returns the number the page was at before, which the objects' freeing rule needs.
    std::int32_t openStep(std::int32_t n);

    // True when the page can step to n (from the oldest to the newest number).
    bool reachable(std::int32_t n) const { return n >= oldest() && n <= newest_; }
    void stepTo(std::int32_t n) { current_ = n; }

    bool canUndo() const { return current_ > 1; }
    bool canRedo() const { return current_ < newest_; }

private:
    std::int32_t current_ = 1;
    std::int32_t newest_ = 1;
};
