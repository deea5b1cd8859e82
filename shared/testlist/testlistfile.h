#pragma once
// The test list file (".ovl"): the document a test is built from. Inside the file envelope
// (type 1) it is "<ovTestList> " + settings text + " </ovTestList>". The settings text is a tag
// text of the test's settings, in which three elements are structured:
//   questionFiles  one "<ovQuestionRef>" reference "</ovQuestionRef>" per page, in test order;
//                  a reference holds ovFileAbs, ovFileRel and, optionally, Categories ("<cat>")
//   ovCategories   one "<ovCategory>" name "</ovCategory>" per category of the list
//   displayRules   the results display rules
// Every other element (users, rules, options) is carried through as it stands. The editor reads
// and writes lists; the engine reads them (and takes the same text as a job).

#include <string>
#include <string_view>
#include <vector>

namespace testlistfile {

inline constexpr std::size_t maxReferences = 1000;
inline constexpr std::size_t maxCategories = 30;
// Lists of a later version are refused; every list read is held and written as this version.
inline constexpr int currentVersion = 2;

// An open list: the settings text and its parsed references and categories. While a list is
// open the two lists are the authority; the questionFiles and ovCategories elements of the
// settings text are brought up to date from them only when the list is written.
struct List {
    std::string settingsText;
    std::vector<std::string> references; // none empty, at most maxReferences
    std::vector<std::string> categories; // trimmed, none empty, at most maxCategories
};

enum class Status {
    Ok,
    Missing,      // no such file
    Unreadable,   // the file exists but cannot be read
    Damaged,      // not a test list envelope
    NewerVersion, // made by a later version: refused
};

struct Read {
    Status status = Status::Ok;
    std::string message; // what went wrong, for the caller's message
    List list;           // empty unless Ok
    // The length of the ovTestList element's content as the file holds it (before its version
    // was set), so a caller can tell a file with no settings at all.
    std::size_t storedLength = 0;
};

// The list held in a file's text (the text inside the envelope). A text without an ovTestList
// element is an empty list. References: the ovQuestionRef elements of questionFiles, in order;
// an empty element is passed over; reading stops after maxReferences. Categories: the trimmed
// ovCategory values, blank ones passed over, at most maxCategories.
Read parse(std::string_view text);

// The references of a questionFiles value, as parse takes them apart.
std::vector<std::string> referencesOf(std::string_view questionFiles);

// Reads the file at path and resolves every reference against the list's folder. An empty file
// is an empty list; a file the envelope cannot open is Damaged, never an empty list.
Read openFile(std::string_view path);
// openFile with the references as the file holds them, for a caller that resolves them itself.
Read readFile(std::string_view path);

// Brings every reference up to date with the page it names, looked for from the list's folder
// (resolveFileTags on ovFileRel and ovFileAbs); a reference whose page is nowhere stays as it is.
void resolveReferences(std::vector<std::string>& references, std::string_view listPath);

// The path of the page a reference names, resolved as above ("" when the page is missing); the
// reference is brought up to date.
std::string resolveReference(std::string& reference, std::string_view listPath);

// A new reference to a page, its relative path still to be made: "<ovFileAbs>" path
// "</ovFileAbs><ovFileRel> </ovFileRel>".
std::string newReference(std::string_view pagePath);

// The name a list or a page is shown by: its file name without the last four characters.
std::string shownName(std::string_view path);

// Makes the list ready to be written at path and returns the file's text: references resolved
// from path's folder, questionFiles and ovCategories set from the lists, displayRules set when
// rules is not "" (else the element in the settings text stays), and a TestName of "0" replaced
// by the list's name. The settings text of list is updated likewise.
std::string fileText(List& list, std::string_view path, std::string_view rules);

// fileText written through the envelope; false when the file could not be written (the old file
// is then left as it was).
bool save(List& list, std::string_view path, std::string_view rules);

} // namespace testlistfile
