#pragma once
// The content list a results and content server sends the logged-on candidate: its records in
// name order, what a server page lists, and the text and button of each entry. Texts from the
// server are shown as plain text: shownText only tidies them for reading.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace servercontent {

inline constexpr std::size_t recordLimit = 2000;

// Content types with a menu and a page entry of their own.
enum Type { course = 0, test = 1, survey = 2, lesson = 3, message = 4 };

// The text without markup: what lies between a "<" and the next ">" goes, as long as both are
// left; the rest stays as written.
std::string stripMarkup(std::string_view text);
// A text of a content record as the candidate reads it: its markup gone, then its escaped
// characters ("&lt;" and the like) back as they were typed.
std::string shownText(std::string_view text);

// The first recordLimit ovCRec values of the list (up to the first empty one), sorted by name
// without regard to letter case in the language's code page; records of one name keep the order
// of the rest of their text.
std::vector<std::string> sortedRecords(std::string_view list);

// What a server page shows for a selector ("" the home page, "Course" + id, "ServerMenu" + id, or
// an id): its title (a course's name) and the indexes of its records, in list order.
struct PageContent {
    std::optional<std::string> title;
    std::vector<std::size_t> records;
};
PageContent pageContent(const std::vector<std::string>& records, std::string_view selector, bool useDisplayTags);

// The description under an entry's name, with the candidate's number of results of a test.
std::string entryDescription(std::string_view record, std::string_view userData);

// The button of an entry: none for messages and unknown types.
struct EntryButton {
    std::string name;    // "Course" + id or "Start" + id
    std::string caption; // "View", "Start", "Browser Only", "Manual Only" or "Unavailable"
    bool enabled = false;
    bool choosable = false; // its click chooses the content
};
std::optional<EntryButton> entryButton(std::string_view record, int userType);

} // namespace servercontent
