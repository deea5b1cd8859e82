#pragma once
// Unpacking a zip archive into its own folder with the Info-ZIP unzip program: started with an
// argument list, never a command string; members with absolute or ".." paths are kept inside the
// folder (unzip's own rule) and files already there are never overwritten (-n).

#include <string>

namespace archiveunpack {

// Settings/Helper/unzip in the program folder when it is there, else "unzip" when the search path
// has it; "" when neither exists.
std::string unzipProgram();

// Starts unpacking the archive (a stored path) into its folder, without waiting. False when no
// unzip program exists or it could not be started.
bool startUnpacking(const std::string& archive);

} // namespace archiveunpack
