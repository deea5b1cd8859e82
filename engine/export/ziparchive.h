#pragma once
// Packing a folder into a zip archive with Info-ZIP's zip, run with an argument list (never a
// command string) and waited for. The archive is written in a work folder beside the target
// (WorkFolder) and replaces an older archive only when zip succeeded, so a failed run leaves the
// older archive as it was, and a killed one leaves nothing that the next archive there keeps.

#include <string>

namespace ziparchive {

// The engine text that tells the author an archive could not be made.
inline constexpr int failedText = 1190;

// The archiver, looked up on the search path.
inline constexpr const char* archiver = "zip";

struct Result {
    bool ok = true;
    std::string reason; // what went wrong (when not ok)
};

// Runs zip -r in workingFolder on entry ("." for the folder's whole content, or a sub-folder's
// name) into archivePath (a stored path ending in ".zip").
Result pack(const std::string& workingFolder, const std::string& entry, const std::string& archivePath);

// The message for a failed archive: text (engine text failedText), the archive and the reason.
std::string message(const std::string& text, const std::string& archivePath, const Result& result);

} // namespace ziparchive
