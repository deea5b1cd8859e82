#pragma once
// Whole numbers as the suite writes them in tag texts and colour texts: optional leading blanks,
// an optional sign, then decimal digits or hexadecimal after "$" or "0x".

#include <cstdint>
#include <optional>
#include <string_view>

// Hexadecimal takes up to 32 bits and wraps into the signed range ("$FF00000F" is negative),
// as system colour values need; decimal must lie inside the signed 32-bit range.
std::optional<std::int32_t> readInt32(std::string_view text);

// A sum or difference of such numbers, worked out in 64 bits, brought back into the signed
// 32-bit range: beyond it, the nearest end. Numbers read from outside input may be the extremes.
std::int32_t clampToInt32(std::int64_t value);
