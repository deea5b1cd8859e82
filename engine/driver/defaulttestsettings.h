#pragma once
// The engine's built-in test settings, used by the jobs that have no test list of their own
// (page preview, contents program) when Settings/Config.ovc gives no
// "defaultQuestionListSettings".

#include <string>

std::string defaultTestSettings();
