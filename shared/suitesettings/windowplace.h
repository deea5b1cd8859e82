#pragma once
// The stored place of a tool window ("InspectorPosition" and its kin): decimal numbers joined
// by "x" in one of four layouts, and the rules that keep a window on the screen.

#include <string>
#include <string_view>

namespace windowplace {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Screen {
    int width = 0, height = 0;
};

enum class Layout {
    LeftTopWidthHeight, // LxTxWxH
    LeftTopHeightWidth, // LxTxHxW (template chooser)
    LeftTopX,           // LxTx (colour window)
    LeftTop             // LxT
};

// The text the close handler writes for a window's place.
std::string text(const Rect& place, Layout layout);

// Where a window goes for a stored text: a text shorter than 2 characters is ignored (the
// window keeps current). Numbers are read from the front, each up to its "x" (the last one of
// a LxTxWxH, LxTxHxW or LxT text is the whole rest); a piece that is no number gives that
// number's default from defaults.
//
// Clamp (most windows): a negative left or top becomes 0, a left past the screen's width
// becomes width - 20, a top past its height height - 20; left, top, width and height are set.
// Inside (the others): left and top (and the template chooser's size) are set only when
// 0 < left < width and 0 < top < height; otherwise the window keeps current.
// Positive: left and top are set only when both are at least 1, whatever the screen.
enum class Rule { Clamp, Inside, Positive };
Rect apply(std::string_view stored, Layout layout, Rule rule, const Rect& defaults, const Rect& current,
           const Screen& screen);

} // namespace windowplace
