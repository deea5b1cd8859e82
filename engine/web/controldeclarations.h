#pragma once
// The first part of the control script: the declarations of its global variables and data
// arrays, one per line, from the per-test lists that the page writers filled, the test's
// settings and the control bar's measures.

#include "controlbar.h"
#include "exportrun.h"

#include <string>
#include <string_view>

class ScriptValues;

// The twelve test options of qOptionsG, comma-separated: finished questions viewable, printing
// allowed, the number of questions to present (negative in random order, 0 for all in page
// order), the two time limits, 0, 0, shuffle, representFailedQs, showResults,
// reviewwipeanswers and the survey flag.
std::string testOptions(std::string_view jobText, int questionPageCount, bool isSurvey);

// The declarations, each line ending in a lone carriage return. Every value that the arrays
// carry (lists, display rules, category names, options) stands in the text as a marker of
// values, so that renaming the script's identifiers cannot change it.
std::string controlDeclarations(const ExportRun& run, const ControlBar& bar, ScriptValues& values);
