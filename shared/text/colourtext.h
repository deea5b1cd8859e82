#pragma once
// Colours as the suite stores them: colour texts of the class library ("clRed", "clBtnFace",
// decimal "255", "$00BBGGRR" or "0x00BBGGRR") and colour values, signed 32-bit 0x00BBGGRR with
// the system colours as negative values (0xFF000000 + the system colour's index).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

constexpr std::int32_t whiteColour = 0xFFFFFF;

struct NamedColour {
    std::string_view name;
    std::int32_t value;
};

// The class library's colour identifiers with their values, in the library's order: the sixteen
// standard colours, four more, then the system colours with clDefault and clNone among them.
std::span<const NamedColour> namedColours();

// The colour a colour text names: an identifier of the class library's table (any case) or a
// whole number in decimal, "$" hex or "0x" hex; nothing when it is neither.
std::optional<std::int32_t> colourFromText(std::string_view text);

// The colour of text; a text shorter than 4 characters or no colour gives the colour of
// fallback, and when that is no colour either, white. Never fails.
std::int32_t colourOf(std::string_view text, std::string_view fallback);

// How a colour without an identifier is written: "$00A09E5F" (the inspector's colour lists) or
// "0x00A09E5F" (the test list window's colour box).
enum class HexColourForm { Dollar, ZeroX };

// The colour text to store for a colour: its identifier when the table has one, else the hex
// prefix of form and eight upper-case hexadecimal digits.
std::string colourText(std::int32_t colour, HexColourForm form = HexColourForm::Dollar);

// Every negative value stands for a system colour; its lowest byte is the system colour's index.
bool isSystemColour(std::int32_t colour);

// The plain 0x00BBGGRR colour to paint with: a system colour becomes its colour in the Windows
// classic scheme (so pages look the same on every desktop and in the web pages); other values
// keep their low 24 bits.
std::int32_t colourToRgb(std::int32_t colour);
