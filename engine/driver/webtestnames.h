#pragma once
// The names and places of a web job's output: the base name taken from the test list, the site
// file's suffix, which remembered folder a job starts from, the user list the server pages get,
// and a free name for a later job of the same run.

#include <set>
#include <string>
#include <string_view>

namespace webtestnames {

// The name without blanks, apostrophes, commas, double quotes and forward slashes.
std::string cleanName(std::string_view name);

// The job file's name without its last four characters (".ovl"), cleaned.
std::string baseName(std::string_view jobFile);

// The file name the author chose in a save dialog, cleaned, ending with suffix (".htm" or a site
// file's): a name that ends with it (or, for ".htm", with ".html") has it replaced, any other
// keeps its dots ("Unit1.2" becomes "Unit1.2.htm").
std::string chosenName(std::string_view chosen, std::string_view suffix);

// The suffix of a site file, with its dot: CustomSuffix of the configuration for a custom site
// file (output kind 4) when it is set, else ".ovw".
std::string siteFileSuffix(std::string_view configText, int outputKind);

enum class RememberedFolder { web, activeWeb, scorm };

// The remembered folder of an output kind in a run of createChoice: site files (kinds 3 and 4)
// always the SCORM folder; web outputs by the run's kind.
RememberedFolder rememberedFolder(int createChoice, int outputKind);

// What the server pages take as the test's users: for a web test (output kind 1) in a run of
// web tests with server scripts (createChoice 2) whose jobText lets users log on, "internal"
// for the list kept in the test list, else the user list file's path; "" otherwise. The run's
// kind decides, since only the first list of a run carries it.
std::string userListReference(int outputKind, int createChoice, std::string_view jobText);

// path, or when a job of this run already wrote there, the first of NAME_2.EXT, NAME_3.EXT, ...
// that none did (for a folder output, NAME is the folder).
std::string freeOutputPath(const std::string& path, const std::set<std::string>& written);

} // namespace webtestnames
