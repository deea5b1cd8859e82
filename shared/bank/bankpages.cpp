#include "bankpages.h"

#include "bankformat.h"
#include "tagtext.h"

namespace bankfile {

Page readPage(std::string_view section, std::size_t number, PageKind kind)
{
    const std::string entry = getTag(section, pageElementName(number));
    if (entry.empty()) {
        if (kind == PageKind::PreTest)
            return {};
        return {{}, "Question " + std::to_string(number) + " turned out to be empty."};
    }
    // Decoding is tried only on the encoded form: a plain entry is no base64, and trying it
    // would report a failure for every plain page.
    if (!getTag(entry, "exeBase").empty())
        return {entry, {}};
    Decoded page = decodeSection(entry);
    if (page.failed)
        return {{}, kind == PageKind::Question ? "ovDm Error in getQuestionString type 0."
                                               : "ovDm Error in getQuestionString type 1."};
    return {std::move(page.text), {}};
}

bool hasPage(std::string_view section, std::size_t number)
{
    return !getTagView(section, pageElementName(number)).empty();
}

std::size_t pageCount(std::string_view section, std::size_t limit)
{
    std::size_t count = 0;
    while (count < limit && section.find("<" + pageElementName(count) + ">") != std::string_view::npos)
        ++count;
    return count;
}

} // namespace bankfile
