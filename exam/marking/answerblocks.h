#pragma once
// The blocks of one answer kind in a saved page text, in the order in which cutting the kind's
// element out of the text again and again would give them, found by moving forward through the
// text instead of copying it at every cut: a page of 200 buttons is read in one pass.

#include <string>
#include <string_view>

namespace testmarking {

class AnswerBlocks {
public:
    // kind is the element name ("ovButton"); text must outlive the reader.
    AnswerBlocks(std::string_view text, std::string_view kind);

    // The next block's value into value; false when no element is left to cut. As with cutting,
    // a close marker that stands before an open marker makes that element and every later one
    // read as empty.
    bool next(std::string_view& value);

private:
    std::string_view text;
    std::string open;
    std::string close;
    std::size_t from = 0;
    bool strayClose = false;
};

} // namespace testmarking
