#pragma once
// Decimal numbers held as signed 64-bit counts of 10^-12 (about ±9223372 with twelve decimals),
// as answer fields and display rules compare them.

#include <cstdint>
#include <string_view>

// The value that marks "no number".
constexpr std::int64_t decimal12None = -9223372036854775807;

// The count for 1.
constexpr std::int64_t decimal12One = 1'000'000'000'000;

// The decimal text as a count of 10^-12, cut (not rounded) after twelve decimals. Only digits, a
// leading "-" and the first point count; everything else is dropped ("abc" is 0). An empty text,
// more than 18 kept characters or a value beyond 64 bits give decimal12None.
std::int64_t parseDecimal12(std::string_view text);

// A range "a-b" (blanks ignored; a leading "-" belongs to the first number): true with both
// numbers when neither side is decimal12None. Without a separator low is the single number, high
// is decimal12None and the result is false.
bool parseNumberRange(std::string_view text, std::int64_t& low, std::int64_t& high);
