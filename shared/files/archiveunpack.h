#pragma once
// Unpacking a zip archive into its own folder with the Info-ZIP unzip program: started with an
// argument list, never a command string; members with absolute or ".." paths are kept inside the
// folder (unzip's own rule) and files already there are never overwritten (-n).

#include "launcher.h"

#include <string>

namespace archiveunpack {

// Settings/Helper/unzip in the program folder when it is there, else "unzip" when the search path
// has it; "" when neither exists.
std::string unzipProgram();

// Unpacks the archive (a stored path) into its folder and waits until unzip has ended: how it
// went. Without an unzip program nothing is started (not started, with the reason).
platform::RunResult unpack(const std::string& archive);

// Why an unpacking failed, for a message: unzip's own words, else its exit code.
std::string failureReason(const platform::RunResult& result);

} // namespace archiveunpack
