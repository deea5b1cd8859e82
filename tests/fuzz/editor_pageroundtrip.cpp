// A page through the editor's real page window, offscreen: the input is the page text, saved as a
// page file, opened, shown in every state and saved, then opened and saved again. The second save
// gives the bytes of the first, and no kind of object is more numerous after a save than it was
// in the input.
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "ovfile.h"
#include "pageroundtrip.h"
#include "reporter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::startApplication();
    // The window's messages about damaged parts are expected here.
    platform::setReporter([](std::string_view) {});
    fuzzing::Input input(data, size);
    const std::string pageText(input.rest());
    const std::string path = fuzzing::scratchFile("page.ovq", "");
    if (!saveOvFile(pageText, path))
        std::abort();
    const auto read = objectCounts(ovOpen(path));
    PageRoundTrip trip;
    const auto first = trip.openAndSave(path);
    if (!first)
        return 0;
    const auto second = trip.openAndSave(path);
    fuzzing::require(second.has_value(), "a page the window saved opens again");
    fuzzing::require(*second == *first, "a page saved twice gives the same bytes");
    const auto saved = objectCounts(*first);
    // The window writes a background for every page: the kinds after it count.
    for (std::size_t k = 1; k < saved.size(); ++k)
        fuzzing::require(saved[k] <= read[k], "no kind of object grows in number");
    return 0;
}
