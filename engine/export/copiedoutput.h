#pragma once
// A web test or package that the engine made in another folder and that someone copied here
// (cp -r keeps the files, not the folder's place on the disk, by which the engine knows its own
// output folders). Such a folder may give way to a new output once the author agrees, and only
// when every file in it is one that the new output has too (outputfolder::replaceCopy); anything
// else in it (an author's own file, a server test's users and results) keeps it the author's.

#include <optional>
#include <string>
#include <vector>

namespace copiedoutput {

// Whether folder looks like a copy of the engine's web output: headed by a control page or by a
// SCORM manifest with its start page beside it, carrying the engine's generator tag, and holding
// nothing but plain files and folders. Whether its files are all output is for the new output's
// files to say.
bool isCopy(const std::string& folder);

// The files below folder (paths relative to it, with "/"), sorted; nothing when it holds a link
// or another special file, or cannot be read.
std::optional<std::vector<std::string>> files(const std::string& folder);

// Removes those files, then the sub-folders left empty; whether the folder is empty then.
bool remove(const std::string& folder, const std::vector<std::string>& files);

} // namespace copiedoutput
