#pragma once
// The rows of the character picker's file (Settings/Characters.txt): plain 8-bit text, one row
// per line, each line split at its TABs into a character to paste with its label and, optionally,
// a second character with its label.

#include <string>
#include <string_view>
#include <vector>

namespace characterrows {

// Lines beyond this many are not read.
inline constexpr std::size_t maxRows = 100;

struct Row {
    // A line without a TAB makes no controls; its row stays empty.
    bool shown = false;
    std::string firstButton, firstLabel;
    // The second column exists once the line has a second TAB (its button may be empty).
    bool hasSecond = false;
    std::string secondButton, secondLabel;
    bool operator==(const Row&) const = default;
};

// One row per line (lines end at CR LF, CR or LF) of the first maxRows lines. One TAB: the first
// button up to it, the first label after it. A second TAB ends the first label; of the rest, the
// text up to a third TAB is the second button and what follows it the second label; without a
// third TAB the second button is empty and the whole rest is the second label, later TABs
// included. A damaged line makes no row.
std::vector<Row> read(std::string_view bytes);

// How many of the first maxRows lines are damaged: they hold a control character other than TAB,
// which no row of characters and names has (bytes of another kind of file, a text in UTF-16).
std::size_t damagedLines(std::string_view bytes);

} // namespace characterrows
