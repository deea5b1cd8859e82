// The test list file's text as the envelope gives it: references and categories within their
// limits, none empty.
#include "fuzzinput.h"
#include "testlistfile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const testlistfile::Read read = testlistfile::parse(input.rest());
    const testlistfile::List& list = read.list;
    const auto empty = [](const std::string& entry) { return entry.empty(); };
    fuzzing::require(list.references.size() <= testlistfile::maxReferences, "at most maxReferences references");
    fuzzing::require(list.categories.size() <= testlistfile::maxCategories, "at most maxCategories categories");
    fuzzing::require(std::none_of(list.references.begin(), list.references.end(), empty), "no empty reference");
    fuzzing::require(std::none_of(list.categories.begin(), list.categories.end(), empty), "no empty category");
    return 0;
}
