#pragma once
// The language texts (of the program's section) that the question commands and the Edit menu's
// hooks show, by number.

namespace questiontexts {

inline constexpr int copyToOtherSet = 21;    // a page dropped onto another set
inline constexpr int cannotAdd = 23;          // a full set, or a missing file
inline constexpr int removeQuestion = 24;
inline constexpr int alreadyInSet = 32;       // + ": ", the path, a line break and text 33
inline constexpr int addAgain = 33;
inline constexpr int findOnlyCaption = 115;   // the find window's caption in its two layouts
inline constexpr int findReplaceCaption = 121;
inline constexpr int templateUnreadable = 165; // + the template's path and why
inline constexpr int replaceQuestion = 166;   // + the path of the page a new page would replace

} // namespace questiontexts
