#pragma once
// The author's own colours, which every colour list offers before the named ones. The colour
// window keeps them in "Colours.ovc": one "col" element per colour holding its name ("cn") and
// its colour text ("c"). The file travels between installations, so it is read as outside input:
// what cannot be read gives no colour, never an error.

#include <cstdint>
#include <string>
#include <vector>

namespace usercolours {

// More colours than this in a file are not read.
constexpr std::size_t maxColours = 400;

struct Entry {
    std::string name;
    std::int32_t colour = 0;
};

// The colours of a file's text in name order (letter case aside, by the current code page's
// lower case); a
// colour text that names no colour is white. Reading stops at the first empty "col" element.
std::vector<Entry> read(std::string text);

// The author's colour file in the per-user data folder, which the colour window writes.
std::string userFile();

// The colours the author has: those of the user's file, else those the installation ships in
// its Settings folder; none when neither can be read.
std::vector<Entry> load();

} // namespace usercolours
