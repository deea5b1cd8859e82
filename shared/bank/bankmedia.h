#pragma once
// Takes the media out of a question bank into a folder, and finds the extracted file of a media
// name that a page uses. Names in a bank are outside input and never become paths: the k-th
// element of the file table is extracted as "R" + k + its extension, the extension kept only
// when it is made of letters and digits, and a page's name is only looked up, never joined.

#include "bankformat.h"
#include "filestream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace bankfile {

enum class MediumStatus {
    Pending,     // listed, not taken out of the bank yet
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
    std::optional<std::int64_t> start, end; // the element's offsets as read, counted from L
};

// The elements of the decoded file table (at most maxMedia), each given its file in folder and
// left Pending: the k-th is "R" + k + its extension, or, when a file of that name is in the way
// and can be neither removed nor moved aside, "R" + random + "ov" + k + extension. Progress
// runs to the table's length.
std::vector<ExtractedMedium> listMedia(std::string_view fileTable, std::string_view folder,
                                       const Progress& progress = {});
// listMedia in a folder whose names the caller has just read (present), so it is not read again.
std::vector<ExtractedMedium> listMedia(std::string_view fileTable, std::string_view folder,
                                       const std::unordered_set<std::string>& present, const Progress& progress = {});

// Takes a listed medium out of the open bank (none: it could not be opened) into its file in
// folder, its block found in the window from 100 bytes before START + L to 100 bytes after
// END + L, and sets its status. folder is a work folder: the file appears whole or not at all,
// but is not waited for until it is on the disk.
void extractMedium(const filebytes::InputFile* bank, std::int32_t textLength, ExtractedMedium& medium,
                   std::string_view folder);

// listMedia, then extractMedium for each of them. Progress runs to the table's length.
std::vector<ExtractedMedium> extractMedia(std::string_view bankPath, std::int32_t textLength,
                                          std::string_view fileTable, std::string_view folder,
                                          const Progress& progress = {});

// The position in media of the medium a page's media name stands for: backslashes in the name
// dropped, then matched exactly against the NAMEs; nothing for "0" and for a name no element has.
std::optional<std::size_t> findMediaName(const std::vector<ExtractedMedium>& media, std::string_view name);

// The path in folder of the file extracted for a media name that a page uses (backslashes in
// the name dropped, then matched exactly against the NAMEs); "0" (no file) stays "0"; nothing
// when no element has that name.
std::optional<std::string> resolveMediaName(const std::vector<ExtractedMedium>& media, std::string_view folder,
                                            std::string_view name);

} // namespace bankfile
