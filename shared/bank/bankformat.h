#pragma once
// The question bank file (".ovb"), what its writer and its reader share. Layout:
//   bytes 0-19   L in decimal, padded on the left with "0" to 20 digits
//   bytes 20..L  the text part: four sections "<name>content</name>" back to back (file table,
//                settings, question list, pre-test list), every CR LF pair deleted
//   from L on    one media block "<ovf>" base64 "</ovf>" per medium, back to back
// The file table and the settings are base64 of text scrambled as file type 3 (the settings
// tag-compacted first). File-table elements are "<NAME>START,END</NAME>", with 64-bit offsets
// counted from L. The two variants differ only in the section names.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bankfile {

// Local banks are opened from disk; server banks travel inside site files.
enum class Variant { Local, Server };

struct SectionNames {
    std::string_view fileTable, settings, questions, preTests;
};
SectionNames sectionNames(Variant variant);

// The width of the length field at the start of the file.
inline constexpr std::size_t lengthFieldSize = 20;

// The size of the media list: a bank holds at most this many media.
inline constexpr std::size_t maxMedia = 2000;

// Media up to this size are encoded in memory, larger ones streamed.
inline constexpr std::int64_t inMemoryLimit = 500000;

inline constexpr std::string_view blockOpen = "<ovf>";
inline constexpr std::string_view blockClose = "</ovf>";

// The bank holds L in a signed 32-bit integer.
inline constexpr std::int64_t maxTextLength = INT32_MAX;

// The 20 digits of the length field.
std::string lengthField(std::int64_t textLength);

// The length of the block of a medium of fileSize bytes: 11 + 4 * ceil(fileSize / 3).
std::int64_t blockLength(std::int64_t fileSize);

// The file table and settings as stored: base64 of the text scrambled as a bank.
std::string encodeSection(std::string_view text);

struct Decoded {
    std::string text; // "" when it failed
    bool failed = false;
};
// The inverse of encodeSection followed by tag expansion, as the reader takes both sections.
Decoded decodeSection(std::string_view stored);

// The encoded form of a page entry, as every bank is written: the prepared page text
// ("<ovQuestion>" ... "</ovQuestion>") tag-compacted, scrambled as a bank, then base64.
std::string encodePage(std::string_view preparedPage);

// The element name of page number k in the question or pre-test list: "questionFile" + k.
std::string pageElementName(std::size_t k);

// Called as the work goes on, for a progress bar.
using Progress = std::function<void(int position, int maximum)>;

} // namespace bankfile
