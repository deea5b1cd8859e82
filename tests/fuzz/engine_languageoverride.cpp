// A test's own wording of the engine's texts, read from a file anyone may put beside a test list:
// whatever the file holds, reading it ends without a fault.
#include "fuzzinput.h"
#include "languageoverride.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    std::array<std::string, engineTextCount> texts;
    applyLanguageOverride(input.rest(), texts);
    return 0;
}
