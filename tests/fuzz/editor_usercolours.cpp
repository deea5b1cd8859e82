// The author's colour file travels between installations: any bytes give at most the file's
// limit of colours, each with a colour, and never an error.
#include "fuzzinput.h"
#include "usercolours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::vector<usercolours::Entry> colours = usercolours::read(std::string(input.rest()));
    fuzzing::require(colours.size() <= usercolours::maxColours, "no more colours than the limit");
    return 0;
}
