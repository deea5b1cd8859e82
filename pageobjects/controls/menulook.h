#pragma once
// The look of a drop-down menu's list, in the editor and the exam program alike: the menu's font
// (kindFont with the prefix "Menu", size 10 when missing), MenuFontColour (black when unreadable)
// on MenuBackColour (white); the list is as high as its font asks and drops down at most 20
// entries at a time, whatever the style would do.

#include <string_view>

class QComboBox;

void applyMenuLook(QComboBox& list, std::string_view props);
