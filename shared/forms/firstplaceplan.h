#pragma once
// Whether the tool windows still to open can all be given first places together: where a screen
// is nearly full, a window placed with no thought for those to come can leave them only places over
// each other. Screen coordinates; no window is touched.

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

struct PlanRoom {
    QRect screen;                        // every frame inside
    std::vector<QRect> keepClear = {};   // never met (the menus, buttons in sight)
    std::vector<QRect> windows = {};     // frames there, each covered by at most a fifth
    std::vector<QRect> opensLater = {};  // frames of windows that will open over the planned ones (also in windows)
    std::vector<QRect> controls = {};    // covered as little as can be (the other windows' controls)
};

struct PlannedWindow {
    QSize frame;
    std::vector<QRect> buttons = {};   // from the frame's top left corner: none under a window of opensLater
    std::vector<QRect> controls = {};  // from the frame's top left corner: under the other planned windows as little as can be
};

// How far planned frames may meet, from the strictest: clear of every control, each over at most a
// fifth of another; clear of every control, each over at most a third of another (the controls in
// sight matter more than the windows' overlap); over the least of the controls, at most a fifth.
enum class Overlap { clearFifth, clearThird, fewestFifth };

// The part of another window a frame may cover under the rule: 3 for a third, 5 for a fifth.
constexpr int partCovered(Overlap rule)
{
    return rule == Overlap::clearThird ? 3 : 5;
}

// Whether frames planned under the rule lie over no control.
constexpr bool controlsKeptClear(Overlap rule)
{
    return rule != Overlap::fewestFifth;
}

// The loosest rule that keeps every control clear: a place kept from a plan covers no more of
// another window than it lets.
constexpr Overlap loosestClear = Overlap::clearThird;

struct Plan {
    std::vector<QRect> frames;
    Overlap kept;  // the strictest rule the frames keep
};

// Frames for the windows given (in their order), on the screen, clear of keepClear, none covering
// more of another window's frame or of its own (the smaller's, as coversMoreThan counts) than the
// rule lets, and none with a button under a window that opens later or under another of the
// windows; nothing when no such frames were found. The rules are tried from the strictest to
// loosest. A window whose buttons are known is placed first, then the larger before the smaller (by
// area, else by height, else by width), each where its frame fills a corner best, then lies over
// the least of the controls (the room's and the other planned windows', and theirs over its own),
// trying the next spots where the windows after it find none (a bounded search: it runs as a
// window opens).
std::optional<Plan> planFirstPlaces(const PlanRoom& room, const std::vector<PlannedWindow>& windows,
                                    Overlap loosest = Overlap::fewestFifth);
