#pragma once
// The code of the control script: 24 parts, each made of blocks of the script templates (which
// the job's substitutes may replace) and a few fixed texts, with their placeholders filled by the
// job's settings and the engine's language texts. The parts go into the script in random order,
// so every export of a test gives its control page another order.
//
// Placeholders ("[ovM name ovM]") are filled on the whole part right after the item that brings
// them, so a placeholder of a block added later to the same part stays.

#include "controlbar.h"
#include "exportrun.h"

#include <array>
#include <string>
#include <string_view>

class ScriptValues;

struct ScriptParts {
    static constexpr std::size_t count = 24;

    ExportRun& run;
    ScriptValues& values;
    std::array<std::string, count> parts{};

    // Appends the template block name of kind ('j' scripts, 'h' markup) to part n.
    void addBlock(std::size_t n, std::string_view name, char kind = 'j');
    // Appends fixed script code to part n.
    void addCode(std::size_t n, std::string_view code);
    // Replaces placeholder in part n by code, which is script like the rest (a number, a call,
    // the author's own code) and gets its identifiers renamed with it.
    void fillCode(std::size_t n, std::string_view placeholder, std::string_view code);
    // Replaces placeholder in part n by text, data that stands inside a script string: escaped for
    // either quote and held as a value, so no renaming reaches it.
    void fillText(std::size_t n, std::string_view placeholder, std::string_view text);
    // fillText with the engine's language text number.
    void fillLanguageText(std::size_t n, std::string_view placeholder, int number);

    std::string jobTag(std::string_view name) const;
    int jobSetting(std::string_view name, int fallback) const;
};

// The message shown when a test would both classify its results and have its candidates log on to
// results scripts; the classification is then left out.
inline constexpr std::string_view classificationConflictMessage =
    "You cannot classify results and have logons. The classification has been skipped.";

// Fills the 24 parts for the run's settings and output kind, in order; part 7 stays empty. The
// results code (parts 18 and 20) comes from writeResultsCode and writeDateWords.
void fillScriptParts(ScriptParts& script, const ControlBar& bar);

// The results code of part 18 and the date words of part 20 (resultscode.cpp).
void writeResultsCode(ScriptParts& script);
void writeDateWords(ScriptParts& script);

// The filled parts in the order in which 5000 draws of a slot number first hit them (empty parts
// are passed over); any part the draws missed follows in slot order, so none is ever lost. The
// parts are left empty.
std::string partsInRandomOrder(std::array<std::string, ScriptParts::count>& parts);
