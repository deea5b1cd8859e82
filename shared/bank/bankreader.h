#pragma once
// Reads the text part of a question bank (layout in bankformat.h): the header, the four sections,
// the decoded file table and settings. A bank is outside input: a damaged one gives a status
// and the texts to show, never a crash. Nothing is shown here: the messages go to the caller.
// Media come out through bankmedia.h, pages through bankpages.h.

#include "bankformat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bankfile {

struct Header {
    bool hasLength = false;     // false: L is 0, negative or no number, and the bank is refused
    std::int32_t textLength = 0; // L
    std::string warning;        // for a header without "000"; reading goes on after it
};

// The header from the bank's first bytes (up to 100 are looked at).
Header readHeader(std::string_view firstBytes);

enum class Status {
    Ok,
    NoLength,    // refused: the caller gives the spoken message "x79" and language text 79
    Truncated,   // refused: the file ends inside the text part; message says so
    NoFileTable, // refused: no file-table section under this variant's name; message says so
};

struct Bank {
    std::int32_t textLength = 0;  // L, the offset of the media blocks
    std::string fileTable;        // decoded; a caller refuses the bank when it is shorter than 5
    std::string settings;         // decoded
    // The lists as stored: views into the bytes given to read (they are long, and a copy of
    // each would cost as much as reading it).
    std::string_view questionSection;
    std::string_view preTestSection;
};

struct Read {
    Status status = Status::Ok;
    std::string message;              // the refusal's text, for Truncated and NoFileTable
    std::vector<std::string> notices; // plain messages of a reading that went on, in order
    Bank bank;
    std::shared_ptr<const std::string> text; // the text part openBank read, which the lists view
};

// Reads a bank held in memory (its media blocks may be left off after L), which must outlive
// the lists of the result.
Read read(std::string_view bytes, Variant variant, const Progress& progress = {});

// Reads the header and the text part of the bank file; the media blocks stay on disk. A file that
// cannot be read is refused as NoLength, with the header warning, as one with no length field.
Read openBank(std::string_view bankPath, Variant variant, const Progress& progress = {});

} // namespace bankfile
