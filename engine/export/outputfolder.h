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
    // an output made elsewhere may still take its place through replaceCopy.
    bool heldCopy = false;
};

// The engine text that asks the author whether a copied web test or package may be removed,
// followed by the files that would be.
inline constexpr int emptyCopyText = 1173;

// Asked whether the files of a folder that holds a copy of the engine's web output (each a path
// relative to the folder) may be removed, so that the folder takes the new output.
using MayEmptyCopy = std::function<bool(const std::string& folder, const std::vector<std::string>& files)>;

// Makes folder (an absolute path) ready for an export: created when missing; emptied (links
// removed, never followed) when it is empty already or is one the engine made ready before (the
// same folder, not another made at its path since); refused, with nothing deleted, when it holds
// anything else (heldCopy when that is a copy of the engine's web output) or is no folder. On
// success it is empty and listed.
Result makeReady(const std::string& folder);

// Puts the output that was made in the folder made (made ready by makeReady, complete) in the
// place of folder, which holds a copy of an earlier output: when the copy's files are all files
// of the output, at the same places, and mayEmptyCopy agrees to their removal, they are removed
// and made takes the place of folder (a rename: both lie in one folder), listed as the engine's
// with the folders in it that were. Refused, with nothing of folder removed, when it holds any
// other file or is no copy, or when the author says No; made stays where it is.
Result replaceCopy(const std::string& folder, const std::string& made, const MayEmptyCopy& mayEmptyCopy);

// The question for a copied output: text (engine text emptyCopyText), the folder, then the files,
// a line each.
std::string emptyCopyQuestion(const std::string& text, const std::string& folder, const std::vector<std::string>& files);

// The message for a refused folder: text (engine text refusedText), the folder and the reason.
std::string message(const std::string& text, const Result& result);

} // namespace outputfolder
