#pragma once
// The pages of a question bank, taken from the stored question or pre-test list when they are
// needed. An entry is either the encoded form every bank is written with, or the page text
// itself; the plain form is told by a non-empty exeBase element in the stored entry.

#include <cstddef>
#include <string>
#include <string_view>

namespace bankfile {

enum class PageKind { Question, PreTest };

struct Page {
    std::string text;   // the page text ("<ovQuestion>" ... "</ovQuestion>"), "" when it failed
    std::string notice; // a plain message for the caller to show, or ""
};

// Page number of the list section (questionSection or preTestSection of the read bank).
// An empty question entry and an entry that does not decode give their notice and an empty
// text; an empty pre-test entry gives no notice.
Page readPage(std::string_view section, std::size_t number, PageKind kind);

// Whether page number of the list section has an entry that is not empty.
bool hasPage(std::string_view section, std::size_t number);

// How many entries the list section holds, numbered from 0 without a gap, empty ones included;
// at most limit.
std::size_t pageCount(std::string_view section, std::size_t limit);

} // namespace bankfile
