#pragma once
// The results file (".ovr", stored in the file envelope as type 4): the two results views as rich
// text, where the bank lies, the test settings, the candidate's saved pages, the order of the
// questions and the candidate's photographs, as tag elements one after another. These build and
// take apart its text; the caller wraps and unwraps it.
//
// A results file is outside input: reading takes each element after the one before it, so text
// inside an element cannot stand in for a later one, and every number is checked by the caller
// against the bank.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace resultsfile {

inline constexpr std::size_t maxPhotographs = 100;
inline constexpr int maxQuestions = 1000;
inline constexpr int maxPreTestPages = 100;

struct Content {
    std::string detailedRtf;   // empty without that view
    std::string summaryRtf;
    std::string bankPathAbs;
    std::string bankPathRel;   // relative to the results file's folder
    std::string settingsText;
    std::map<int, std::string> questionPages; // saved page texts by bank question number
    std::map<int, std::string> preTestPages;  // by pre-test page number
    std::vector<int> questionOrder;           // the bank question number at each position
    std::vector<std::string> photographs;     // JPEG bytes, at most maxPhotographs
};

// The file's text. Pages numbered outside their range and photographs beyond the first
// maxPhotographs are left out.
std::string write(const Content& content);

// The elements of a results file's text; missing ones are empty. The settings fall back to
// "testSettingsG"; the order ends at its first empty entry (an entry that is no number reads as
// 0); the photographs end at the first empty one. Pre-test pages are not read back.
Content read(std::string_view text);

// Whether the file was made by a newer version of the program (its first "version" element is
// above 2).
bool isNewerVersion(std::string_view text);

// The photographs to store: the "*.jpg" files of secondFolder, then of firstFolder, each folder
// by name, at most maxPhotographs paths.
std::vector<std::string> photographFiles(const std::string& secondFolder, const std::string& firstFolder);

// "pic_" + n in four digits + ".jpg": the name of the n-th photograph taken out of a file.
std::string photographName(std::size_t n);

} // namespace resultsfile
