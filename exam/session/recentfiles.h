#pragma once
// The recent-files lists of the exam program (banks and results, most recent first) and what the
// Reopen menu shows of an entry. No widgets here: the window builds the menu.

#include "examstate.h"

#include <array>
#include <optional>
#include <string>

namespace recentfiles {

using List = std::array<std::string, examcapacity::recentFiles>;

// The caption of an entry: its file name without the folder and the last four characters.
// Nothing for an entry the menu does not show: empty, no file name left, a folder, a value
// longer than a path can be, or one holding tag markers (no program of ours stores those).
std::optional<std::string> menuCaption(const std::string& path);

} // namespace recentfiles
