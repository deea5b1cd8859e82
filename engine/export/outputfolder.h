#pragma once
// The folder that an export fills (a web test's resources, a SCORM package and its Content
// folder, a site file's work folder). The engine empties such a folder before it writes, so it
// must be sure the folder is its own: an author's folder that happens to have the chosen name is
// never emptied. Every folder made ready here is entered, by its path and its place on the disk,
// in the list of the engine's output folders in the per-user data folder, which later exports
// recognise; the folder itself holds nothing but the output, which goes to people and servers.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace outputfolder {

// The engine text that tells the author an output folder cannot be used.
inline constexpr int refusedText = 1188;

// The file in the per-user data folder that lists the engine's output folders.
inline constexpr std::string_view listName = "outputfolders.txt";

// The marker file that earlier versions left in their output folders; such a folder counts as
// the engine's, and loses the marker when it is emptied.
inline constexpr std::string_view oldMarkerName = ".orvandel-output";

struct Result {
    bool ok = true;
    std::string folder; // the folder concerned (when not ok)
    std::string reason; // what the system said, when it said anything
    // Refused because the folder looks like a copy of the engine's web output (copiedoutput.h):
    // an output made beside it may still take its place (StagedOutput).
    bool heldCopy = false;
    // Refused because the author said No to what would go.
    bool declined = false;
    // Refused because of these entries (copiedoutput::Replacement::blocking), relative to folder.
    std::vector<std::string> blocking = {};
    // The file that keeps the folder from being known as a copy (copiedoutput::copyHiddenBy).
    std::string copyHiddenBy = {};
};

// The engine texts of a copy's giving way: the question (followed by the folder, then the number
// of what goes and countText, then each entry in a list), the refusal after the author's No
// (followed by the folder), and the heading of the entries that keep a folder the author's.
inline constexpr int replaceCopyText = 1173;
inline constexpr int replacedCountText = 1200;
inline constexpr int declinedText = 1201;
inline constexpr int blockingText = 1202;
// The heading of the file that keeps a folder from being known as a copy (Result::copyHiddenBy).
inline constexpr int copyHiddenText = 1204;

// Asked whether what goes (copiedoutput::Replacement::goes, paths relative to the place) may be
// replaced or removed, so that a new output takes the place of a copy of an earlier one.
using MayReplaceCopy = std::function<bool(const std::string& place, const std::vector<std::string>& goes)>;

// Makes folder (an absolute path) ready for an export: created when missing; emptied (links
// removed, never followed) when it is empty already or is one the engine made ready before (the
// same folder, not another made at its path since); refused, with nothing deleted, when it holds
// anything else (heldCopy when that is a copy of the engine's web output) or is no folder. On
// success it is empty and listed.
Result makeReady(const std::string& folder);

// Whether an output may be made for folder, judged as makeReady judges it but with nothing
// changed: ok when it is missing, empty or the engine's own; refused otherwise (heldCopy when it
// holds a copy of the engine's web output).
Result mayTake(const std::string& folder);

// Whether folder is one the engine made ready before (the same folder, listed) or one an earlier
// version marked as its own.
bool isEngines(const std::string& folder);

// The folders listed at from and below it, renamed to to: their entries follow them there.
Result moveListed(const std::string& from, const std::string& to);

// The question about a copy: text (engine text replaceCopyText), the place, and the number of
// entries that go before countText (engine text replacedCountText); the entries are listed apart.
std::string replaceCopyQuestion(const std::string& text, const std::string& place, std::size_t count,
                                const std::string& countText);

// The message for a refused folder: text (engine text refusedText), the folder and the reason.
std::string message(const std::string& text, const Result& result);

} // namespace outputfolder
