#include "questioncaption.h"

#include "paths.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"

#include <algorithm>

namespace questioncaption {

std::vector<std::string> categoriesOf(const std::string& reference)
{
    std::vector<std::string> categories;
    std::string rest = getTag(reference, "Categories");
    while (categories.size() < testlistfile::maxCategories) {
        const std::string name(trimText(cutTag(rest, "cat")));
        if (name.empty())
            break;
        categories.push_back(name);
    }
    return categories;
}

std::string caption(const std::string& reference, const std::vector<std::string>& listCategories,
                    const std::string& missingText)
{
    const std::string page = getTag(reference, "ovFileAbs");
    std::string said;
    if (!paths::isExistingFile(page))
        said += missingText + " ";
    for (const std::string& category : categoriesOf(reference))
        if (std::find(listCategories.begin(), listCategories.end(), category) != listCategories.end())
            said += category + " ";
    const std::string name = testlistfile::shownName(page);
    said = stripChars(said, "");
    return said.empty() ? name : name + " (" + said + ")";
}

} // namespace questioncaption
