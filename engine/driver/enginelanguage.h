#pragma once
// The engine's reading of its section ("output") of a language file: the header (character set,
// direction, the language tag of web pages, the font of the forms), the numbered texts (from
// `firstEngineText`, `engineTextCount` of them), and the lines that give the components of its
// forms their captions, hints, items, titles and filters. No widgets here: the main form applies
// the result.

#include "languagefile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int firstEngineText = 1000;
inline constexpr int engineTextCount = 206;

struct EngineLanguage {
    int charSet = 0;
    int direction = 0; // 0 left to right; 1, 2 and 3 right to left
    std::string htmlLanguageTag;
    std::string fontName;
    int fontSize = 0;
    std::array<std::string, engineTextCount> messageText; // the engine texts
    std::vector<languagefile::ComponentLine> formLines;   // in file order
};

// Reads the section's text (what stands between the "output" tags).
EngineLanguage readEngineLanguage(std::string_view sectionText);
