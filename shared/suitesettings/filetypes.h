#pragma once
// The suite's document types as the desktop knows them: under HKEY_CLASSES_ROOT of our registry
// store each extension names its type, and each type's open and print commands run a program of
// the suite as
//   "<program path>" openShellCall "%1"
// with the program's path first and quoted, because the programs that look for one another take
// the text between the first two double quotes. The same types are known to the desktop through
// shared-mime-info types and one .desktop file per program (written by the suite's set-up).

#include "registry.h"

#include <optional>
#include <string>
#include <string_view>

namespace filetypes {

struct FileType {
    const char* extension; // ".ovq"
    const char* typeName;  // the extension key's default value
    const char* program;   // the file name of the program that opens it
    const char* mimeType;
    const char* description;
};

inline constexpr FileType page{".ovq", "Orvandel.datafile", "OVE", "application/x-orvandel-page",
                               "Orvandel question page"};
inline constexpr FileType testList{".ovl", "Orvandel.testList", "OVE", "application/x-orvandel-testlist",
                                   "Orvandel test list"};
inline constexpr FileType bank{".ovb", "Orvandel.bank", "OVX", "application/x-orvandel-bank",
                               "Orvandel question bank"};
inline constexpr FileType lightdeck{".ovs", "Orvandel.lightdeck", "OVS", "application/x-orvandel-lightdeck",
                                    "Orvandel simple set"};
inline constexpr FileType all[] = {page, testList, bank, lightdeck};

inline constexpr const char* editorProgram = "OVE";
inline constexpr const char* lightdeckProgram = "OVS";

// Keys below HKEY_CLASSES_ROOT.
std::string openCommandKey(const FileType& type);
std::string printCommandKey(const FileType& type);
std::string iconKey(const FileType& type);

// The shell command that runs programPath with the call word and the document.
std::string shellCommand(std::string_view programPath, std::string_view call);

// The .desktop file of a program of the suite ("orvandel-ove.desktop").
std::string desktopFile(std::string_view program);

// The default value of a key below HKEY_CLASSES_ROOT, opened without creating it; nothing when
// the key is missing or its default value is not a string. The registry is left at its
// HKEY_CURRENT_USER root with no key open.
std::optional<std::string> readClassesDefault(platform::Registry& registry, std::string_view key);

} // namespace filetypes
