#pragma once
// Every page file the build ships (templates, styles, samples, the contents page, in the program
// folder) and every page among the tests' fixtures (some of which are refused, as of a newer
// version), sorted by path: the pages round trips are checked on.

#include "testenvironment.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testenv {

inline std::vector<std::string> shippedPageFiles()
{
    std::vector<std::string> pages;
    for (const std::string& root : {programFolder(), testsFolder()})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".ovq")
                pages.push_back(entry.path().string());
    std::ranges::sort(pages);
    return pages;
}

} // namespace testenv
