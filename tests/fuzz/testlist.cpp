// The test list file's text as the envelope gives it: references and categories within their
// limits, none empty; the references read as cutting the first one off again and again reads them.
#include "fuzzinput.h"
#include "tagtext.h"
#include "testlistfile.h"

#include <algorithm>

namespace {

std::vector<std::string> cutReferences(std::string_view questionFiles)
{
    std::vector<std::string> references;
    std::string rest(questionFiles);
    std::string value;
    while (references.size() < testlistfile::maxReferences && rest.size() >= 6 && cutNextTag(rest, "ovQuestionRef", value))
        if (!value.empty())
            references.push_back(value);
    return references;
}

} // namespace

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
    const std::string_view questionFiles = getTagView(list.settingsText, "questionFiles");
    fuzzing::require(list.references == cutReferences(questionFiles), "references read as cutting reads them");
    return 0;
}
