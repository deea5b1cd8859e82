// Colours of web pages.
#include "ovexport.h"

#include "colourtext.h"

#include <cstdio>

// Gives six lowercase hex digits without the "#", which courseListBlock writes itself.
std::string ovExport::htmlColour(std::string_view colour, std::string_view fallback)
{
    const std::int32_t rgb = colourToRgb(colourOf(colour, fallback));
    // Red is the lowest byte, so 255 gives "ff0000"; the masks keep negative values to six digits
    // plus terminator.
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", static_cast<unsigned>(rgb & 0xFF),
                  static_cast<unsigned>((rgb >> 8) & 0xFF), static_cast<unsigned>((rgb >> 16) & 0xFF));
    return digits;
}
