#pragma once
// The page keeps one approval element per person: "Approval" followed by the user name. Login
// names may hold characters an element name cannot (blanks, dots, angle brackets), so every byte
// other than an ASCII letter, a digit or "_" becomes "_". The page window's Approval setting, the
// Approval box and the approvals hint all name the element through this.

#include <string>
#include <string_view>

// The element of userName.
std::string approvalTag(std::string_view userName);
// The element of the person using the editor (the main window's user name).
std::string approvalTag();
