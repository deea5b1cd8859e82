#pragma once
// Whether a page file's text can be read whole. A page cut short (a copy that stopped half way, a
// text cut and wrapped again) still unwraps, but its page element never closes, so it reads as
// an empty page: a program that opened it would show a new page in its place and could save the
// empty page over the file. Such a page is refused with its own message instead.

#include "envelope.h"

#include <string_view>

namespace questionpage {

enum class PageFault {
    None,
    NotAPage,        // no question page element at all
    Damaged,         // the page element does not close, or its settings are missing or too short
    DamagedPassword, // the password record claims the digest form but is no sound digest
};

// What keeps the file text (as ovOpen gives it) from being read whole as a page.
PageFault pageFault(std::string_view fileText);

// Whether a page file, as envelope::openFile read it, holds a page that reads whole: the file
// unwrapped and pageFault finds nothing. A page of a newer version counts as whole here: its
// readers refuse it with their own message.
bool isWholePage(const envelope::Read& read);

} // namespace questionpage
