#pragma once
// Takes the media out of a question bank into a folder, and finds the extracted file of a media
// name that a page uses. Names in a bank are outside input and never become paths: the k-th
// element of the file table is extracted as "R" + k + its extension, the extension kept only
// when it is made of letters and digits, and a page's name is only looked up, never joined.

#include "bankformat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bankfile {

enum class MediumStatus {
    Extracted,
    Skipped,     // START + L below 500 or END - START below 10 (a medium missing when written)
    NoBlock,     // no block markers in its window, or the window lies outside the file
    BadOffsets,  // START or END no 64-bit number, or an offset beyond the 64-bit range
    Damaged,     // the block's content is not base64
    WriteFailed, // the extracted file could not be written
};

struct ExtractedMedium {
    std::string name;     // the element's NAME, as pages use it
    std::string fileName; // the file in the folder ("R0.jpg")
    MediumStatus status = MediumStatus::Skipped;
};

// Extracts every element of the decoded file table (at most maxMedia) from the bank into folder,
// each block found in the window from 100 bytes before START + L to 100 bytes after END + L.
// An element whose name is already taken by a file that cannot be removed or moved aside gets
// "R" + random + "ov" + k + extension. Progress runs to the table's length. folder is a work
// folder: each file appears whole or not at all, but is not waited for until it is on the disk.
std::vector<ExtractedMedium> extractMedia(std::string_view bankPath, std::int32_t textLength,
                                          std::string_view fileTable, std::string_view folder,
                                          const Progress& progress = {});

// The path in folder of the file extracted for a media name that a page uses (backslashes in
// the name dropped, then matched exactly against the NAMEs); "0" (no file) stays "0"; nothing
// when no element has that name.
std::optional<std::string> resolveMediaName(const std::vector<ExtractedMedium>& media, std::string_view folder,
                                            std::string_view name);

} // namespace bankfile
