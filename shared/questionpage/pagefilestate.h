#pragma once
// A page file as a program finds it before it lists or opens the page: whole, or missing,
// unreadable, damaged or made by a newer version, by the verdict every program takes
// (questionpage::pageFault: a page that does not read to its end, or any part of it that a reader
// would leave out, is damaged). The editor's test list marks its pages by it and the simple set
// editor lists and opens them by it, so the two never judge one file apart.

#include <string>
#include <string_view>

namespace questionpage {

enum class PageFileState {
    Whole,
    Missing,
    Unreadable, // the file exists but cannot be read
    Damaged,
    NewerVersion,
};

struct PageFileRead {
    PageFileState state = PageFileState::Whole;
    std::string text; // the file's text; "" unless whole
};

PageFileRead readPageFile(std::string_view path);

} // namespace questionpage
