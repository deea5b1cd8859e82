#pragma once
// A sum of marks in hundredths that starts with no value: the first mark added becomes its value,
// and a sum that never got one reports 0. Holding "no value" apart from every number means that
// a real sum can never be taken for it.

#include "integertext.h"

#include <cstdint>
#include <optional>

namespace testmarking {

class MarkSum {
public:
    // A sum beyond the 32-bit range stays at its end.
    void add(std::int32_t mark) { sum = sum ? clampToInt32(std::int64_t{*sum} + mark) : mark; }
    bool hasValue() const { return sum.has_value(); }
    std::int32_t value() const { return sum.value_or(0); }

private:
    std::optional<std::int32_t> sum;
};

} // namespace testmarking
