#pragma once
// The page's side of the undo history numbers: the current step (1 for a new page) and the
// newest step that redo can reach.

#include <cstdint>

class HistoryNumbers {
public:
    std::int32_t current() const { return current_; }
    std::int32_t newest() const { return newest_; }

    // Opens step n: current becomes n when n is larger, and nothing beyond it stays reachable.
    // Returns the number the page was at before, which the objects' freeing rule needs.
    std::int32_t openStep(std::int32_t n);

    // True when the page can step to n (from 1 to the newest number).
    bool reachable(std::int32_t n) const { return n >= 1 && n <= newest_; }
    void stepTo(std::int32_t n) { current_ = n; }

    bool canUndo() const { return current_ > 1; }
    bool canRedo() const { return current_ < newest_; }

private:
    std::int32_t current_ = 1;
    std::int32_t newest_ = 1;
};
