/*
 * Walks the packed text from front to back, cutting one record per turn, and stops at the first
 * fault with the records read so far kept beside the error. The file reader hands its text to the
 * base64 step, which hands the decoded bytes to the record loop, so each layer adds just its own
 * error. Byte positions in errors count in the decoded text, not in the file.
 */
#include "sitefileunpacker.h"

#include "base64.h"
#include "filebytes.h"
#include "typescrambler.h"

#include <algorithm>

namespace sitefiletest {
namespace {

constexpr std::string_view recordStart = "<ovfile4657><ovfname>";
constexpr std::string_view nameEnd = "</ovfname><ovfile>";
constexpr std::string_view recordEnd = "</ovfile></ovfile4657>";
constexpr int pageScramblerType = 5;

// Looks only at what follows the last backslash: "a.htm\pic.png" is no page, "docs\a.html" is one.
// Case counts, so "A.HTM" is not.
bool isPage(std::string_view recordName)
{
    const std::size_t lastFolder = recordName.rfind('\\');
    const std::string_view fileName = lastFolder == std::string_view::npos ? recordName : recordName.substr(lastFolder + 1);
    return fileName.find(".htm") != std::string_view::npos;
}

Unpacked failed(Unpacked unpacked, const std::string& error)
{
    unpacked.ok = false;
    unpacked.error = error;
    return unpacked;
}

} // namespace

const Record* Unpacked::find(std::string_view name) const
{
    // With duplicate names the first record wins. The pointer goes into records, so it lasts only
    // while this Unpacked lives and its records stay unchanged.
    const auto found = std::find_if(records.begin(), records.end(), [name](const Record& r) { return r.name == name; });
    return found == records.end() ? nullptr : &*found;
}

std::vector<std::string> Unpacked::names() const
{
    std::vector<std::string> all;
    for (const Record& record : records)
        all.push_back(record.name);
    return all;
}

Unpacked unpackRecords(std::string_view packed, Pages pages)
{
    Unpacked unpacked;
    std::size_t at = 0;
    while (at < packed.size()) {
        const std::string where = "record " + std::to_string(unpacked.records.size() + 1) + " at byte " + std::to_string(at);
        // substr cuts a short tail instead of throwing, so leftover bytes after the last record
        // compare unequal and end in the error.
        if (packed.substr(at, recordStart.size()) != recordStart)
            return failed(std::move(unpacked), where + ": no record starts here");
        const std::size_t nameAt = at + recordStart.size();
        const std::size_t nameStop = packed.find(nameEnd, nameAt);
        if (nameStop == std::string_view::npos)
            return failed(std::move(unpacked), where + ": the name has no end");
        Record record{std::string(packed.substr(nameAt, nameStop - nameAt)), {}};
        if (record.name.empty() || record.name.find('<') != std::string::npos)
            return failed(std::move(unpacked), where + ": no name, or a name broken by a tag");
        const std::size_t bytesAt = nameStop + nameEnd.size();
        const std::size_t bytesStop = packed.find(recordEnd, bytesAt);
        if (bytesStop == std::string_view::npos)
            return failed(std::move(unpacked), where + " (" + record.name + "): the record has no end");
        record.bytes.assign(packed.substr(bytesAt, bytesStop - bytesAt));
        if (pages == Pages::Scrambled && isPage(record.name)) {
            Unscrambled page = unscrambleByType(std::move(record.bytes), pageScramblerType);
            if (page.status != Unscrambled::Status::Opened)
                return failed(std::move(unpacked), where + " (" + record.name + "): the page is not scrambled");
            record.bytes = std::move(page.text);
        }
        unpacked.records.push_back(std::move(record));
        // A first record named "a.htm" with 4 packed bytes takes 21 + 5 + 18 + 4 + 22 = 70, so the
        // next must start at byte 70.
        at = bytesStop + recordEnd.size();
    }
    return unpacked;
}

Unpacked unpackSiteText(std::string_view siteText, Pages pages)
{
    const std::optional<std::string> packed = base64::decode(siteText);
    if (!packed)
        return failed({}, "the site file is no whole base64 text");
    return unpackRecords(*packed, pages);
}

Unpacked unpackSiteFile(std::string_view path, Pages pages)
{
    const std::optional<std::string> text = filebytes::read(path);
    if (!text)
        return failed({}, "the site file cannot be read: " + std::string(path));
    return unpackSiteText(*text, pages);
}

} // namespace sitefiletest
