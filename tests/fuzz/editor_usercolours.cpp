// The author's colour file travels between installations: any bytes give at most the file's
// limit of colours, each with a colour, and never an error; the colour window's edits on such a
// file keep what could be read and add what they add.
#include "fuzzinput.h"
#include "usercolouredits.h"
#include "usercolours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string text(input.rest());
    const std::vector<usercolours::Entry> colours = usercolours::read(text);
    fuzzing::require(colours.size() <= usercolours::maxColours, "no more colours than the limit");

    const std::string name = colours.empty() ? std::string(" New colour") : colours.front().name;
    const std::size_t withoutIt = usercolours::read(usercolours::withoutName(text, name)).size();
    fuzzing::require(withoutIt <= colours.size(), "a deletion adds no colour");
    fuzzing::require(usercolours::read(usercolours::tableText(colours)).size() == colours.size(),
                     "the table written reads back whole");
    if (colours.size() < usercolours::maxColours)
        fuzzing::require(usercolours::read(usercolours::withNewColour(text, " New colour")).size() == colours.size() + 1,
                         "a new colour is one more");
    return 0;
}
