#include "uniquename.h"

#include "datestamp.h"
#include "randomsource.h"

#include <charconv>
#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace {

constexpr std::uint32_t randomBound = 99999;
constexpr int digitCount = 11;
constexpr std::string_view digitSymbols = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// 62^11 exceeds the largest int64, so every non-negative value fits in the 11 digits.
std::string base62(std::uint64_t value)
{
    std::string digits(digitCount, '0');
    for (int i = digitCount - 1; i >= 0 && value > 0; --i) {
        digits[i] = digitSymbols[value % digitSymbols.size()];
        value /= digitSymbols.size();
    }
    return digits;
}

// The names given in this process, each at most once: stepping the number on, not drawing again,
// ends even when the random source keeps giving the same number.
std::string notGivenBefore(std::string_view prefix, std::uint64_t number)
{
    static std::mutex guard;
    static std::unordered_set<std::string> given;
    const std::lock_guard lock(guard);
    for (;; ++number) {
        std::string name(prefix);
        name += base62(number);
        if (given.insert(name).second)
            return name;
    }
}

} // namespace

std::string uniqueName(std::string_view prefix)
{
    const std::string digits = dateStamp() + std::to_string(platform::randomSource().below(randomBound));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0)
        number = platform::randomSource().below(randomBound);
    return notGivenBefore(prefix, static_cast<std::uint64_t>(number));
}
