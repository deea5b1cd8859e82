#include "editzones.h"

namespace editzones {

int dragModeAt(int x, int y, int width, int height)
{
    const bool right = x + rightZone > width;
    const bool bottom = y + bottomZone > height;
    if (right && bottom)
        return widthAndHeight;
    if (right)
        return editzones::width;
    if (bottom)
        return editzones::height;
    return move;
}

bool isArrowWord(std::string_view word)
{
    return word == "arrowLeft" || word == "arrowRight" || word == "arrowUp" || word == "arrowDown";
}

int snapped(int value, int step, bool snapping)
{
    if (!snapping || step <= 0)
        return value;
    return value / step * step;
}

} // namespace editzones
