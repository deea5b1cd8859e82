#pragma once
// A web test or package that the engine made in another folder and that someone copied here
// (cp -r keeps the files, not the folder's place on the disk, by which the engine knows its own
// output folders). Such a folder may be emptied for a new output once the author agrees; anything
// else in it (an author's own file, a server test's users and results) keeps it the author's.

#include <string>
#include <vector>

namespace copiedoutput {

// The files of folder (paths relative to it, with "/") when all of them are the engine's web
// output: its pages (HTML and page scripts that carry the engine's generator tag, or a SCORM
// manifest beside its package's pages, with the schema files there), headed by a control page or
// a manifest at the top, the files that these pages name (in attributes that name files, or by
// names with an extension; other words of a page name nothing), the pages' scripts (NAME.htm.js)
// and the files the engine puts into every web test's folder (its style sheet, tick and cross,
// buttons/, media under the names it gives them). Empty when the folder holds anything else,
// nothing, a link or another special file, or cannot be read.
std::vector<std::string> files(const std::string& folder);

// Removes those files, then the sub-folders left empty; whether the folder is empty then.
bool remove(const std::string& folder, const std::vector<std::string>& files);

} // namespace copiedoutput
