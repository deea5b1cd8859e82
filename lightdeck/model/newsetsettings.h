#pragma once
// The settings text a new set starts with: the configuration's "defaultQuestionListSettings", or
// the simple set editor's built-in settings (created by "ld3", version 2, a web test as the
// proposed output), followed always by the three display rules with no category and no text.

#include <string>
#include <string_view>

std::string newSetSettings(std::string_view configText);
