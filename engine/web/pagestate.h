#pragma once
// The values of the one page being written: what the sections cut from, append to and share.

#include <array>
#include <functional>
#include <string>
#include <string_view>

// A feedback box of the page: its name and id (objects name their box by either), the suffix
// that names its div, frame and page file, and the HTML of its own page.
struct FeedbackSlot {
    std::string name, id, suffix, html;
    bool inUse() const { return !name.empty(); }
};

struct PageState {
    static constexpr std::size_t feedbackSlotCount = 20;

    int pass = 0;       // 0 pre-test page (file p k.htm), 1 question page (q k.htm)
    int pageNumber = 0; // k, from 0 in each pass
    std::string pageText;     // the page's tag text; each section cuts its blocks out of it
    std::string pageSettings; // the page's qSettings block
    std::string pageHead;     // the head; at the page's end the whole page
    std::string pageBody;     // the body; every section appends its markup
    std::string animationList;
    int markedElementCount = 0; // marked answer elements of a question page
    int currentLayer = 0;       // of the layer passes: 9 down to 0
    std::string putBackText;    // blocks of other layers, back into pageText after each pass
    bool defaultStartTest = true; // a pre-test page gets the default start-test image
    std::array<FeedbackSlot, feedbackSlotCount> feedbackSlots;

    bool isQuestionPage() const { return pass == 1; }
    // The z-index of what the current layer pass writes: layer 0 lies on top.
    int layerZIndex() const { return 10 - currentLayer; }
    // The slot in use whose box an object's feedback value names; nullptr when none does.
    FeedbackSlot* slotOf(std::string_view feedback);
    // Cuts the blocks of a kind ("ovShape") out of pageText one after another and hands each to
    // each: at most limit, ending at the first shorter than 5 characters (which is cut too).
    void cutBlocks(std::string_view kind, int limit, const std::function<void(const std::string& block)>& each);
    // An object's markup: on the page when its feedback value is "0", else on the page of its
    // feedback box; dropped when no box of the page has that name or id.
    void place(std::string_view feedback, std::string_view markup);
};
