/*
 * Puts a menu's colours, font and height on its combo box, and limits the width read from its
 * tags.
 */
#include "menulook.h"

#include "colourtext.h"
#include "kindfont.h"
#include "qtcolour.h"
#include "tagtext.h"

#include <QComboBox>

#include <algorithm>

namespace {

constexpr int fallbackFontSize = 10;
constexpr int mostShownEntries = 20;

} // namespace

void applyMenuLook(QComboBox& list, std::string_view props)
{
    QPalette colours = list.palette();
    const QColor back = toQColor(colourOf(getTag(props, "MenuBackColour"), "clWhite"));
    const QColor text = toQColor(colourOf(getTag(props, "MenuFontColour"), "clBlack"));
    colours.setColor(QPalette::Base, back);
    // Styles differ in whether they paint a combo box from Base and Text or from Button and
    // ButtonText, so both pairs are set.
    colours.setColor(QPalette::Button, back);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::ButtonText, text);
    list.setPalette(colours);
    list.setFont(kindFont(props, "Menu", fallbackFontSize));
    // Follows setFont because the size hint depends on the font.
    list.resize(list.width(), list.sizeHint().height());
    list.setMaxVisibleItems(mostShownEntries);
}

int menuListWidth(std::string_view props, int fallback)
{
    // The limit covers the fallback too: 5000 from either becomes 4000.
    return std::min(getTagInt(props, "MenuWidth", fallback), widestMenuList);
}
