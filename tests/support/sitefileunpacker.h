#pragma once
// Reads a site file back as a server would, for tests: base64, then the run of records
// "<ovfile4657><ovfname>" name "</ovfname><ovfile>" bytes "</ovfile></ovfile4657>", then the
// pages unscrambled when the site file is one whose pages are scrambled. Strict: anything that
// is not a whole record, or a page that does not unscramble, is reported and nothing after it
// is read. A record's bytes end at the first "</ovfile></ovfile4657>" after its name; a name
// holding "<" counts as broken, since it would swallow the end of a record.

#include <string>
#include <string_view>
#include <vector>

namespace sitefiletest {

// Whether the pages (names holding ".htm") of the site file are scrambled, as in ".ovw" files,
// or stored as they are, as in site files with a custom suffix.
enum class Pages { Scrambled, Plain };

struct Record {
    std::string name;  // as packed, with "\" between folder names
    std::string bytes; // the file's bytes, unscrambled when it is a scrambled page
};

struct Unpacked {
    bool ok = true;
    std::string error; // when not ok: what is broken and where
    std::vector<Record> records; // the whole records read before any error

    // The record of that name, or nullptr.
    const Record* find(std::string_view name) const;
    std::vector<std::string> names() const;
};

// The records of a packed text (no base64).
Unpacked unpackRecords(std::string_view packed, Pages pages);

// The records of a site file's text: base64 of the packed records, without line breaks.
Unpacked unpackSiteText(std::string_view siteText, Pages pages);

// unpackSiteText on the file at path.
Unpacked unpackSiteFile(std::string_view path, Pages pages);

} // namespace sitefiletest
