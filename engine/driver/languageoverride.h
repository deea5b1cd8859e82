#pragma once
// A test's own wording of the engine's texts: a plain text file beside the test list whose
// numbered lines, written as in the language file ("1149", two TABs, the text), replace the
// engine's texts for the rest of the run. Only the first 500 lines are read; any other line
// changes nothing.

#include "enginelanguage.h"

#include <array>
#include <string_view>

void applyLanguageOverride(std::string_view fileText, std::array<std::string, engineTextCount>& messageText);
