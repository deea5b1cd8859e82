#pragma once
// Where the exam program is, for the programs that start it or offer what needs it: the program of
// the bank type's open command, else the one beside the asking program, else none.

#include "registry.h"

#include <optional>
#include <string>
#include <string_view>

namespace filetypes {

struct ExamProgram {
    std::string path;        // "" when no exam program was found
    bool registered = false; // found through the bank type's open command
};

// From the bank type's open command: a command longer than 3 characters gives the text between
// its leading double quote and the next one (a command not in that form gives nothing); a
// shorter one is taken as it stands. When that names no file, "OVX" in programFolder; else none.
ExamProgram findExamProgram(const std::optional<std::string>& openCommand, std::string_view programFolder);

// The same with the open command read from the registry.
ExamProgram findExamProgram(platform::Registry& registry, std::string_view programFolder);

} // namespace filetypes
