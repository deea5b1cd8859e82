#pragma once
// Whether a page file's text reads whole: the one judgement every reader of a page takes (the
// editor's open, the simple set editor, the test list window, every output of the engine), so no
// two programs judge one file differently. A page cut short still unwraps, but its page element
// never closes, so it reads as an empty page: a program that opened it would show a new page in
// its place and could save the empty page over the file. A page damaged inside its objects reads
// to its end, but a reader leaves out what is damaged: an output made of it would lack an answer
// or its mark without a word.

#include "envelope.h"

#include <string_view>

namespace questionpage {

enum class PageFault {
    None,
    NotAPage,        // no question page element at all
    Damaged,         // the page element does not close, or its settings are missing or too short
    NewerVersion,    // made by a newer version; whole as far as this program can tell
    DamagedPassword, // the password record claims the digest form but is no sound digest
    DamagedParts,    // reads to its end, but some of its parts cannot be read (damagedParts)
};

// What keeps the file text (as ovOpen gives it) from being read whole as a page. A page that does
// not read to its end is Damaged whatever version it claims; a page of a newer version is refused
// by every reader, as a damaged one is, under its own name.
PageFault pageFault(std::string_view fileText);

// pageFault but for the parts, for a reader that reads the parts itself: what it leaves out of
// them is what damagedParts counts, and the page is DamagedParts when that is any.
PageFault faultBesideParts(std::string_view fileText);

// pageFault of a page file as envelope::openFile read it; a file that does not unwrap is Damaged.
PageFault fileFault(const envelope::Read& read);

// fileFault of the page file at path, read: the verdict every road into a test list and every
// output takes on a page (a missing file is Damaged; callers that name it apart look first).
PageFault fileFault(std::string_view path);

} // namespace questionpage
