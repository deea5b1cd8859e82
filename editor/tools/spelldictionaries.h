#pragma once
// The dictionaries the spelling windows offer: the Hunspell dictionaries (a ".dic" with its
// ".aff") of the program folder's Dictionaries folder and of the system's Hunspell folder, each
// under its name from Dictionaries/names.txt (else its file name), sorted by that name; and which
// entry a window selects at its first showing ("dictchoice").

#include <QString>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform { class Registry; }

namespace spelldictionaries {

struct Dictionary {
    QString name;
    std::filesystem::path aff, dic;
};

// The names file's entries: file name (without ".dic") to display name, one "file<TAB>name" a
// line in UTF-8; "#" starts a comment line. The file is outside input: lines that are not such
// an entry are passed over.
std::map<std::string, QString> readNames(std::string_view bytes);

// The dictionaries of the folders, sorted by name; the first folder's dictionary wins over a
// later one of the same file name. A ".dic" without its ".aff", or with an empty one, is none.
std::vector<Dictionary> findDictionaries(const std::vector<std::filesystem::path>& folders,
                                         const std::map<std::string, QString>& names);

// The program folder's Dictionaries folder, then the system's Hunspell folder.
std::vector<std::filesystem::path> dictionaryFolders();
// Points the system's Hunspell folder elsewhere (tests); "" restores it.
void setSystemFolder(const std::filesystem::path& folder);

// What the windows list: the dictionaries of dictionaryFolders() under the names of the program
// folder's names file.
std::vector<Dictionary> installedDictionaries();

// The entry the first showing selects among names: none for an empty list; the only one without
// reading the registry; else the choice stored in "dictchoice" under the suite's common key (one
// of fewer than 2 characters, or none, standing for "English (UK)") when listed, else the first.
std::optional<int> firstChoice(const std::vector<QString>& names, platform::Registry& registry);

// Stores the author's pick in "dictchoice", in UTF-8.
void rememberChoice(const QString& name, platform::Registry& registry);

} // namespace spelldictionaries
