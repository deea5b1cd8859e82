#pragma once
// A colour as the colour window shows it: its red, green and blue parts as two hexadecimal digits
// each, and the colour that three such part texts give.

#include <cstdint>
#include <string>

struct ColourParts {
    std::string red, green, blue;
    bool operator==(const ColourParts&) const = default;
};

// The parts of the colour as it is painted (a system colour resolved), in upper case.
ColourParts colourParts(std::int32_t colour);

// The colour of three part texts of up to two digits: each part is filled after its digits with
// "0" (so "A" counts as A0 and "" as 00); a part that is no hexadecimal number gives black.
std::int32_t colourFromParts(const ColourParts& parts);
