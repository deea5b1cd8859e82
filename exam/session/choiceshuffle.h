#pragma once
// The shuffle of a page's numbered answer choices: the text holding "Choice " n and the button
// holding "Button " n form pair n, and the pairs trade places while each choice stays with its
// button. Every text and button that took part is marked, so a page is shuffled once only.
//
// Number n matches only where no further digit follows it, so "Button 1" is not found inside
// "Button 12": with ten pairs or more each pair still moves as one and every place is taken once.

#include "randomsource.h"

#include <string>
#include <string_view>
#include <vector>

namespace choiceshuffle {

inline constexpr std::string_view marker = "<beenshuffled>";

// Indexes into the text and button blocks of the page, in table order.
struct Pair {
    std::size_t text = 0;
    std::size_t button = 0;
    bool operator==(const Pair&) const = default;
};

// For n = 1, 2, ... up to 20, the last text holding "Choice " n and the last button holding
// "Button " n; the pairs end at the first n that lacks either, or whose text or button is already
// in a pair.
std::vector<Pair> pairsOf(const std::vector<std::string>& texts, const std::vector<std::string>& buttons);

// A permutation of 0 ... count - 1: draws modulo count, each kept when not yet taken, at most
// 10,000 draws; numbers still missing then follow in rising order.
std::vector<std::size_t> drawOrder(std::size_t count, platform::RandomSource& random);

// Pair k takes the place (textLeft, textTop; buttonLeft, buttonTop) that pair order[k] had, and
// the marker is appended to both property texts; false, with nothing changed, when no pair was
// found.
bool shuffle(std::vector<std::string>& texts, std::vector<std::string>& buttons, platform::RandomSource& random);

} // namespace choiceshuffle
