/*
 * Stateless arithmetic on pointer positions, grid steps and key words.
 */
#include "editzones.h"

namespace editzones {

int dragModeAt(int x, int y, int width, int height)
{
    // The comparison is strict: in a box 100 wide, x = 90 still moves and x = 91 resizes.
    const bool right = x + rightZone > width;
    const bool bottom = y + bottomZone > height;
    if (right && bottom)
        return widthAndHeight;
    // Qualified because the parameter width hides the constant.
    if (right)
        return editzones::width;
    if (bottom)
        return editzones::height;
    return move;
}

bool isArrowWord(std::string_view word)
{
    return arrowStep(word).has_value();
}

int snapped(int value, int step, bool snapping)
{
    if (!snapping || step <= 0)
        return value;
    // Integer division drops the remainder, so with step 5, 17 gives 15 and -17 gives -15.
    return value / step * step;
}

std::optional<std::pair<int, int>> arrowStep(std::string_view key)
{
    if (key == "arrowLeft")
        return std::pair{-1, 0};
    if (key == "arrowRight")
        return std::pair{1, 0};
    if (key == "arrowUp")
        return std::pair{0, -1};
    if (key == "arrowDown")
        return std::pair{0, 1};
    return std::nullopt;
}

} // namespace editzones
