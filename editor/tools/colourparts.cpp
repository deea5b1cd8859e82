#include "colourparts.h"

#include "colourtext.h"

#include <cstdio>

ColourParts colourParts(std::int32_t colour)
{
    // Six digits blue, green, red from left to right, as the colour value holds them.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(colourToRgb(colour)) & 0xFFFFFFU);
    const std::string text(digits);
    return {text.substr(4, 2), text.substr(2, 2), text.substr(0, 2)};
}

std::int32_t colourFromParts(const ColourParts& parts)
{
    std::string text;
    for (const auto& [part, length] : {std::pair{&parts.blue, 2U}, {&parts.green, 4U}, {&parts.red, 6U}}) {
        text += *part;
        if (text.size() < length)
            text.append(length - text.size(), '0');
    }
    return colourOf("0x00" + text, "clBlack");
}
