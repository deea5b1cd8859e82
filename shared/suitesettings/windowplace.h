#pragma once
// The stored place of a tool window ("InspectorPosition" and its kin): decimal numbers joined
// by "x" in one of four layouts, and the rules that keep a window on the screen or leave its
// place unset.

#include <optional>
#include <string>
#include <string_view>

namespace windowplace {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Screen {
    int width = 0, height = 0; // the primary screen, which the rules below measure by
    Rect available;            // the part of it windows may take (panels left out); empty: the whole screen
};

enum class Layout {
    LeftTopWidthHeight, // LxTxWxH
    LeftTopHeightWidth, // LxTxHxW (template chooser)
    LeftTopX,           // LxTx (colour window)
    LeftTop             // LxT
};

// The text the close handler writes for a window's place: the left, top, width and height of its
// client area (inside the frame the window manager draws), the same numbers the start gives back.
std::string text(const Rect& place, Layout layout);

// Where a window goes for a stored text, or nothing when the text leaves the window's place
// unset. Numbers are read from the front, each up to its "x" (the last one of a LxTxWxH, LxTxHxW
// or LxT text is the whole rest); a piece that is no number gives that number's default from
// defaults. A layout without a size keeps the size of current.
//
// Clamp (most windows): a negative left or top becomes 0, a left past the screen's width
// becomes width - 20, a top past its height height - 20; left, top, width and height are set.
// Inside (the others): left and top (and the template chooser's size) are set only when
// 0 < left < width and 0 < top < height; otherwise the place is unset.
// Positive: left and top are set only when both are at least 1; otherwise unset.
//
// Unset as well: a text shorter than 2 characters; a place of no width or height; a place off the
// available screen, where a window could not be reached: one that leaves no room above it for a
// title bar (titleRoom), or shows less than shownWidth of it across. A place that is usable but
// reaches past the available screen is moved (and made smaller) into it.
constexpr int titleRoom = 20, shownWidth = 100;
enum class Rule { Clamp, Inside, Positive };
std::optional<Rect> apply(std::string_view stored, Layout layout, Rule rule, const Rect& defaults,
                          const Rect& current, const Screen& screen);

// The last step of apply on its own: a place that can be reached, moved into the available screen,
// or nothing.
std::optional<Rect> usable(Rect place, const Screen& screen);

// Whether a tool window's stored place is taken back as it stands, to the pixel: the title bar a
// window manager draws above it (titleRoom, the thinnest one draws) lies on the available part of
// the screen, where the window can be taken and moved, and neither it nor the window meets the main
// window's bars (its menus and tool bars, with room for the main window's own title bar, as the
// main window may not be framed yet). The frame is not known before the window is on the screen: a
// place the close wrote comes back whatever height the window's present layout gives it.
bool keptAsStored(const Rect& place, const Rect& available, const Rect& bars);

} // namespace windowplace
