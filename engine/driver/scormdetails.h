#pragma once
// The descriptive details of a SCORM package, kept in the job text as "Sc" tags: the SCORM
// details dialog reads them into its controls and writes the author's answers back, and the
// manifest writer puts them into the package. Line breaks of the description are stored as the
// word "ovReturn"; keywords as a run of "kw" elements.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scormdetails {

// The language entries, English names with their ISO 639-1 codes; a job stores the chosen
// entry's text.
inline constexpr std::size_t languageCount = 140;
extern const std::array<std::string_view, languageCount> languages;
inline constexpr std::string_view startLanguage = "English (en)";

inline constexpr std::size_t mostKeywords = 40;

struct Details {
    std::string testName, catalog, catalogEntry, version;
    std::string language; // an entry's text, or its index as a number
    int status = 1;       // the index of the status entry
    bool cost = false, copyRight = true, zip = true;
    std::string description;           // lines separated by "\n"
    std::vector<std::string> keywords; // one per row of the keyword grid, empty rows included
};

// The details of a job text, with the start values for the tags it lacks (the title: the test's
// name). The keyword rows are cut from the "kw" elements: the first always (empty when there
// is none), each further one while more than 3 characters of the value are left, at most 40.
Details read(std::string_view jobText);

// The job text with every detail set in turn (title, catalogue, entry, version, language, status,
// cost, copyright, zip, description, keywords); empty keywords are left out.
std::string write(std::string_view jobText, const Details& details);

// The first text the author typed (title, catalogue, entry, version, description, a keyword) that
// holds a tag marker, which would break the job text; nothing when there is none.
std::optional<std::string> valueWithTagMarker(const Details& details);

} // namespace scormdetails
