/*
 * Builds a font from three tags named after the caller's prefix: "Menu" reads MenuFontName,
 * MenuFontSize and MenuFontStyle.
 */
#include "kindfont.h"

#include "codepage.h"
#include "tagtext.h"

#include <algorithm>
#include <string>

QFont kindFont(std::string_view props, std::string_view prefix, int fallbackSize)
{
    const std::string tag(prefix);
    const std::string name = getTag(props, tag + "FontName");
    QFont font(codepage::toQString(name.empty() ? "Verdana" : name));
    // Qt refuses point sizes of zero or less.
    font.setPointSize(std::max(1, getTagInt(props, tag + "FontSize", fallbackSize)));
    const int style = getTagInt(props, tag + "FontStyle", 0);
    // Style 5, for example, is in the bold and underline lists but not the italic one.
    font.setBold(style == 1 || style == 4 || style == 5 || style == 7);
    font.setItalic(style == 2 || style == 4 || style == 6 || style == 7);
    font.setUnderline(style == 3 || style == 5 || style == 6 || style == 7);
    return font;
}
