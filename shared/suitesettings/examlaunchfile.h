#pragma once
// The launch file: the bank that the engine hands to the exam program it starts, as
// "<f>" bank path "</f>" in the file "OVX.txt" of the private runtime folder, where only this
// user's programs can leave it (the program folder is not written while programs run).

#include <optional>
#include <string>

namespace examlaunchfile {

struct Left {
    bool ok = false;
    std::string path;  // where the launch file is, or would have been
    std::string error; // why it could not be left
};

// Leaves bankPath for the exam program.
Left leave(const std::string& bankPath);

// The bank path the engine left, taking the launch file away; nothing when there is none.
std::optional<std::string> take();

} // namespace examlaunchfile
