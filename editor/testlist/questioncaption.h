#pragma once
// What the question tree shows of a page reference.

#include "pagefilestate.h"

#include <string>
#include <vector>

namespace questioncaption {

// What the tree says of a page that no output would take, by why.
struct PageMarks {
    std::string missing; // the page file does not exist
    std::string damaged; // it cannot be read, or does not read whole
    std::string newer;   // it was made by a newer version
};

// The categories a reference names: its "cat" elements, trimmed, in order, up to the first
// empty one, at most 30.
std::vector<std::string> categoriesOf(const std::string& reference);

// The caption of a question node (refNodeCaption): the page's file name without its last four
// characters, followed, when there is anything to say, by " (" what is said ")": the mark of a
// page file that is missing, damaged or of a newer version (page, its ovFileAbs's state), then
// each of the reference's categories that the list still has.
std::string caption(const std::string& reference, const std::vector<std::string>& listCategories, const PageMarks& marks,
                    questionpage::PageFileState page);

} // namespace questioncaption
