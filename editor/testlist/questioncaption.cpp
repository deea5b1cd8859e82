#include "questioncaption.h"

#include "pagefault.h"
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

namespace {

// The mark of a page file that every output would leave out, by the verdict they take: missing,
// damaged or of a newer version; "" for a page that goes in.
std::string pageMark(const std::string& page, const PageMarks& marks)
{
    if (!paths::isExistingFile(page))
        return marks.missing;
    const questionpage::PageFault fault = questionpage::fileFault(page);
    if (fault == questionpage::PageFault::NewerVersion)
        return marks.newer;
    return fault == questionpage::PageFault::None ? std::string() : marks.damaged;
}

} // namespace

std::string caption(const std::string& reference, const std::vector<std::string>& listCategories, const PageMarks& marks)
{
    const std::string page = getTag(reference, "ovFileAbs");
    std::string said = pageMark(page, marks);
    if (!said.empty())
        said += " ";
    for (const std::string& category : categoriesOf(reference))
        if (std::find(listCategories.begin(), listCategories.end(), category) != listCategories.end())
            said += category + " ";
    const std::string name = testlistfile::shownName(page);
    said = stripChars(said, "");
    return said.empty() ? name : name + " (" + said + ")";
}

} // namespace questioncaption
