#pragma once
// The folder that an export fills (a web test's resources, a SCORM package's Content folder, a
// site file's work folder). The engine empties such a folder before it writes, so it must be
// sure the folder is its own: an author's folder that happens to have the chosen name is never
// emptied. Every folder made ready here holds the marker file, which later exports recognise.

#include <string>
#include <string_view>

namespace outputfolder {

// The engine text that tells the author an output folder cannot be used.
inline constexpr int refusedText = 1188;

// The marker file left in every folder that makeReady hands out.
inline constexpr std::string_view markerName = ".orvandel-output";

struct Result {
    bool ok = true;
    std::string folder; // the folder concerned (when not ok)
    std::string reason; // what the system said, when it said anything
};

// Makes folder (an absolute path) ready for an export: created when missing; emptied (links
// removed, never followed) when it is empty already or holds the marker; refused, with nothing
// deleted, when it holds anything else or is no folder. On success it holds the marker alone.
Result makeReady(const std::string& folder);

// The message for a refused folder: text (engine text refusedText), the folder and the reason.
std::string message(const std::string& text, const Result& result);

} // namespace outputfolder
