#include "colourtext.h"

#include "integertext.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::int32_t systemColourBase = static_cast<std::int32_t>(0xFF000000u);

constexpr std::int32_t bgr(int red, int green, int blue)
{
    return blue << 16 | green << 8 | red;
}

constexpr std::int32_t systemColour(int index)
{
    return systemColourBase | index;
}

// The class library's colour identifiers, in its order (the first name of a value is the one
// written back).
constexpr std::array<NamedColour, 52> colourTable = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", systemColour(10)},
    {"clActiveCaption", systemColour(2)},
    {"clAppWorkSpace", systemColour(12)},
    {"clBackground", systemColour(1)},
    {"clBtnFace", systemColour(15)},
    {"clBtnHighlight", systemColour(20)},
    {"clBtnShadow", systemColour(16)},
    {"clBtnText", systemColour(18)},
    {"clCaptionText", systemColour(9)},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", systemColour(27)},
    {"clGradientInactiveCaption", systemColour(28)},
    {"clGrayText", systemColour(17)},
    {"clHighlight", systemColour(13)},
    {"clHighlightText", systemColour(14)},
    {"clHotLight", systemColour(26)},
    {"clInactiveBorder", systemColour(11)},
    {"clInactiveCaption", systemColour(3)},
    {"clInactiveCaptionText", systemColour(19)},
    {"clInfoBk", systemColour(24)},
    {"clInfoText", systemColour(23)},
    {"clMenu", systemColour(4)},
    {"clMenuBar", systemColour(30)},
    {"clMenuHighlight", systemColour(29)},
    {"clMenuText", systemColour(7)},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", systemColour(0)},
    {"cl3DDkShadow", systemColour(21)},
    {"cl3DLight", systemColour(22)},
    {"clWindow", systemColour(5)},
    {"clWindowFrame", systemColour(6)},
    {"clWindowText", systemColour(8)},
}};

// The system colours of the Windows classic scheme, by index; index 25 is unused and, like an
// index out of range, paints black.
constexpr std::array<std::int32_t, 31> classicSystemColours = {
    bgr(212, 208, 200), // 0 scroll bar
    bgr(58, 110, 165),  // 1 desktop
    bgr(10, 36, 106),   // 2 active caption
    bgr(128, 128, 128), // 3 inactive caption
    bgr(212, 208, 200), // 4 menu
    bgr(255, 255, 255), // 5 window
    bgr(0, 0, 0),       // 6 window frame
    bgr(0, 0, 0),       // 7 menu text
    bgr(0, 0, 0),       // 8 window text
    bgr(255, 255, 255), // 9 caption text
    bgr(212, 208, 200), // 10 active border
    bgr(212, 208, 200), // 11 inactive border
    bgr(128, 128, 128), // 12 application workspace
    bgr(10, 36, 106),   // 13 highlight
    bgr(255, 255, 255), // 14 highlighted text
    bgr(212, 208, 200), // 15 button face
    bgr(128, 128, 128), // 16 button shadow
    bgr(128, 128, 128), // 17 grey text
    bgr(0, 0, 0),       // 18 button text
    bgr(212, 208, 200), // 19 inactive caption text
    bgr(255, 255, 255), // 20 button highlight
    bgr(64, 64, 64),    // 21 3D dark shadow
    bgr(212, 208, 200), // 22 3D light
    bgr(0, 0, 0),       // 23 tooltip text
    bgr(255, 255, 225), // 24 tooltip background
    bgr(0, 0, 0),       // 25 unused
    bgr(0, 0, 128),     // 26 hot-tracked item
    bgr(166, 202, 240), // 27 active caption gradient
    bgr(192, 192, 192), // 28 inactive caption gradient
    bgr(10, 36, 106),   // 29 highlighted menu item
    bgr(212, 208, 200), // 30 menu bar
};

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

} // namespace

std::span<const NamedColour> namedColours()
{
    return colourTable;
}

std::optional<std::int32_t> colourFromText(std::string_view text)
{
    for (const NamedColour& named : colourTable) {
        if (sameNameIgnoringCase(named.name, text))
            return named.value;
    }
    return readInt32(text);
}

std::int32_t colourOf(std::string_view text, std::string_view fallback)
{
    if (text.size() < 4)
        text = fallback;
    if (auto colour = colourFromText(text))
        return *colour;
    return colourFromText(fallback).value_or(whiteColour);
}

std::string colourText(std::int32_t colour, HexColourForm form)
{
    for (const NamedColour& named : colourTable) {
        if (named.value == colour)
            return std::string(named.name);
    }
    char text[16];
    std::snprintf(text, sizeof text, form == HexColourForm::Dollar ? "$%08X" : "0x%08X", static_cast<unsigned>(colour));
    return text;
}

bool isSystemColour(std::int32_t colour)
{
    return colour < 0;
}

std::int32_t colourToRgb(std::int32_t colour)
{
    if (!isSystemColour(colour))
        return colour & 0xFFFFFF;
    const auto index = static_cast<std::size_t>(colour & 0xFF);
    return index < classicSystemColours.size() ? classicSystemColours[index] : 0;
}
