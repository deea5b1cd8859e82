#pragma once
// Writes a question bank (layout in bankformat.h) from the prepared state of a job. The bank is
// built beside its path and put in place only when complete, so a failed write leaves an older
// bank of that name as it was. Media are streamed from their files: none is held in memory
// twice, and one above bankfile::inMemoryLimit is never held whole.

#include "bankformat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bankfile {

struct Medium {
    std::string path;      // the file as registered; "" for an empty slot, which is skipped
    bool keepName = false; // listed under its own file name instead of "rn" + index + extension
};

struct BankContent {
    std::string jobText;       // the test settings
    std::string questionList;  // "<questionFile0>entry</questionFile0>" CR LF ...
    std::string preTestList;   // the same for the pre-test pages
    std::vector<Medium> media; // in media-list order; entries past maxMedia are ignored
    Variant variant = Variant::Local;
};

enum class BlockForm {
    None,     // no block: the file was missing when the bank was written
    InMemory, // encoded whole
    Streamed, // encoded piece by piece
};

// Where a medium's block lies, counted from L (the export object's mediaStart and mediaEnd).
struct BlockPlace {
    std::int64_t start = -1;
    std::int64_t end = -1;
    BlockForm form = BlockForm::None;
};

struct WriteResult {
    bool ok = false;                // the bank is complete and in place
    std::string error;              // why it is not
    bool mediaWritten = false;      // at least one media block was written
    std::vector<BlockPlace> places; // one per media entry, up to maxMedia
};

// The bank's name for media entry index: the file name of its path with keepName, otherwise
// "rn" + index + the path's extension in its own case ("rn12.JPG").
std::string mediumName(std::size_t index, const Medium& medium);

// Writes the bank at bankPath, replacing any file of that name only on success. A medium whose
// file is missing gets no block, and its table element START and END -1. A medium that exists
// but cannot be read, or changes size while it is read, fails the write.
WriteResult writeBank(std::string_view bankPath, const BankContent& content, const Progress& progress = {});

} // namespace bankfile
