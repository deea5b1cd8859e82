#pragma once
// How the editor reads the pointer on an object's box: a press in the right edge zone (10 pixels
// wide) or the bottom zone (7 pixels high) resizes, anywhere else it moves; and how a dragged
// position or size snaps down to the page's grid.

#include <optional>
#include <string_view>
#include <utility>

namespace editzones {

// What a drag on an object does (the object's dragMode).
constexpr int none = 0;
constexpr int move = 1;
constexpr int width = 2;
constexpr int height = 3;
constexpr int widthAndHeight = 4;

constexpr int rightZone = 10;
constexpr int bottomZone = 7;
// A mouse resize takes a new width or height only above this.
constexpr int smallestSize = 20;

// The drag a press at (x, y) inside a box of width × height starts.
int dragModeAt(int x, int y, int width, int height);

// The key words of the arrow keys ("arrowLeft", "arrowRight", "arrowUp", "arrowDown") that move
// the selection and, on release, store the move.
bool isArrowWord(std::string_view word);

// value rounded toward zero to a multiple of step when snapping is on and step is above 0.
int snapped(int value, int step, bool snapping);

// The one-pixel move of an arrow key word ("arrowLeft", "arrowRight", "arrowUp", "arrowDown") as
// (x, y); nothing for any other word.
std::optional<std::pair<int, int>> arrowStep(std::string_view key);

} // namespace editzones
