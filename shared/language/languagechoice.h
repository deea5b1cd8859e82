#pragma once
// Which language file a program uses: the files "Languages/<name>.txt" beside the programs and
// the choice "Language" under "Software\Orvandel\All", shared by every program of the suite.

#include "registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace languagechoice {

inline constexpr const char* standardLanguage = "English (UK)";

// Shown, in English, when the folder holds no language file; the program then ends.
inline constexpr const char* noLanguageMessage =
    "At least one language file needs to be available in the folder called Languages. None can be found. "
    "This application will now exit.";

// The names of the language files of programFolder's "Languages" folder (file names without
// ".txt", which is compared in lower case), sorted by name.
std::vector<std::string> languageNames(std::string_view programFolder);

// The path of a language's file.
std::string languageFile(std::string_view programFolder, std::string_view name);

// The language to use: the only one when there is one; else the stored choice when it names a
// listed language (a choice shorter than 2 characters means the standard language), else the
// first listed.
std::string choose(const std::vector<std::string>& names, const std::optional<std::string>& stored);

// The stored choice (a string "Language"; the key is created when missing), and storing one.
std::optional<std::string> storedChoice(platform::Registry& registry);
bool storeChoice(platform::Registry& registry, std::string_view name);

} // namespace languagechoice
