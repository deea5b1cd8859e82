#pragma once
// What the editor's find window searches (the open page windows), behind the window: the window
// keeps the text, the options and the histories; the scope keeps the hits, shows them and
// replaces.

#include <QRect>

#include <optional>
#include <string>

// The search as the window's controls stand when a step runs.
struct FindQuery {
    std::string text;       // searchText: lower-cased unless case counts
    bool matchCase = false;
    bool wholeWords = false;
    int which = 4;          // SearchWhich: 0 texts, 1 names, 2 results texts, 3 list entries, 4 all
    int extent = 0;         // SearchExtent: 0 the active page, 1 every open page, 2 the current list's pages
};

class FindScope {
public:
    virtual ~FindScope() = default;
    // A new search: the values holding the text are collected, and stepping starts before the first.
    virtual void collectHits(const FindQuery& query) = 0;
    // The last occurrence's highlight cleared, then the next occurrence shown; false once the last
    // hit is passed.
    virtual bool showNextHit(const FindQuery& query) = 0;
    // Whether Replace has a shown hit to work on.
    virtual bool replaceable() = 0;
    // The occurrence shown replaced by replacement, which the clipboard holds.
    virtual void replaceShown(const FindQuery& query, const std::string& replacement) = 0;
    // The shown occurrence's colour taken away again.
    virtual void clearHighlights() = 0;
    // The in-place editor a text's occurrence was shown in closed, its text taken into the text,
    // as a click elsewhere on the page does: the search came to its end, or the window closed.
    virtual void leaveShownEditor() = 0;
    // Where the occurrence shown last stands on the screen, which the find window leaves in sight.
    virtual std::optional<QRect> shownArea() const = 0;
    // Every occurrence in the chosen range replaced at once, the hits left as they are; the
    // number of replacements, or none when the range or the replacement was refused (the author
    // has been told).
    virtual std::optional<int> replaceAll(const FindQuery& query, const std::string& replacement) = 0;
};
