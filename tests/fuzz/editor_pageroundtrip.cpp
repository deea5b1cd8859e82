// A page through the editor's page document, without a window: the input is the page text, saved
// as a page file, read as the editor opens it, settled where it lies and saved, then read and
// saved again. The second save gives the bytes of the first, and no kind of object is more
// numerous after a save than it was in the input. Brought to the present format alone, as a
// template is where it lies, the page stays as it is when brought there again.
#include "documentroundtrip.h"
#include "fuzzinput.h"
#include "ovfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string pageText(input.rest());
    const std::string path = fuzzing::scratchFile("page.ovq", "");
    if (!saveOvFile(pageText, path))
        std::abort();
    const std::string fileText = ovOpen(path);
    const PagePlace place{fuzzing::freshFolder("Styles"), "Master", "(none)"};
    const auto first = documentRoundTrip(fileText, path, place);
    if (!first)
        return 0;
    const auto second = documentRoundTrip(*first, path, place);
    fuzzing::require(second.has_value(), "a page the document saved reads again");
    fuzzing::require(*second == *first, "a page saved twice gives the same bytes");
    const auto read = objectCounts(fileText);
    const auto saved = objectCounts(*first);
    // Every saved page has a background: the kinds after it count.
    for (std::size_t k = 1; k < saved.size(); ++k)
        fuzzing::require(saved[k] <= read[k], "no kind of object grows in number");
    if (const auto present = editorpagefile::inPresentFormat(fileText, path, testDigest)) {
        const auto again = editorpagefile::inPresentFormat(*present, path, testDigest);
        fuzzing::require(again == present, "a page in the present format stays as it is");
    }
    return 0;
}
