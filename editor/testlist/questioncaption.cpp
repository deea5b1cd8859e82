/*
 * Builds the text of a question node from its page reference. The mark of the page's state comes
 * first, then the categories named by the reference that are also in the list's own; both go in
 * brackets after the page's name.
 */
#include "questioncaption.h"

#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"

#include <algorithm>

namespace questioncaption {

std::vector<std::string> categoriesOf(const std::string& reference)
{
    std::vector<std::string> categories;
    std::string rest = getTag(reference, "Categories");
    // The loop relies on cutTag taking the element it returns out of rest. It ends at the limit or
    // at the first empty name, which is also what running out of elements looks like.
    while (categories.size() < testlistfile::maxCategories) {
        const std::string name(trimText(cutTag(rest, "cat")));
        if (name.empty())
            break;
        categories.push_back(name);
    }
    return categories;
}

namespace {

// The mark of a page file that every output would leave out: missing, damaged or of a newer
// version; "" for a page that goes in.
std::string pageMark(questionpage::PageFileState page, const PageMarks& marks)
{
    // There is no default label, so a compiler can warn when a new state is not handled here;
    // unreadable and damaged pages share one mark.
    switch (page) {
    case questionpage::PageFileState::Whole: return {};
    case questionpage::PageFileState::Missing: return marks.missing;
    case questionpage::PageFileState::NewerVersion: return marks.newer;
    case questionpage::PageFileState::Unreadable:
    case questionpage::PageFileState::Damaged: break;
    }
    return marks.damaged;
}

} // namespace

std::string caption(const std::string& reference, const std::vector<std::string>& listCategories, const PageMarks& marks,
                    questionpage::PageFileState page)
{
    std::string said = pageMark(page, marks);
    if (!said.empty())
        said += " ";
    for (const std::string& category : categoriesOf(reference))
        if (std::find(listCategories.begin(), listCategories.end(), category) != listCategories.end())
            said += category + " ";
    const std::string name = testlistfile::shownName(getTag(reference, "ovFileAbs"));
    said = stripChars(said, "");
    // A whole page without a category known to the list is shown by its bare name, with no empty
    // brackets.
    return said.empty() ? name : name + " (" + said + ")";
}

} // namespace questioncaption
