#pragma once
// The page's side of the undo history numbers: the current step (1 for a new page), the newest
// step that redo can reach, the oldest that undo can reach (50 below the newest, at least 1) and
// the step at the last save. The page is modified while the current step is not the saved one,
// and from the moment the saved step leaves the history until the next save.

#include <algorithm>
#include <cstdint>

class HistoryNumbers {
public:
    // How far back undo reaches from the newest step.
    static constexpr std::int32_t undoReach = 50;

    std::int32_t current() const { return current_; }
    std::int32_t newest() const { return newest_; }
    std::int32_t oldest() const { return std::max<std::int32_t>(1, newest_ - undoReach); }
    std::int32_t saved() const { return saved_; }

    // Opens step n: current becomes n when n is larger, and nothing beyond it stays reachable.
    // A saved step among the steps cut off, or below the undo reach, is gone for good: the step
    // that takes its number holds other texts. Returns the number the page was at before, which
    // the objects' freeing rule needs.
    std::int32_t openStep(std::int32_t n);

    // True when the page can step to n (from the oldest to the newest number).
    bool reachable(std::int32_t n) const { return n >= oldest() && n <= newest_; }
    void stepTo(std::int32_t n) { current_ = n; }

    bool canUndo() const { return current_ > 1; }
    bool canRedo() const { return current_ < newest_; }

    void markSaved()
    {
        saved_ = current_;
        savedStepGone_ = false;
    }
    bool modified() const { return savedStepGone_ || saved_ != current_; }

private:
    std::int32_t current_ = 1;
    std::int32_t newest_ = 1;
    std::int32_t saved_ = 1;
    bool savedStepGone_ = false;
};
