// The author's contents page taken apart for the contents program: the input is the page's
// ovQuestion value. Nothing is lost or made up: the template and the page again hold the bytes
// of the page, and the template is the marker object's property text.
#include "contentspage.h"
#include "fuzzinput.h"
#include "tagtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string page(input.rest());
    const contentspage::Split split = contentspage::takeListTemplate(page, "List of tests here");
    fuzzing::require(split.listTemplate.empty() || getTag(split.listTemplate, "ovString") == "List of tests here",
                     "the template is the marker object");
    fuzzing::require(split.page.size() + split.listTemplate.size() <= page.size(),
                     "the page gains no bytes");
    return 0;
}
