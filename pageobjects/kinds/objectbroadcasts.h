#pragma once
// The relays by which the inspector and the editor tools hand one edit to every object of one
// kind: the page passes its objects (all of them, or one table) and each object of the kind
// decides for itself whether the edit concerns it (only selected ones act).

#include "pagebroadcasts.h"

#include <string>

// A row chosen in the inspector's targets grid (index = row - 1).
void relayDragTargetSelect(const PageObjects& objects, int index);
// An edited cell of an answers grid: index = row - 1, column 0 the text, 1 the mark; a drag item
// also gets the text of the row's first column.
void relayDragTargetEdit(const PageObjects& objects, int index, int column, const std::string& rowText,
                         const std::string& value);
void relayMenuTargetEdit(const PageObjects& objects, int index, int column, const std::string& value);
void relayFieldTargetEdit(const PageObjects& objects, int index, int column, const std::string& value);
// The inspector's text formatting buttons ("b", "i", "u", "l", "c", "r"; "h" changes nothing) and
// its font lists and colour ("f", "s", "c" with the value).
void relayTextStyle(const PageObjects& objects, const std::string& letter);
void relayTextFont(const PageObjects& objects, const std::string& letter, const std::string& value);
// An item of the answer buttons' mark pop-ups ("SelectButtonMenuCorrect", "TFButtonMenuTrue", ...)
// for every selected button.
void relayButtonPop(const PageObjects& objects, const std::string& itemName);
