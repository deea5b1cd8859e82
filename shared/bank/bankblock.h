#pragma once
// One media block of a question bank, decoded from the bank file into a file of its own.

#include "bankmedia.h"
#include "filestream.h"

#include <cstdint>
#include <string_view>

namespace bankfile {

// Decodes the block that [start, end) (file offsets) names into target, streaming, so a block
// is never held whole. The block is taken when "<ovf>" stands at start; otherwise the first
// "<ovf>" in the window from start - 100 to end + 100 is, so offsets a little off still work.
// Its content ends at the first "</ovf>" after it. target is replaced only by a whole block.
MediumStatus extractBlock(const filebytes::InputFile& bank, std::int64_t start, std::int64_t end,
                          std::string_view target);

} // namespace bankfile
