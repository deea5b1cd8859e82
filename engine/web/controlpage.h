#pragma once
// The control page of a multi-page web test (control.htm): the frame that holds the test's
// script, the hidden form through which the script posts results, and the control bar of help,
// subtitle and back buttons on the left, finish, timer, reset, mark, cheat or show-answer,
// unfinished-questions menu and forward on the right, and the question slider between them.

#include "controlscript.h"
#include "exportrun.h"

#include <string>
#include <string_view>

// The page around the script, with the engine's copyright in a comment in its head; testName
// goes into the form, the bar is laid out with the script's measures. No "-empty45646-" is left.
std::string controlPage(const ExportRun& run, const ControlScript& script, std::string_view testName);

// The control bar alone, as the page's body ends with it.
std::string controlBarMarkup(const ExportRun& run, const ControlBar& bar);
