#pragma once
// Plain messages about internal faults ("ovDm Error in ..."): a message box in a windowed
// program, a log line in the engine and in tests. Code below the forms reports only here.

#include <functional>
#include <string_view>

namespace platform {

// Shows or logs message (8-bit text of the current code page).
void report(std::string_view message);

// Replaces where reports go; an empty function restores the log line on standard error.
void setReporter(std::function<void(std::string_view)> replacement);

} // namespace platform
