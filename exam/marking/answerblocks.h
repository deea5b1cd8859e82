#pragma once
// The blocks of one answer kind in a saved page text, in the order in which cutting the kind's
// element out of the text again and again would give them, found by moving forward through the
// page's marker list instead of copying the text at every cut: a page of 200 buttons is read
// once, for every kind and every object.

#include "tagreader.h"

#include <string>
#include <string_view>

namespace testmarking {

class AnswerBlocks {
public:
    // kind is the element name ("ovButton"), without "<" or ">"; page must outlive the blocks.
    AnswerBlocks(const TagReader& page, std::string_view kind);

    // The next block's value into value; false when no element is left to cut. As with cutting,
    // a close marker that stands before an open marker makes that element and every later one
    // read as empty.
    bool next(std::string_view& value);

    // The reader of the block next gave last.
    TagReader block() const;

private:
    const TagReader& page;
    std::string kind;
    // The page's markers by number: where the next search starts, and the last block's open
    // and close marker.
    std::size_t from = 0;
    std::size_t open = 0;
    std::size_t close = 0;
    bool strayClose = false;
};

} // namespace testmarking
