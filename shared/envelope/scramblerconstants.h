#pragma once
// The tables of the file envelope's scrambler, shared by every program of the suite. They are
// part of the file format (obfuscation, not protection) and never change; the values were made
// once by scripts/make_scrambler_constants.py.

#include <array>
#include <cstddef>
#include <string_view>

namespace scramblerconstants {

inline constexpr std::size_t alphabetSize = 94;
inline constexpr std::size_t rowCount = 95;
inline constexpr std::size_t typeCount = 7;                   // file types 0 to 6
inline constexpr std::size_t alternativeCount = 5;            // keys per file type
inline constexpr std::size_t keyCount = typeCount * alternativeCount; // key index = alternative × 7 + type
inline constexpr std::size_t markerLength = 17;
inline constexpr std::size_t saltLength = 300;
inline constexpr std::size_t saltAlphabetSize = 92;           // a salt uses the alphabet's first 92 characters

// 94 distinct printable characters; a character's position here picks its substitution.
extern const std::string_view alphabet;
// Each row is a permutation of the alphabet; a key character picks the row at its alphabet
// position (1 to 94), row 0 for a character outside the alphabet.
extern const std::array<std::string_view, rowCount> rows;
// Keys as stored; those of types 0 to 4 are put through the master key before use.
extern const std::array<std::string_view, keyCount> storedKeys;
// The marker at the head of a scrambled body: writers use version two, readers accept both.
extern const std::string_view versionOneMarker;
extern const std::string_view versionTwoMarker;
extern const std::string_view masterKey;
// Subtracted from every byte of the older "ovv2" hexadecimal form.
extern const unsigned char olderFormSubtrahend;

} // namespace scramblerconstants
