#pragma once
// Marks, scores and percentages held as whole hundredths in a signed 32-bit count: 1250 is 12.5.

#include <cstdint>
#include <string>
#include <string_view>

// The decimal text as hundredths, cut (not rounded) after two decimals. Only digits, the points
// and a leading "-" count; everything else is dropped, so "1,5" is 1500 and "5-" is 500. A text
// that cannot be read (a second point among the decimals, beyond 32 bits) or is empty gives 0.
std::int32_t hundredthsOf(std::string_view text);

// The count with two decimals: 5 "0.05", 123 "1.23", 0 "0.00", -7 "-0.07".
std::string hundredthsText(std::int32_t count);
// hundredthsText of a 64-bit count (sums and percentages of many marks): 7550 "75.50", -150 "-1.50".
std::string hundredthsText64(std::int64_t count);

// hundredthsText with up to k trailing zeros dropped, then a trailing point: with k = 2,
// 150 "1.5", 100 "1", 123 "1.23".
std::string hundredthsShortText(std::int32_t count, int k);
