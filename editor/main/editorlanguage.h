#pragma once
// The editor's language: which language files exist, which one is in use, and the texts it
// gives: language texts 0 to 559, hint texts 0 to 396, the component lines kept for windows
// made later, and the header's character set, direction, HTML character set and font.
// Loading a second language overwrites only what its file gives.

#include "languagefile.h"
#include "registry.h"

#include <array>
#include <string>
#include <vector>

class EditorLanguage {
public:
    static constexpr std::size_t componentTableSize = 230;

    std::vector<std::string> languageNames;
    std::string selectedLanguage = "English (UK)";
    std::array<std::string, languagefile::editorTextCount> messageText;
    std::array<std::string, languagefile::editorHintCount> hintText;
    // The first 230 component lines of the section, applied to every page window made later.
    std::vector<languagefile::ComponentLine> componentTable;
    int languageCharset = 1;
    std::string languageHtmlCharset = "ISO-8859-1";
    std::string languageFontName = "Tahoma";
    int languageFontSize = 8;
    int direction = 0;

    // Lists the language files of programFolder; false when there is none.
    bool listLanguageFiles(const std::string& programFolder);

    // Settles selectedLanguage (the registry is read only when there are two or more files).
    void chooseLanguage(platform::Registry& registry);

    // Reads the selected language's editor section into the texts and returns its component
    // lines in file order, for the windows; nothing when the file does not exist.
    std::optional<std::vector<languagefile::ComponentLine>> loadLanguage(const std::string& programFolder);

    // Language text n, "" when n has none.
    std::string text(int n) const;
};
