#pragma once
// The language texts (of the program's section) that opening, saving, closing and creating sets
// show, by number.

namespace settexts {

inline constexpr int allSlotsInUse = 17;
inline constexpr int setWord = 18;     // before a set's name in the tree; a new set's file name
inline constexpr int newerVersion = 19;
inline constexpr int missingPage = 20; // before a missing page's name in the tree
inline constexpr int damagedPage = 180; // before a damaged page's name in the tree
inline constexpr int newerPage = 182;   // before the name of a page of a newer version in the tree
inline constexpr int openInEditor = 128;
inline constexpr int readOnly = 135;   // the read-only mark
inline constexpr int notOpened = 140;  // + the set's path and why it cannot be read
inline constexpr int notWritten = 141; // + the set's path and why its changes are not saved
inline constexpr int replaceSet = 149; // + the path of the set a new set would replace
inline constexpr int tagMarkerRefused = 150;
inline constexpr int notMade = 171;    // + the path of a new set and why it could not be made
inline constexpr int notASet = 172;    // + the path of a file that is no set
inline constexpr int damaged = 173;    // + the path of a set whose file is damaged
inline constexpr int setMissing = 181; // + the path of a set that is not there

} // namespace settexts
