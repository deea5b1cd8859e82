#pragma once
// The language texts (of the program's section) of the menus' commands, help and the hand-over
// to the other programs, by number.

namespace handovertexts {

inline constexpr int fileNotFound = 23;
inline constexpr int editorNotFound = 25;
inline constexpr int unpacked = 127;
inline constexpr int notUnpacked = 167;        // + the zip package's path and the reason
inline constexpr int pathHoldsTagMarker = 168; // + the path

} // namespace handovertexts
