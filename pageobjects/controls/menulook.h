#pragma once
// The look of a drop-down menu's list, in the editor and the exam program alike: the menu's font
// (kindFont with the prefix "Menu", size 10 when missing), MenuFontColour (black when unreadable)
// on MenuBackColour (white); the list is as high as its font asks and drops down at most 20
// entries at a time (a DropDownList keeps to that whatever the style would do).

#include <string_view>

class QComboBox;

void applyMenuLook(QComboBox& list, std::string_view props);

// Wider than any screen: the style draws a list's whole width, and a damaged page's width of
// millions of pixels would stall the list for seconds each time it is drawn or dropped down.
inline constexpr int widestMenuList = 4000;

// The width a list is drawn at: MenuWidth (fallback when missing), at most widestMenuList. The
// stored width stays as it is.
int menuListWidth(std::string_view props, int fallback);
